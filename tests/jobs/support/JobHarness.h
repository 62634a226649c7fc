// A radio job bench for tests: a simulated radio of one model on the in-process cable, a
// runner over it with a clock that does not sleep, and a sink that records job messages.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "jobs/JobSink.h"
#include "jobs/RadioProgrammer.h"
#include "link/Clock.h"
#include "sim/RadioImageFactory.h"
#include "sim/RadioSimulator.h"
#include "sim/SimulatedCableDriver.h"

using JobMessage = std::pair<int, int32_t>;

// Keeps job messages in the order they were posted. The mutex lets a job post from another thread
// while a test reads, and readers get copies, never references into the list.
class CRecordingJobSink : public IJobSink {
  public:
    void PostJobMessage(int kind, int32_t value) override {
        std::lock_guard lock(m_mutex);
        m_messages.emplace_back(kind, value);
    }
    std::vector<JobMessage> Messages() const {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    // Filters the copy from Messages() and takes no lock itself; the mutex is not recursive, so
    // holding it across that call would deadlock.
    std::vector<int32_t> Progress() const {
        std::vector<int32_t> values;
        for (const auto& [kind, value] : Messages()) {
            if (kind == kJobProgress)
                values.push_back(value);
        }
        return values;
    }
    // The messages other than progress.
    std::vector<JobMessage> Outcomes() const {
        std::vector<JobMessage> outcomes;
        for (const auto& message : Messages()) {
            if (message.first != kJobProgress)
                outcomes.push_back(message);
        }
        return outcomes;
    }
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_messages.clear();
    }

  private:
    mutable std::mutex m_mutex;
    std::vector<JobMessage> m_messages;
};

// Records each requested pause instead of sleeping, so tests can check retry and settling times
// without waiting for them.
class CInstantClock : public IClock {
  public:
    void SleepMs(uint32_t ms) override {
        std::lock_guard lock(m_mutex);
        pauses.push_back(ms);
    }
    // Time stands still: code that measures elapsed time with this clock sees 0 ms pass.
    uint64_t NowMs() override { return 0; }
    std::vector<uint32_t> pauses;

  private:
    std::mutex m_mutex;
};

// Member order matters. The driver is built from the radio and the programmer from driver and
// clock, so those come first; on destruction the programmer goes first, while the clock and sink
// it refers to still exist.
struct SJobHarness {
    explicit SJobHarness(const std::string& model)
        : radio(std::make_shared<CRadioSimulator>(CRadioImageFactory::Build(model))),
          driver(std::make_shared<CSimulatedCableDriver>(radio)),
          programmer(driver, clock) {
        // The cable index is static and shared by the whole process, so it is reset here in case
        // an earlier test left another value.
        CUsbCable::SetCableIndex(0);
        programmer.SetNotify(&sink);
    }
    // The simulator's memory, read under the cable's lock.
    std::vector<uint8_t> Memory(uint32_t address, size_t count) {
        return driver->WithRadio(
            [&](CRadioSimulator& r) { return r.Image().memory.Read(address, count); });
    }
    // Writes straight into the simulated memory rather than through a job, so a test can prepare a
    // state beforehand without job messages.
    void Poke(uint32_t address, std::vector<uint8_t> bytes) {
        driver->WithRadio([&](CRadioSimulator& r) { r.Image().memory.Write(address, bytes); });
    }
    // Every request frame the radio received, as bytes.
    std::vector<std::vector<uint8_t>> Requests() {
        // The frames are copied out inside the callback, so the result stays valid after the
        // cable's lock is released and the radio receives more.
        return driver->WithRadio([](CRadioSimulator& r) {
            std::vector<std::vector<uint8_t>> frames;
            for (const auto& request : r.Requests())
                frames.push_back(request.raw);
            return frames;
        });
    }

    CInstantClock clock;
    CRecordingJobSink sink;
    std::shared_ptr<CRadioSimulator> radio;
    std::shared_ptr<CSimulatedCableDriver> driver;
    CRadioProgrammer programmer;
};

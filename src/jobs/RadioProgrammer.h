// The job runner: restart, start-programming, radio-information, read and write jobs over one
// radio link. Each job opens the cable, runs its fixed command sequence, closes the cable and
// reports progress and outcome to the notify sink. Owned by whoever starts a device operation;
// its jobs run on one worker thread at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "codeplug/RadioIdentityRecord.h"
#include "codeplug/RadioInfo.h"
#include "codeplug/VirtualCP.h"
#include "jobs/JobSink.h"
#include "link/CableDriver.h"
#include "link/Clock.h"
#include "link/RadioLink.h"

class CRadioProgrammer {
  public:
    // Pause after the radio acknowledged a restart, so it has rebooted before the cable is let go.
    static constexpr uint32_t kRestartSettleMs = 2000;

    // A runner over a new link and cable on driver.
    explicit CRadioProgrammer(std::shared_ptr<ICableDriver> driver,
                              IClock& clock = CSystemClock::Instance());
    CRadioProgrammer(std::unique_ptr<CRadioLink> link, IClock& clock);

    // Where job messages go; null posts nothing. Set before a job starts.
    void SetNotify(IJobSink* sink) { m_notify = sink; }
    CRadioLink& Link() { return *m_link; }

    // Each job returns true when it ended with the success message.
    bool RestartJob();
    // Runs without the job lock (it is the first connection of a read or write).
    bool StartProgrammingJob();
    bool RadioInformationJob(RadioInfo& info);
    bool ReadJob(VirtualCP& cp);
    bool WriteJob(VirtualCP& cp);
    // Which radio is on the cable (serial, model, firmware, its frequency range).
    bool RadioIdentityJob(SRadioIdentityRecord& identity);
    // The radio on the cable is expected; another one fails the job with kJobRadioChanged,
    // and found tells which it is.
    bool ConfirmRadioJob(const SRadioIdentityRecord& expected, SRadioIdentityRecord& found);

  private:
    bool Open();
    bool Fail(int result);
    bool Refuse(uint32_t status);
    bool Finish();
    void Post(int kind, int32_t value);
    void Progress(int32_t percent) { Post(kJobProgress, percent); }

    // Read status; false after failing or refusing the job.
    bool CheckStatus();
    // Reads destination.size() bytes at address; the link's result.
    int ReadMemory(uint32_t address, std::span<uint8_t> destination);
    int WriteMemory(uint32_t address, std::span<const uint8_t> source);
    // The model-specific tuning fix-up of a write; the first negative result, or 0.
    int TuningFixup(const VirtualCP& cp);
    // Reads the identity of the radio on the open cable; the first failing result, or 1.
    int ReadIdentity(SRadioIdentityRecord& identity);

    std::unique_ptr<CRadioLink> m_link;
    IClock& m_clock;
    IJobSink* m_notify = nullptr;
    uint8_t m_code = 0;
    std::array<uint8_t, 1000> m_command{};  // response data of the commands
};

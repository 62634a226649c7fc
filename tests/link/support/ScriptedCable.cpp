/*
 * Plays the radio's side of a cable from a shared CableScript. Opening the driver makes a handle
 * on the same script; a complete write queues its echo and then the next reply behind what is
 * still pending, and reads drain that queue from the front. Scripted statuses are used up one per
 * call, which lets a test fail a chosen call. The handle keeps no state of its own, so the record
 * outlives it.
 */
#include "ScriptedCable.h"

#include <algorithm>

namespace {

// To fail a later call, put kCableOk entries first: {kCableOk, kCableIoError} fails the second
// one.
uint32_t Next(std::deque<uint32_t>& statuses) {
    if (statuses.empty()) {
        return kCableOk;
    }
    const uint32_t status = statuses.front();
    statuses.pop_front();
    return status;
}

class CScriptedHandle : public ICableHandle {
  public:
    explicit CScriptedHandle(std::shared_ptr<CableScript> script) : m_script(std::move(script)) {}

    uint32_t Close() override {
        m_script->events.push_back("close");
        return kCableOk;
    }
    uint32_t SetBaudRate(uint32_t rate) override {
        m_script->events.push_back("baud " + std::to_string(rate));
        // The four setup calls share one queue, so an entry goes to whichever of them comes next.
        return Next(m_script->setupStatuses);
    }
    uint32_t SetDataCharacteristics(uint8_t wordLength, uint8_t stopBits, uint8_t parity) override {
        m_script->events.push_back("data " + std::to_string(wordLength) + " " +
                                   std::to_string(stopBits) + " " + std::to_string(parity));
        return Next(m_script->setupStatuses);
    }
    uint32_t SetFlowControl(uint16_t mode, uint8_t xon, uint8_t xoff) override {
        m_script->events.push_back("flow " + std::to_string(mode) + " " + std::to_string(xon) +
                                   " " + std::to_string(xoff));
        return Next(m_script->setupStatuses);
    }
    uint32_t SetTimeouts(uint32_t readMs, uint32_t writeMs) override {
        m_script->events.push_back("timeouts " + std::to_string(readMs) + " " +
                                   std::to_string(writeMs));
        return Next(m_script->setupStatuses);
    }
    uint32_t Purge(uint32_t mask) override {
        m_script->events.push_back("purge " + std::to_string(mask));
        m_script->purges.push_back(mask);
        // Bit 1 drops the unread input, pauses included, even if the status returned below is a
        // failure. Replies not yet triggered by a write stay queued.
        if ((mask & 1u) != 0) {
            m_script->pending.clear();
        }
        return Next(m_script->purgeStatuses);
    }
    uint32_t Read(uint8_t* buffer, uint32_t count, uint32_t& got) override {
        ++m_script->readCalls;
        got = 0;
        if (const uint32_t status = Next(m_script->readStatuses); status != kCableOk) {
            return status;
        }
        auto& pending = m_script->pending;
        // With pending {50 F2}, {}, {81}, a call for three bytes returns two, and the next call
        // gets 81. A pause at the front gives a call with no bytes.
        while (got < count && !pending.empty()) {
            Bytes& chunk = pending.front();
            if (chunk.empty()) {
                pending.pop_front();
                break;  // a pause on the line ends this call
            }
            const auto take = std::min<size_t>(count - got, chunk.size());
            std::copy_n(chunk.begin(), take, buffer + got);
            chunk.erase(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(take));
            got += static_cast<uint32_t>(take);
            // A used-up chunk must go at once, or the next pass would take it for a pause.
            if (chunk.empty()) {
                pending.pop_front();
            }
        }
        return kCableOk;
    }
    uint32_t Write(const uint8_t* buffer, uint32_t count, uint32_t& written) override {
        m_script->events.push_back("write");
        written = 0;
        // A failed write shows in events but not in writes, and uses up neither a limit nor a
        // reply.
        if (const uint32_t status = Next(m_script->writeStatuses); status != kCableOk) {
            return status;
        }
        written = count;
        if (!m_script->writeLimits.empty()) {
            written = std::min(written, m_script->writeLimits.front());
            m_script->writeLimits.pop_front();
        }
        m_script->writes.emplace_back(buffer, buffer + written);
        // A short write gets no echo and leaves the reply queued for the retry. The echo goes in
        // before the reply because the link reads it back first.
        if (written == count) {
            if (m_script->echo) {
                m_script->pending.emplace_back(buffer, buffer + count);
            }
            if (!m_script->replies.empty()) {
                for (Bytes& chunk : m_script->replies.front()) {
                    m_script->pending.push_back(std::move(chunk));
                }
                m_script->replies.pop_front();
            }
        }
        return kCableOk;
    }

  private:
    std::shared_ptr<CableScript> m_script;
};

}  // namespace

std::vector<std::string> CableScript::EventsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& event : events) {
        if (event.compare(0, prefix.size(), prefix) == 0) {
            out.push_back(event);
        }
    }
    return out;
}

CScriptedCableDriver::CScriptedCableDriver(std::shared_ptr<CableScript> script,
                                           std::vector<std::string> descriptions)
    : m_script(std::move(script)), m_descriptions(std::move(descriptions)) {}

uint32_t CScriptedCableDriver::CountDevices(uint32_t& count) {
    ++countCalls;
    if (countStatus != kCableOk) {
        return countStatus;
    }
    count = static_cast<uint32_t>(m_descriptions.size());
    return kCableOk;
}

uint32_t CScriptedCableDriver::GetDescription(uint32_t index, std::string& description) {
    // An index listed as unreadable fails just like one out of range, and description is left as
    // it was.
    if (index >= m_descriptions.size() ||
        std::find(unreadableDescriptions.begin(), unreadableDescriptions.end(), index) !=
            unreadableDescriptions.end()) {
        return kCableDeviceNotFound;
    }
    description = m_descriptions[index];
    return kCableOk;
}

uint32_t CScriptedCableDriver::Open(uint32_t index, std::unique_ptr<ICableHandle>& handle) {
    ++m_script->opens;
    m_script->events.push_back("open " + std::to_string(index));
    // The attempt is already counted and recorded here, so failed opens show up too. A scripted
    // failure comes before the index check, and handle is set only on success.
    if (const uint32_t status = Next(m_script->openStatuses); status != kCableOk) {
        return status;
    }
    if (index >= m_descriptions.size()) {
        return kCableDeviceNotFound;
    }
    handle = std::make_unique<CScriptedHandle>(m_script);
    return kCableOk;
}

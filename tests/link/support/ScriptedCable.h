// A cable driver for tests: reads come from a script of byte chunks, each complete write is
// echoed and answered by the next scripted reply, and every call is recorded for checks.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "link/CableDriver.h"

using Bytes = std::vector<uint8_t>;

// What the radio side says and what the program did; shared by the driver and its handles
// so a test can look at it after the handle is gone.
struct CableScript {
    // Bytes readable now. Chunks run together in one read call; an empty chunk is a pause:
    // it ends the read call that meets it (a timeout with a short count).
    std::deque<Bytes> pending;
    // One entry per complete write, in order: the radio's answer to that request, appended
    // to pending after the echo. Writes beyond the list get no answer.
    std::deque<std::vector<Bytes>> replies;
    bool echo = true;

    // Statuses to return from the next calls of each kind (front first; empty means ok).
    std::deque<uint32_t> openStatuses;
    std::deque<uint32_t> readStatuses;
    std::deque<uint32_t> writeStatuses;
    std::deque<uint32_t> purgeStatuses;
    std::deque<uint32_t> setupStatuses;  // baud, data characteristics, flow, timeouts
    // Upper bounds on the bytes the next writes take (a short write); empty means all.
    std::deque<uint32_t> writeLimits;

    // The record.
    std::vector<Bytes> writes;
    std::vector<uint32_t> purges;
    std::vector<std::string> events;  // "open 0", "baud 16406", "data 8 0 0", "flow 0 0 0",
                                      // "timeouts 120 120", "purge 3", "write", "close"
    uint32_t readCalls = 0;
    uint32_t opens = 0;

    // Appends a reply made of one chunk.
    void Reply(Bytes bytes) { replies.push_back({std::move(bytes)}); }
    // Events of one kind ("purge", "write", ...) in order, to compare sequences.
    std::vector<std::string> EventsStartingWith(const std::string& prefix) const;
};

class CScriptedCableDriver : public ICableDriver {
  public:
    explicit CScriptedCableDriver(std::shared_ptr<CableScript> script,
                                  std::vector<std::string> descriptions = {"Wend CPS Cable"});

    uint32_t CountDevices(uint32_t& count) override;
    uint32_t GetDescription(uint32_t index, std::string& description) override;
    uint32_t Open(uint32_t index, std::unique_ptr<ICableHandle>& handle) override;

    // Status of CountDevices (ok unless set) and the indexes whose description fails.
    uint32_t countStatus = kCableOk;
    std::vector<uint32_t> unreadableDescriptions;
    uint32_t countCalls = 0;

  private:
    std::shared_ptr<CableScript> m_script;
    std::vector<std::string> m_descriptions;
};

// The radio side of the programming protocol: bytes from the host go in, the cable's echo and
// the radio's acknowledge and response frames come out, each byte with the time it becomes
// available to the host. Owns the radio image it plays. Not thread-safe: the cable driver or
// the pseudo-terminal server that feeds it serialises every call.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sim/RadioImage.h"
#include "sim/RequestParser.h"
#include "sim/SimSettings.h"

// Command codes of the requests the radio understands.
namespace simcmd {
inline constexpr uint8_t kRestart = 0x10;           // long, no body: acknowledge alone
inline constexpr uint8_t kReadBlock = 0x11;         // long: N, address
inline constexpr uint8_t kWriteBlock = 0x17;        // long: address, N data bytes
inline constexpr uint8_t kStartProgramming = 0x22;  // short: 0x16
inline constexpr uint8_t kQuery = 0x23;             // short: 0x09 status, 0x03 firmware
inline constexpr uint8_t kApply = 0x38;             // long: 1F P Q 00
inline constexpr uint8_t kFrequency = 0x9A;         // long 04 I entry; short 05 C F finish
// Response codes.
inline constexpr uint8_t kReadData = 0x80;
inline constexpr uint8_t kWriteDone = 0x84;
inline constexpr uint8_t kWriteRefused = 0x85;
}  // namespace simcmd

class CRadioSimulator {
  public:
    struct SCounters {
        uint32_t requests = 0;  // complete frames, sound or not
        uint32_t badChecksums = 0;
        uint32_t notUnderstood = 0;
        uint32_t startProgramming = 0;
        uint32_t restarts = 0;
        uint32_t blockReads = 0;
        uint32_t writeBlocks = 0;  // accepted and refused
        uint32_t refusedWrites = 0;
        uint32_t frequencyEntries = 0;
        uint32_t finishes = 0;
        std::vector<std::array<uint8_t, 2>> applies;  // P, Q of each Apply in order
        std::array<uint8_t, 2> lastFinish{};          // C, F of the last Finish frequency table
    };

    explicit CRadioSimulator(CRadioImage image);

    // Bytes sent by the host at nowUs (microseconds on any steady time base).
    void Receive(std::span<const uint8_t> bytes, uint64_t nowUs);
    // Bytes the cable echoes but the radio cannot make out (the line is set up wrongly).
    void EchoOnly(std::span<const uint8_t> bytes, uint64_t nowUs);

    // Moves the bytes available by nowUs into out, in order; returns how many.
    size_t Take(std::span<uint8_t> out, uint64_t nowUs);
    size_t ReadyCount(uint64_t nowUs) const;
    size_t PendingCount() const { return m_output.size(); }
    // When the first queued byte becomes available, if any is queued.
    std::optional<uint64_t> NextReadyUs() const;
    // Drops the bytes that reached the host by nowUs (a purge of the receive buffer).
    void DropArrived(uint64_t nowUs);

    CRadioImage& Image() { return m_image; }
    const CRadioImage& Image() const { return m_image; }
    SSimFaults& Faults() { return m_faults; }
    SSimPacing& Pacing() { return m_pacing; }
    bool InProgrammingMode() const { return m_programming; }
    bool Silent() const { return m_silent; }
    const SCounters& Counters() const { return m_counters; }
    // Every complete frame received, in order.
    const std::vector<SRequest>& Requests() const { return m_requests; }
    // Called with one hex line per request; a bad checksum adds " (bad checksum)".
    void SetRequestLog(std::function<void(std::string_view)> log) { m_log = std::move(log); }

  private:
    uint64_t OccupyWire(uint64_t fromUs);
    void Queue(uint8_t byte, uint64_t atUs);
    void Handle(const SRequest& request, uint64_t arrivalUs);
    void HandleShort(const SRequest& request, uint64_t arrivalUs);
    void HandleLong(const SRequest& request, uint64_t arrivalUs);
    void HandleWriteBlock(const SRequest& request, uint64_t arrivalUs);
    // The acknowledge, stray bytes if asked, then frame (its checksum spoiled if asked).
    void Respond(std::vector<uint8_t> frame, uint64_t arrivalUs);
    void Send(std::span<const uint8_t> bytes, uint64_t arrivalUs);
    void NotUnderstood(uint64_t arrivalUs);

    CRadioImage m_image;
    SSimFaults m_faults;
    SSimPacing m_pacing;
    CRequestParser m_parser;
    struct SOut {
        uint8_t byte;
        uint64_t atUs;
    };
    std::deque<SOut> m_output;
    uint64_t m_wireFreeUs = 0;  // when the one-wire line is next idle (pacing only)
    bool m_programming = false;
    bool m_silent = false;
    SCounters m_counters;
    std::vector<SRequest> m_requests;
    std::function<void(std::string_view)> m_log;
};

// Assembles request frames from the bytes the radio receives, one byte at a time. Bytes
// outside a frame are skipped; a pause longer than the frame gap abandons a half-received
// frame, as the radio's receiver does, so that a host's retry starts clean. Owned by
// CRadioSimulator.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct SRequest {
    std::vector<uint8_t> raw;  // the whole frame, header to checksum
    bool isLong = false;
    uint8_t code = 0;
    std::vector<uint8_t> payload;  // long form: the body; short form: the data after the code
    bool checksumOk = false;
};

class CRequestParser {
  public:
    static constexpr uint64_t kFrameGapUs = 50'000;
    // Longest length field accepted; longer ones are taken for noise.
    static constexpr uint32_t kMaxLongLength = 64;

    // A complete frame when byte ends one.
    std::optional<SRequest> Feed(uint8_t byte, uint64_t timeUs);
    void Reset();
    bool InFrame() const { return !m_frame.empty(); }

  private:
    std::optional<SRequest> Complete();

    std::vector<uint8_t> m_frame;
    size_t m_expected = 0;  // total frame size once known, 0 while unknown
    uint64_t m_lastUs = 0;
};

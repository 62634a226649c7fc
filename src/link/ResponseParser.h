// The radio's answer parsed one byte at a time: acknowledge, stray bytes, long or short
// header, code, length, address, data, checksum. Owned by one CRadioLink receive call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "link/LinkReason.h"

class CResponseParser {
  public:
    enum class Step { kMore, kDone, kFailed };

    // Stray bytes tolerated between the acknowledge and the header before the answer counts
    // as garbage; keeps a line that never stops talking from holding the link forever.
    static constexpr size_t kMaxStrayBytes = 1024;

    // Data bytes go to data, never past its end.
    explicit CResponseParser(std::span<uint8_t> data);

    Step Feed(uint8_t byte);

    // True while the first bytes (acknowledge, header, code) are awaited: those may take the
    // response wait attempts. A stray byte or the code ends that allowance.
    bool AwaitingFirstBytes() const { return m_longWait; }
    // The reason of a failure (kLinkNoAcknowledge, kLinkBadFrame, kLinkResponseTooLong).
    LinkReason Reason() const { return m_reason; }
    uint32_t Address() const { return m_address; }
    // The response code, valid once HasCode() is true.
    bool HasCode() const { return m_hasCode; }
    uint8_t Code() const { return m_code; }
    size_t DataCount() const { return m_count; }

  private:
    enum class State {
        kAcknowledge,
        kHeader,
        kLongCode,
        kShortCode,
        kLengthHigh,
        kLengthLow,
        kAddress1,
        kAddress2,
        kAddress3,
        kData,
        kChecksum,
        kFinished,
    };

    Step Fail(LinkReason reason);
    // Checks that the data still to come fits the buffer, then moves to Data or Checksum.
    Step EnterBody();
    Step Continue(State next);

    std::span<uint8_t> m_data;
    State m_state = State::kAcknowledge;
    bool m_longWait = true;
    uint8_t m_sum = 0;
    uint8_t m_code = 0;
    bool m_hasCode = false;
    // Bytes left before the checksum, checksum included (the frame's R).
    uint32_t m_remaining = 0;
    uint32_t m_address = 0;
    size_t m_count = 0;
    size_t m_stray = 0;
    LinkReason m_reason = kLinkNoReason;
};

/*
 * Decodes one answer as a state machine that takes a byte per Feed call and stores data straight
 * into the caller's buffer. The path runs from acknowledge through header, code, length and
 * optional address to data and checksum, with short frames skipping length and address.
 * m_remaining counts the bytes still due including the checksum, and m_sum adds up the frame from
 * its header on.
 */
#include "link/ResponseParser.h"

#include "link/Frame.h"

CResponseParser::CResponseParser(std::span<uint8_t> data) : m_data(data) {}

// Ends parsing for good: the state becomes kFinished and the reason stays available to the caller.
CResponseParser::Step CResponseParser::Fail(LinkReason reason) {
    m_reason = reason;
    m_state = State::kFinished;
    m_longWait = false;
    return Step::kFailed;
}

CResponseParser::Step CResponseParser::Continue(State next) {
    m_state = next;
    return Step::kMore;
}

// Expects m_remaining to cover data and checksum only. The size check comes before the first data
// byte, so an answer that is too long stores nothing.
CResponseParser::Step CResponseParser::EnterBody() {
    if (m_remaining <= 1) {
        return Continue(State::kChecksum);
    }
    if (m_remaining - 1 > m_data.size()) {
        return Fail(kLinkResponseTooLong);
    }
    return Continue(State::kData);
}

CResponseParser::Step CResponseParser::Feed(uint8_t byte) {
    switch (m_state) {
        case State::kAcknowledge:
            if (byte != frame::kAcknowledge) {
                return Fail(kLinkNoAcknowledge);
            }
            return Continue(State::kHeader);

        case State::kHeader:
            if (byte == frame::kLongHeader) {
                m_sum = byte;
                return Continue(State::kLongCode);
            }
            if (byte == frame::kShortHeaderBase) {
                return Fail(kLinkBadFrame);  // a short frame must hold at least its code
            }
            if (byte > frame::kShortHeaderBase) {
                // 0xFF was handled above, so the count here is 1 to 14.
                m_remaining = byte & 0x0Fu;
                m_sum = byte;
                return Continue(State::kShortCode);
            }
            // Line noise before the header: not part of the frame, not summed.
            m_longWait = false;
            if (++m_stray > kMaxStrayBytes) {
                return Fail(kLinkBadFrame);
            }
            return Step::kMore;

        case State::kLongCode:
            m_code = byte;
            m_hasCode = true;
            m_longWait = false;
            m_sum = static_cast<uint8_t>(m_sum + byte);
            return Continue(State::kLengthHigh);

        case State::kShortCode:
            m_code = byte;
            m_hasCode = true;
            m_longWait = false;
            m_sum = static_cast<uint8_t>(m_sum + byte);
            // The header's count covers code and data. With the code read and the checksum still
            // due, the same number now means data and checksum: F2 leaves one of each.
            return EnterBody();

        case State::kLengthHigh:
            // Length bytes 01 02 give 256 + 2 = 258.
            m_remaining = static_cast<uint32_t>(byte) << 8;
            m_sum = static_cast<uint8_t>(m_sum + byte);
            return Continue(State::kLengthLow);

        case State::kLengthLow:
            m_remaining += byte;
            m_sum = static_cast<uint8_t>(m_sum + byte);
            // No room for anything but the checksum, so even a code that normally has an address
            // skips it.
            if (m_remaining <= 1) {
                return Continue(State::kChecksum);
            }
            if (frame::HasAddress(m_code)) {
                // Three address bytes and the checksum at least.
                if (m_remaining < 4) {
                    return Fail(kLinkBadFrame);
                }
                // A length of 36 means 3 address bytes, 32 data bytes and the checksum, so the
                // buffer must hold 32.
                if (m_remaining - 4 > m_data.size()) {
                    return Fail(kLinkResponseTooLong);
                }
                return Continue(State::kAddress1);
            }
            return EnterBody();

        case State::kAddress1:
            m_address = static_cast<uint32_t>(byte) << 16;
            --m_remaining;
            m_sum = static_cast<uint8_t>(m_sum + byte);
            return Continue(State::kAddress2);

        case State::kAddress2:
            m_address += static_cast<uint32_t>(byte) << 8;
            --m_remaining;
            m_sum = static_cast<uint8_t>(m_sum + byte);
            return Continue(State::kAddress3);

        case State::kAddress3:
            m_address += byte;
            --m_remaining;
            m_sum = static_cast<uint8_t>(m_sum + byte);
            return EnterBody();

        case State::kData:
            if (m_count >= m_data.size()) {
                return Fail(kLinkResponseTooLong);  // cannot happen after EnterBody's check
            }
            m_data[m_count++] = byte;
            --m_remaining;
            m_sum = static_cast<uint8_t>(m_sum + byte);
            return m_remaining <= 1 ? Continue(State::kChecksum) : Step::kMore;

        case State::kChecksum:
            // FF 84 00 04 00 10 00 sums to 0x97, so 0x68 must follow.
            if (byte != static_cast<uint8_t>(0xFF - m_sum)) {
                return Fail(kLinkBadFrame);
            }
            m_state = State::kFinished;
            return Step::kDone;

        case State::kFinished:
            break;
    }
    // Reached when a byte is fed after the end. A failed parser repeats its first reason; one that
    // had succeeded now reports kLinkBadFrame.
    return Fail(m_reason == kLinkNoReason ? kLinkBadFrame : m_reason);
}

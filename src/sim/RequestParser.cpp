/*
 * Collects bytes from a header until m_frame reaches m_expected, then lets Complete split the
 * frame. A short header gives the size at once; a long frame's size is known at its fourth byte.
 * Finished and abandoned frames both leave the parser empty.
 */
#include "sim/RequestParser.h"

#include "sim/SimFrames.h"

void CRequestParser::Reset() {
    m_frame.clear();
    m_expected = 0;
}

std::optional<SRequest> CRequestParser::Feed(uint8_t byte, uint64_t timeUs) {
    // Testing the order first keeps the unsigned subtraction from wrapping if time steps back.
    if (!m_frame.empty() && timeUs > m_lastUs && timeUs - m_lastUs > kFrameGapUs) {
        Reset();
    }
    m_lastUs = timeUs;
    if (m_frame.empty()) {
        if (byte == kLongHeader) {
            m_frame.push_back(byte);
        } else if (byte > 0xF0) {
            // Short form: header, then n bytes (code and data), then the checksum.
            m_frame.push_back(byte);
            // 0xF2 means code, one data byte and checksum: 2 + 2 = 4 bytes in all.
            m_expected = static_cast<size_t>(byte & 0x0F) + 2;
        }
        return std::nullopt;
    }
    m_frame.push_back(byte);
    if (m_frame[0] == kLongHeader && m_frame.size() == 4) {
        const uint32_t length = (static_cast<uint32_t>(m_frame[2]) << 8) | m_frame[3];
        // The length includes the checksum, so 1 means an empty body.
        if (length == 0 || length > kMaxLongLength) {
            Reset();
            return std::nullopt;
        }
        m_expected = 4 + length;
    }
    if (m_expected != 0 && m_frame.size() == m_expected) {
        return Complete();
    }
    return std::nullopt;
}

std::optional<SRequest> CRequestParser::Complete() {
    SRequest request;
    request.raw = std::move(m_frame);
    Reset();
    request.isLong = request.raw[0] == kLongHeader;
    request.code = request.raw[1];
    const size_t first = request.isLong ? 4 : 2;
    request.payload.assign(request.raw.begin() + static_cast<std::ptrdiff_t>(first),
                           request.raw.end() - 1);
    request.checksumOk = FrameSumIsValid(request.raw);
    return request;
}

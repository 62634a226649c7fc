/*
 * Builds, checks and prints the radio's frames; ShortFrame and LongFrame lay out header, code and
 * data first and append FrameChecksum over all of it last, which is what makes FrameSumIsValid
 * accept the result.
 */
#include "sim/SimFrames.h"

#include <stdexcept>

uint8_t FrameChecksum(std::span<const uint8_t> bytes) {
    uint32_t sum = 0;
    for (uint8_t b : bytes) {
        sum += b;
    }
    // Bytes F1 50 add up to 0x141, low byte 0x41, so the checksum is 0xBE and the whole frame sums
    // to 0xFF.
    return static_cast<uint8_t>(~sum);
}

bool FrameSumIsValid(std::span<const uint8_t> frame) {
    uint32_t sum = 0;
    for (uint8_t b : frame) {
        sum += b;
    }
    return !frame.empty() && static_cast<uint8_t>(sum) == 0xFF;
}

std::vector<uint8_t> ShortFrame(uint8_t code, std::span<const uint8_t> data) {
    if (data.size() > kMaxShortData) {
        throw std::length_error("short frame with more than 13 data bytes");
    }
    std::vector<uint8_t> frame;
    // The count leaves out the code byte. Thirteen data bytes give 0xFE, the last value below the
    // long header.
    frame.push_back(static_cast<uint8_t>(0xF0 + data.size() + 1));
    frame.push_back(code);
    frame.insert(frame.end(), data.begin(), data.end());
    frame.push_back(FrameChecksum(frame));
    return frame;
}

std::vector<uint8_t> LongFrame(uint8_t code, std::span<const uint8_t> body) {
    // The length includes the checksum and must fit two bytes, so the largest body is 0xFFFE
    // bytes.
    if (body.size() >= 0xFFFF) {
        throw std::length_error("long frame body too long");
    }
    const size_t length = body.size() + 1;
    std::vector<uint8_t> frame{kLongHeader, code, static_cast<uint8_t>(length >> 8),
                               static_cast<uint8_t>(length & 0xFF)};
    frame.insert(frame.end(), body.begin(), body.end());
    frame.push_back(FrameChecksum(frame));
    return frame;
}

std::string HexLine(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string line;
    line.reserve(bytes.size() * 3);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0) {
            line += ' ';
        }
        line += kDigits[bytes[i] >> 4];
        line += kDigits[bytes[i] & 0x0F];
    }
    return line;
}

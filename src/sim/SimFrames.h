// The radio's side of the frame format, as pure functions: checksums, response frames in the
// long (FF code length body checksum) and short (F0+n code data checksum) forms, hex lines.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr uint8_t kAcknowledge = 0x50;
// Answer to a request the radio does not understand (unknown command or wrong length).
inline constexpr uint8_t kNotUnderstood = 0x15;
inline constexpr uint8_t kLongHeader = 0xFF;
// The largest short form the radio sends: 0xFF itself is the long header.
inline constexpr size_t kMaxShortData = 13;

// The complement of the 8-bit sum of bytes: the checksum that follows them.
uint8_t FrameChecksum(std::span<const uint8_t> bytes);
// A frame is sound when the 8-bit sum of all its bytes, checksum included, is 0xFF.
bool FrameSumIsValid(std::span<const uint8_t> frame);

// F0+n, code, data, checksum with n = data.size() + 1; data holds at most kMaxShortData bytes.
std::vector<uint8_t> ShortFrame(uint8_t code, std::span<const uint8_t> data);
// FF, code, length (body + checksum, big-endian), body, checksum.
std::vector<uint8_t> LongFrame(uint8_t code, std::span<const uint8_t> body);

// "FF 11 00 05 ..." in upper-case hexadecimal.
std::string HexLine(std::span<const uint8_t> bytes);

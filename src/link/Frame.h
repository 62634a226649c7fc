// Link frames as pure functions over byte spans: the long form (FF, code, 16-bit length,
// body, checksum), the short form (F0 + n, code, data, checksum) and the complement checksum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace frame {

inline constexpr uint8_t kLongHeader = 0xFF;
inline constexpr uint8_t kShortHeaderBase = 0xF0;
inline constexpr uint8_t kAcknowledge = 0x50;
// Restart requests (FF 10 ...) are answered by the acknowledge alone.
inline constexpr uint8_t kAcknowledgeOnlyCode = 0x10;
// Long responses with these codes carry a 3-byte big-endian address before their data.
inline constexpr uint8_t kReadBlockResponse = 0x80;
inline constexpr uint8_t kWriteBlockResponse = 0x84;
inline constexpr uint8_t kWriteRefusedResponse = 0x85;
// The largest frame the link sends or receives in full: a 32-byte block with its header.
inline constexpr size_t kMaxBlock = 32;
inline constexpr size_t kMaxFrameSize = 41;
inline constexpr size_t kMaxShortData = 14;

// The complement of the 8-bit sum of bytes: a whole frame with its checksum sums to 0xFF.
uint8_t Checksum(std::span<const uint8_t> bytes);

// Builds FF code L(16 bits) body checksum into out, L = body size + 1. Returns the frame
// size, or 0 when the body is too long for a frame or out is too small.
size_t BuildLong(uint8_t code, std::span<const uint8_t> body, std::span<uint8_t> out);

// Builds (F0 + n) code data checksum into out, n = data size + 1 (1 to 15). Returns the
// frame size, or 0 when data has more than 14 bytes or out is too small.
size_t BuildShort(uint8_t code, std::span<const uint8_t> data, std::span<uint8_t> out);

// True when the request is answered by the acknowledge byte alone (it begins FF 10).
bool IsAcknowledgeOnly(std::span<const uint8_t> request);

// True when a long response with this code begins its body with an address.
bool HasAddress(uint8_t code);

}  // namespace frame

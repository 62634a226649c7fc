// The radio's command requests as bytes: fixed requests as constants, the others built by
// pure functions into a caller's buffer (each returns the request size, 0 on a bad argument).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace request {

inline constexpr std::array<uint8_t, 4> kStartProgramming = {0xF2, 0x22, 0x16, 0xD5};
inline constexpr std::array<uint8_t, 4> kReadStatus = {0xF2, 0x23, 0x09, 0xE1};
inline constexpr std::array<uint8_t, 4> kReadFirmwareIdentity = {0xF2, 0x23, 0x03, 0xE7};
inline constexpr std::array<uint8_t, 5> kRestartRadio = {0xFF, 0x10, 0x00, 0x01, 0xEF};

inline constexpr uint8_t kReadBlockCode = 0x11;
inline constexpr uint8_t kWriteBlockCode = 0x17;
inline constexpr uint8_t kApplyCode = 0x38;
inline constexpr uint8_t kFrequencyEntryCode = 0x9A;
inline constexpr size_t kFrequencyEntrySize = 6;
inline constexpr uint8_t kMaxFrequencyEntries = 99;

// FF 11 00 05 N A2 A1 A0 CK; count 1 to 32.
size_t BuildReadBlock(uint32_t count, uint32_t address, std::span<uint8_t> out);
// FF 17 00 (N+4) A2 A1 A0 D1..DN CK; 1 to 32 data bytes.
size_t BuildWriteBlock(uint32_t address, std::span<const uint8_t> data, std::span<uint8_t> out);
// FF 38 00 05 1F P Q 00 CK.
size_t BuildApply(uint8_t p, uint8_t q, std::span<uint8_t> out);
// FF 9A 00 09 04 I R0..R5 CK; index 0 to 98.
size_t BuildWriteFrequencyEntry(uint8_t index, std::span<const uint8_t, kFrequencyEntrySize> entry,
                                std::span<uint8_t> out);
// F4 9A 05 C F CK.
size_t BuildFinishFrequencyTable(uint8_t count, uint8_t flag, std::span<uint8_t> out);

}  // namespace request

// The simulator's own small field layout: a field is (byte, top bit, width) inside a block,
// numbers are big-endian, texts are fixed width. Pure functions over a bounded byte span;
// an access outside the block throws std::out_of_range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

struct SField {
    size_t byte = 0;
    uint8_t topBit = 7;  // 7 = most significant bit of the byte
    uint8_t width = 8;   // bits, at most topBit + 1
};

// Places the low width bits of value in the field, leaving the byte's other bits alone.
void PutField(std::span<uint8_t> block, SField field, uint32_t value);
uint32_t GetField(std::span<const uint8_t> block, SField field);

// Big-endian number of size bytes (1 to 4) at offset.
void PutNumber(std::span<uint8_t> block, size_t offset, size_t size, uint32_t value);
uint32_t GetNumber(std::span<const uint8_t> block, size_t offset, size_t size);

// text cut or padded with pad to width bytes.
void PutText(std::span<uint8_t> block, size_t offset, size_t width, std::string_view text,
             char pad = ' ');

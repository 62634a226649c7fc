/*
 * Stores and fetches bit fields, big-endian numbers and padded text in a caller's block. Bounds
 * are checked before the first write, so a std::out_of_range leaves the block unchanged. Values
 * too large for their place are cut, not refused.
 */
#include "sim/SimFields.h"

#include <stdexcept>
#include <string>

namespace {

void CheckRange(size_t blockSize, size_t offset, size_t size) {
    // Subtracting, once offset is known to fit, avoids the overflow that offset + size could have.
    if (offset > blockSize || size > blockSize - offset) {
        throw std::out_of_range("field at byte " + std::to_string(offset) + " of " +
                                std::to_string(size) + " bytes outside a block of " +
                                std::to_string(blockSize));
    }
}

uint32_t FieldMask(SField field) {
    if (field.width == 0 || field.width > 8 || field.width > field.topBit + 1) {
        throw std::out_of_range("field of width " + std::to_string(field.width) + " at bit " +
                                std::to_string(field.topBit));
    }
    return (1u << field.width) - 1u;
}

}  // namespace

void PutField(std::span<uint8_t> block, SField field, uint32_t value) {
    CheckRange(block.size(), field.byte, 1);
    const uint32_t mask = FieldMask(field);
    // topBit is the field's highest bit: topBit 5 and width 3 give shift 3 and mask 7, so value 5
    // is stored as 0x28 in bits 5 to 3.
    const int shift = field.topBit + 1 - field.width;
    const uint32_t old = block[field.byte];
    block[field.byte] = static_cast<uint8_t>((old & ~(mask << shift)) | ((value & mask) << shift));
}

uint32_t GetField(std::span<const uint8_t> block, SField field) {
    CheckRange(block.size(), field.byte, 1);
    const uint32_t mask = FieldMask(field);
    const int shift = field.topBit + 1 - field.width;
    return (static_cast<uint32_t>(block[field.byte]) >> shift) & mask;
}

void PutNumber(std::span<uint8_t> block, size_t offset, size_t size, uint32_t value) {
    if (size == 0 || size > 4) {
        throw std::out_of_range("number of " + std::to_string(size) + " bytes");
    }
    CheckRange(block.size(), offset, size);
    for (size_t i = 0; i < size; ++i) {
        // Filled from the end: 0x1234 in three bytes becomes 00 12 34.
        block[offset + size - 1 - i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

uint32_t GetNumber(std::span<const uint8_t> block, size_t offset, size_t size) {
    if (size == 0 || size > 4) {
        throw std::out_of_range("number of " + std::to_string(size) + " bytes");
    }
    CheckRange(block.size(), offset, size);
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        value = (value << 8) | block[offset + i];
    }
    return value;
}

void PutText(std::span<uint8_t> block, size_t offset, size_t width, std::string_view text,
             char pad) {
    CheckRange(block.size(), offset, width);
    for (size_t i = 0; i < width; ++i) {
        // Longer text is cut at width and no terminator is added; shorter text is filled with pad.
        block[offset + i] = static_cast<uint8_t>(i < text.size() ? text[i] : pad);
    }
}

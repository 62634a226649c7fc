// Field tables: one entry per record field naming where its bits lie in a memory block, and
// the one decode loop and one encode loop that walk a table, so the two directions agree.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "codeplug/ByteView.h"

template <class Record>
struct BitField {
    size_t offset;  // byte of the block holding the field's top bit
    int topBit;     // 7 = most significant
    int width;      // bits, toward the least significant
    uint8_t Record::*member;
    bool inverted = false;  // the stored bits are the complement of the record value
};

template <class Record>
void DecodeFields(std::span<const BitField<Record>> table, CConstByteView bytes, Record& record) {
    for (const BitField<Record>& field : table) {
        uint32_t value = bytes.Bits(field.offset, field.topBit, field.width);
        if (field.inverted) {
            value = ~value & ((uint32_t{1} << field.width) - 1u);
        }
        record.*field.member = static_cast<uint8_t>(value);
    }
}

// Only the bits of the listed fields change; every value is cut to its field's width.
template <class Record>
void EncodeFields(std::span<const BitField<Record>> table, const Record& record, CByteView bytes) {
    for (const BitField<Record>& field : table) {
        uint32_t value = record.*field.member;
        if (field.inverted) {
            value = ~value;
        }
        bytes.SetBits(field.offset, field.topBit, field.width, value);
    }
}

// Fixed-width text fields of the record (serial, password, names): N bytes as they are.
template <size_t N>
void DecodeText(CConstByteView bytes, size_t offset, std::array<char, N>& field) {
    const std::string text = bytes.Text(offset, N);
    std::copy(text.begin(), text.end(), field.begin());
}

template <size_t N>
void EncodeText(const std::array<char, N>& field, CByteView bytes, size_t offset) {
    bytes.SetText(offset, N, std::string_view(field.data(), N));
}

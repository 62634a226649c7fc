/*
 * Checks the two byte views on five fixed bytes: big-endian numbers, bit ranges that may cross
 * byte borders, text and sub-views. Reads are compared with values worked out by hand, and writes
 * are compared over the whole array so that a changed neighbour shows. An access outside the view
 * throws std::out_of_range and a senseless bit range throws std::invalid_argument, in the tested
 * writes before any byte has changed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "codeplug/ByteView.h"

namespace {

// All ten nibbles differ, so a read that is off by a nibble or a byte gives a wrong value.
constexpr std::array<uint8_t, 5> kBytes = {0x12, 0x34, 0x56, 0x78, 0x9A};

struct ReadCase {
    const char* what;
    std::function<uint32_t(CConstByteView)> read;
    uint32_t expected;
};

// Bits takes a byte offset, the highest bit (7 is the top one) and a count, and runs downwards
// into the following bytes. A 32-bit range from the middle of a byte touches five bytes: the low
// nibble 2 of 0x12, then 0x345678, then the high nibble 9 of 0x9A.
TEST(ByteView, ReadsBigEndianNumbersAndBitRanges) {
    const ReadCase cases[] = {
        {"U8", [](CConstByteView v) { return v.U8(4); }, 0x9A},
        {"U16", [](CConstByteView v) { return v.U16(0); }, 0x1234},
        {"U24", [](CConstByteView v) { return v.U24(1); }, 0x345678},
        {"U32", [](CConstByteView v) { return v.U32(1); }, 0x3456789A},
        {"high nibble", [](CConstByteView v) { return v.Bits(0, 7, 4); }, 0x1},
        {"low nibble", [](CConstByteView v) { return v.Bits(0, 3, 4); }, 0x2},
        {"one bit", [](CConstByteView v) { return v.Bits(1, 2, 1); }, 1},
        // 0x12 bits 2-0 (010) then 0x34 bits 7-4 (0011).
        {"7 bits over two bytes", [](CConstByteView v) { return v.Bits(0, 2, 7); }, 0x23},
        // 0x34 bits 2-0 (100) then 0x56 0x78 0x9A.
        {"27 bits over four bytes", [](CConstByteView v) { return v.Bits(1, 2, 27); }, 0x456789A},
        {"32 bits from mid byte", [](CConstByteView v) { return v.Bits(0, 3, 32); }, 0x23456789},
    };
    const CConstByteView view{std::span<const uint8_t>(kBytes)};
    for (const ReadCase& c : cases) {
        EXPECT_EQ(c.read(view), c.expected) << c.what;
    }
    EXPECT_EQ(view.Text(1, 2), std::string("\x34\x56"));
    // Offsets in a sub-view count from its own start, so 0 here is byte 2 of the parent.
    EXPECT_EQ(view.Sub(2, 3).U8(0), 0x56);
}

// In the overflow cases, offset plus length wraps round to 0, and a check written as a plain sum
// would let them through.
TEST(ByteView, EveryAccessOutsideTheViewThrows) {
    const CConstByteView view{std::span<const uint8_t>(kBytes)};
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"U8 past end", [&] { view.U8(5); }},
        {"U16 straddles end", [&] { view.U16(4); }},
        {"U32 straddles end", [&] { view.U32(2); }},
        {"bit range into the next byte", [&] { view.Bits(4, 0, 2); }},
        {"text past end", [&] { view.Text(3, 3); }},
        {"sub past end", [&] { view.Sub(3, 3); }},
        {"offset overflow", [&] { view.U8(std::numeric_limits<size_t>::max()); }},
        {"length overflow", [&] { view.Sub(1, std::numeric_limits<size_t>::max()); }},
        {"empty view", [] { CConstByteView().U8(0); }},
    };
    for (const auto& [what, access] : cases) {
        EXPECT_THROW(access(), std::out_of_range) << what;
    }
    // Bit positions run from 7 to 0 and counts from 1 to 32. Breaking that is a different error
    // from running past the end, even where the bytes exist.
    EXPECT_THROW(view.Bits(0, 8, 1), std::invalid_argument);
    EXPECT_THROW(view.Bits(0, 7, 0), std::invalid_argument);
    EXPECT_THROW(view.Bits(0, 7, 33), std::invalid_argument);
}

struct WriteCase {
    const char* what;
    std::function<void(CByteView)> write;
    std::array<uint8_t, 5> expected;
};

// A value too large loses its upper bits. Two bits from bit 3 of 0x12 (0001 0010) take 11 out of
// 0xFF and give 0001 1110, which is 0x1E; the bits around them stay.
TEST(ByteView, WritesTouchOnlyTheirBitsAndMaskTheValue) {
    const WriteCase cases[] = {
        {"two bits, value too large",
         [](CByteView v) { v.SetBits(0, 3, 2, 0xFF); },
         {0x1E, 0x34, 0x56, 0x78, 0x9A}},
        {"7 bits over two bytes cleared",
         [](CByteView v) { v.SetBits(0, 2, 7, 0); },
         {0x10, 0x04, 0x56, 0x78, 0x9A}},
        {"27 bits",
         [](CByteView v) { v.SetBits(1, 2, 27, 0xFFFFFFFF); },
         {0x12, 0x37, 0xFF, 0xFF, 0xFF}},
        {"U16", [](CByteView v) { v.SetU16(3, 0xBEEF); }, {0x12, 0x34, 0x56, 0xBE, 0xEF}},
        {"U24 masked",
         [](CByteView v) { v.SetU24(0, 0xFFABCDEF); },
         {0xAB, 0xCD, 0xEF, 0x78, 0x9A}},
        {"U32", [](CByteView v) { v.SetU32(1, 0x01020304); }, {0x12, 0x01, 0x02, 0x03, 0x04}},
        {"text cut to width",
         [](CByteView v) { v.SetText(1, 3, "ABCDE"); },
         {0x12, 'A', 'B', 'C', 0x9A}},
        {"short text zero-filled",
         [](CByteView v) { v.SetText(1, 3, "A"); },
         {0x12, 'A', 0, 0, 0x9A}},
    };
    for (const WriteCase& c : cases) {
        std::array<uint8_t, 5> bytes = kBytes;
        c.write(CByteView{std::span<uint8_t>(bytes)});
        EXPECT_EQ(bytes, c.expected) << c.what;
    }
}

TEST(ByteView, FailedWriteLeavesTheBytesAlone) {
    std::array<uint8_t, 5> bytes = kBytes;
    const CByteView view{std::span<uint8_t>(bytes)};
    EXPECT_THROW(view.SetU32(2, 0), std::out_of_range);
    // The field width is checked, not the length of the text: "xy" would fit in bytes 3 and 4, but
    // a width of 4 does not.
    EXPECT_THROW(view.SetText(3, 4, "xy"), std::out_of_range);
    // Byte 4 exists in the parent array, but the four-byte sub-view must not reach it.
    EXPECT_THROW(view.Sub(0, 4).SetU8(4, 1), std::out_of_range);
    EXPECT_EQ(bytes, kBytes);
}

}  // namespace

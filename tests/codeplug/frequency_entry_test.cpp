/*
 * Checks how a frequency in Hz becomes a six-byte entry and comes back. EncodeFrequency splits the
 * value into N and a fraction for a given base, EncodeFrequencyEntry packs the fields into bytes,
 * and the two decoders undo those steps in reverse order. One worked frequency runs the whole
 * path; the other tests cover oversized fields, 32-bit wrap and the bounds of the table.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "codeplug/FrequencyCodec.h"
#include "codeplug/FrequencyEntryCodec.h"

namespace {

using Six = std::array<uint8_t, 6>;

CConstByteView View(const Six& bytes) {
    return CConstByteView{std::span<const uint8_t>(bytes)};
}

TEST(FrequencyEntry, WorkedExampleEncodesAndComesBack) {
    // With R = 7 one step is 16 800 000 / 8 / 2 = 1 050 000 Hz, so 151 820 000 holds 144 whole
    // steps and 620 000 Hz over; N stores 144 - 140.
    FrequencyEntry entry = EncodeFrequency(151820000, 140);
    EXPECT_EQ(entry.R, 7);
    EXPECT_EQ(entry.N, 4);  // q = 144
    EXPECT_EQ((entry.fractionHigh << 16) | entry.fractionLow, 620000u);
    EXPECT_EQ(entry.auxiliary, 4);
    EXPECT_EQ(DecodeFrequencyHz(entry, 140), 151820000u);

    entry.power_level = 2;
    entry.compander_lle_mode = 3;
    entry.bandwidth = 1;
    // R 0111 in byte 0 bits 6-3; N 0000100 across bytes 0-1; power 10, compander 11;
    // bandwidth 01, auxiliary 100; F = 0x0975E0.
    const Six expected = {0x38, 0x4B, 0x60, 0x09, 0x75, 0xE0};
    EXPECT_EQ(EncodeFrequencyEntry(entry), expected);

    const FrequencyEntry back = DecodeFrequencyEntry(View(expected));
    EXPECT_EQ(back.R, 7);
    EXPECT_EQ(back.N, 4);
    EXPECT_EQ(back.power_level, 2);
    EXPECT_EQ(back.compander_lle_mode, 3);
    EXPECT_EQ(back.bandwidth, 1);
    EXPECT_EQ(back.auxiliary, 4);
    EXPECT_EQ(back.fractionHigh, 0x9u);
    EXPECT_EQ(back.fractionLow, 0x75E0u);
    EXPECT_EQ(DecodeFrequencyHz(back, 140), 151820000u);
}

TEST(FrequencyEntry, OutOfRangeFieldsStayInTheirBitsAndAuxiliaryIsAlwaysFour) {
    FrequencyEntry entry;
    // R keeps 4 bits and N 7, so 0xFF in both must not spill into bit 7 of byte 0 or change the
    // fields after them.
    entry.R = 0xFF;
    entry.N = 0xFF;
    entry.power_level = 0xFF;
    entry.compander_lle_mode = 0xFF;
    entry.bandwidth = 0xFF;
    entry.auxiliary = 0;
    entry.fractionHigh = 0xFFFFFFFF;
    entry.fractionLow = 0xFFFFFFFF;
    // Byte 0 bit 7 stays 0; byte 2 bits 5-3 hold 4 whatever the record says.
    const Six expected = {0x7F, 0xFF, 0xE7, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(EncodeFrequencyEntry(entry), expected);
}

TEST(FrequencyEntry, FormulaWrapsAt32Bits) {
    // R = 0: 16 800 000 * (140 + 127) = 4 485 600 000 wraps to 190 632 704, halved.
    FrequencyEntry entry;
    // The fraction stays at its default, which has to be 0 for this exact result.
    entry.R = 0;
    entry.N = 127;
    EXPECT_EQ(DecodeFrequencyHz(entry, 140), 95316352u);

    // 2 * 3 000 000 000 overflows, and so does 2 100 000 * q; the fraction still comes out
    // right: 3 000 000 000 - 1 050 000 * 2857 = 150 000.
    const FrequencyEntry high = EncodeFrequency(3000000000u, 140);
    EXPECT_EQ((high.fractionHigh << 16) | high.fractionLow, 150000u);
    // 2857 - 140 = 2717 does not fit a byte, which leaves 2717 - 10 * 256 = 157.
    EXPECT_EQ(high.N, static_cast<uint8_t>((2857 - 140) % 256));
}

TEST(FrequencyEntry, TableDecodesAtMost99EntriesAndNeedsTheirBytes) {
    std::vector<uint8_t> table(99 * 6, 0);
    table[98 * 6] = 0x38;  // entry 98: R = 7
    VirtualCP cp;
    // The buffer ends after 99 entries, so taking 120 at its word would read past it.
    cp.max_valid_freqs = 120;
    DecodeFrequencyTable(CConstByteView{std::span<const uint8_t>(table)}, cp);
    EXPECT_EQ(cp.frequencies[98].R, 7);

    cp.max_valid_freqs = 6;
    // Six entries need 36 bytes and only 30 are there.
    const std::vector<uint8_t> shortTable(5 * 6, 0);
    EXPECT_THROW(DecodeFrequencyTable(CConstByteView{std::span<const uint8_t>(shortTable)}, cp),
                 std::out_of_range);
}

}  // namespace

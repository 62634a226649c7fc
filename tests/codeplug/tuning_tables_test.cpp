/*
 * Guards the two fixed tuning tables against accidental edits by checking the size, both ends and
 * a few inner bytes of table A, then comparing table B with it byte by byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "codeplug/TuningTables.h"

namespace {

TEST(TuningTables, TableAAndTheOneByteOfTableB) {
    // ASSERT stops the test on a wrong size, since the checks below index into the table and step
    // back from its end.
    ASSERT_EQ(kTuningTableA.size(), 196u);
    const std::array<uint8_t, 14> first = {0x25, 0xF0, 0x00, 0x78, 0x7A, 0x27, 0x36,
                                           0x52, 0xE0, 0x0B, 0x36, 0x62, 0xE0, 0x37};
    const std::array<uint8_t, 14> last = {0x01, 0x27, 0x00, 0x02, 0x00, 0x17, 0x00,
                                          0x02, 0x00, 0x09, 0x00, 0x05, 0x32, 0x86};
    EXPECT_TRUE(std::equal(first.begin(), first.end(), kTuningTableA.begin()));
    EXPECT_TRUE(std::equal(last.begin(), last.end(), kTuningTableA.end() - 14));
    EXPECT_EQ(kTuningTableA[84], 0x79);
    EXPECT_EQ(kTuningTableA[118], 0x34);

    EXPECT_EQ(kTuningTableA[89], 0x43);
    EXPECT_EQ(kTuningTableB[89], 0x33);
    for (size_t i = 0; i < kTuningTableA.size(); ++i) {
        // Byte 89 is the one place where the tables may differ.
        if (i != 89) {
            EXPECT_EQ(kTuningTableA[i], kTuningTableB[i]) << i;
        }
    }
}

}  // namespace

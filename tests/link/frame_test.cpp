// Frames and request bytes: checksums, long and short forms, every command request.
#include <gtest/gtest.h>

#include <array>

#include "link/Frame.h"
#include "link/RadioRequests.h"
#include "support/ScriptedCable.h"

namespace {

// Cuts the fixed buffer to the size the builder returned; a size of 0, meaning nothing was built,
// gives an empty result.
Bytes Built(size_t size, const std::array<uint8_t, frame::kMaxFrameSize>& out) {
    return Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(size));
}

TEST(Frame, ChecksumIsComplementOfSum) {
    struct Case {
        Bytes bytes;
        uint8_t checksum;
    };
    // First case worked through: F2 + 22 + 16 = 12A, the low byte is 2A and its complement D5. No
    // bytes at all sum to 0 and give FF.
    const Case cases[] = {
        {{0xF2, 0x22, 0x16}, 0xD5},
        {{0xFF, 0x10, 0x00, 0x01}, 0xEF},
        {{0xF2, 0x23, 0x09}, 0xE1},
        {{0xF2, 0x23, 0x03}, 0xE7},
        {{}, 0xFF},
        {{0xFF, 0xFF, 0x02}, 0xFF},  // the sum wraps to 0x00
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame::Checksum(c.bytes), c.checksum);
    }
}

TEST(Frame, FixedRequestsCarryTheirChecksum) {
    const std::span<const uint8_t> fixed[] = {request::kStartProgramming, request::kReadStatus,
                                              request::kReadFirmwareIdentity,
                                              request::kRestartRadio};
    for (auto r : fixed) {
        // The last byte is the checksum, so it is left out of the sum it is compared with.
        EXPECT_EQ(frame::Checksum(r.first(r.size() - 1)), r.back());
    }
    EXPECT_TRUE(frame::IsAcknowledgeOnly(request::kRestartRadio));
    EXPECT_FALSE(frame::IsAcknowledgeOnly(request::kStartProgramming));
}

TEST(Frame, LongAndShortForms) {
    std::array<uint8_t, frame::kMaxFrameSize> out{};
    const Bytes body{0x01, 0x02};
    // The length 00 03 counts the two body bytes and the checksum. In the short form the low half
    // of the first byte does this, so F2 stands for one data byte and F1 for none.
    EXPECT_EQ(Built(frame::BuildLong(0x80, body, out), out),
              (Bytes{0xFF, 0x80, 0x00, 0x03, 0x01, 0x02, 0x7A}));
    EXPECT_EQ(Built(frame::BuildShort(0x22, Bytes{0x16}, out), out),
              (Bytes{0xF2, 0x22, 0x16, 0xD5}));
    EXPECT_EQ(Built(frame::BuildShort(0x81, Bytes{}, out), out), (Bytes{0xF1, 0x81, 0x8D}));
    // Short frames hold at most 14 data bytes; nothing is built into a buffer too small.
    EXPECT_EQ(frame::BuildShort(0x22, Bytes(15), out), 0u);
    // First byte, command, 14 data bytes and checksum make 17.
    EXPECT_EQ(frame::BuildShort(0x22, Bytes(14), out), 17u);
    std::array<uint8_t, 5> tiny{};
    // This frame needs 7 bytes and the buffer has 5.
    EXPECT_EQ(frame::BuildLong(0x80, body, tiny), 0u);
}

TEST(Frame, CommandRequests) {
    std::array<uint8_t, frame::kMaxFrameSize> out{};
    // The length 05 covers the count, three address bytes with the highest first, and the
    // checksum.
    EXPECT_EQ(Built(request::BuildReadBlock(32, 0x010E18, out), out),
              (Bytes{0xFF, 0x11, 0x00, 0x05, 0x20, 0x01, 0x0E, 0x18, 0xA3}));
    EXPECT_EQ(Built(request::BuildWriteBlock(0x000102, Bytes{0xAA, 0x55}, out), out),
              (Bytes{0xFF, 0x17, 0x00, 0x06, 0x00, 0x01, 0x02, 0xAA, 0x55, 0xE1}));
    EXPECT_EQ(Built(request::BuildApply(3, 0, out), out),
              (Bytes{0xFF, 0x38, 0x00, 0x05, 0x1F, 0x03, 0x00, 0x00, 0xA1}));
    const std::array<uint8_t, 6> zeros{};
    EXPECT_EQ(
        Built(request::BuildWriteFrequencyEntry(0, zeros, out), out),
        (Bytes{0xFF, 0x9A, 0x00, 0x09, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x59}));
    // The count 99 is sent as 0x63; F4 + 9A + 05 + 63 + 01 = 1F7, so the checksum is 08.
    EXPECT_EQ(Built(request::BuildFinishFrequencyTable(99, 1, out), out),
              (Bytes{0xF4, 0x9A, 0x05, 0x63, 0x01, 0x08}));
    // A 32-byte write block is the largest frame: 40 bytes.
    EXPECT_EQ(request::BuildWriteBlock(0, Bytes(32, 0x11), out), 40u);
}

// A size of 0 is the builders' only sign of refusal here. Blocks may carry 1 to 32 bytes, so both
// 0 and 33 are tried.
TEST(Frame, RequestArgumentsOutOfRangeBuildNothing) {
    std::array<uint8_t, frame::kMaxFrameSize> out{};
    const std::array<uint8_t, 6> entry{};
    EXPECT_EQ(request::BuildReadBlock(0, 0, out), 0u);
    EXPECT_EQ(request::BuildReadBlock(33, 0, out), 0u);
    EXPECT_EQ(request::BuildWriteBlock(0, Bytes{}, out), 0u);
    EXPECT_EQ(request::BuildWriteBlock(0, Bytes(33), out), 0u);
    EXPECT_EQ(request::BuildWriteFrequencyEntry(99, entry, out), 0u);
    // Index 98 is the last one accepted: four header bytes, 04, the index, six entry bytes and the
    // checksum make 13.
    EXPECT_EQ(request::BuildWriteFrequencyEntry(98, entry, out), 13u);
}

}  // namespace

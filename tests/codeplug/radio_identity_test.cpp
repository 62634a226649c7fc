/*
 * Checks what is known about a radio from its small identity areas: model letters and numbers,
 * serial, firmware phase, frequency range and password. The model tests are templates run on both
 * VirtualCP and RadioInfo, so the two records must give the same answers. For maxCodes the order
 * matters: the firmware fields of RadioInfo choose the address to read, and the same fields decide
 * how the byte read there is decoded.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "codeplug/FactoryCodec.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/RadioIdentity.h"
#include "codeplug/RadioInfoCodec.h"

namespace {

struct ModelCase {
    std::array<char, 3> chars;
    uint8_t firstNumber;
    bool variantV;
    bool display;
};

// The second letter decides the V variant and the third the display, each independent of the
// other; the power class is the first model number whatever the letters are.
constexpr ModelCase kModels[] = {
    {{'M', 'V', 'D'}, 5, true, true},
    {{'M', 'V', 'N'}, 4, true, false},
    {{'M', 'T', 'D'}, 2, false, true},
    {{'M', 'v', 'd'}, 5, false, false},  // the radio's tests are upper case
};

template <class Record>
void CheckModelTests() {
    for (const ModelCase& c : kModels) {
        Record record;
        record.modelChars = c.chars;
        record.modelNumbers[0] = c.firstNumber;
        // The length is given because the three characters have no terminating zero.
        const std::string name(c.chars.data(), 3);
        EXPECT_EQ(IsVariantV(record), c.variantV) << name;
        EXPECT_EQ(IsDisplayRadio(record), c.display) << name;
        EXPECT_EQ(PowerClass(record), c.firstNumber) << name;
    }
}

TEST(RadioIdentity, ModelTestsOnBothRecords) {
    CheckModelTests<VirtualCP>();
    CheckModelTests<RadioInfo>();
    EXPECT_TRUE(IsHandheldPowerClass(4));
    EXPECT_TRUE(IsHandheldPowerClass(5));
    EXPECT_FALSE(IsHandheldPowerClass(2));
}

TEST(RadioIdentity, FactoryBlockAndSmallAreas) {
    std::array<uint8_t, 32> factory{};
    // Ten characters of serial and three model letters fill bytes 0 to 12, which is why the
    // numeric tail starts at 13.
    const std::string head = "482TWA1700MVD";
    std::copy(head.begin(), head.end(), factory.begin());
    // Five model numbers, then phase, version and development version, ending at byte 20.
    const std::array<uint8_t, 8> tail = {5, 1, 0, 2, 3, 'R', 3, 1};
    std::copy(tail.begin(), tail.end(), factory.begin() + 13);
    VirtualCP cp;
    DecodeFactoryBlock(CConstByteView{std::span<const uint8_t>(factory)}, cp);
    EXPECT_EQ(std::string(cp.serial.data(), 10), "482TWA1700");
    EXPECT_EQ(std::string(cp.modelChars.data(), 3), "MVD");
    EXPECT_EQ(cp.modelNumbers, (std::array<uint8_t, 5>{5, 1, 0, 2, 3}));
    EXPECT_EQ(cp.codeplugPhase, 'R');
    EXPECT_EQ(cp.codeplugVersion, 3);
    EXPECT_EQ(cp.codeplugDevVersion, 1);

    // Multi-byte values are stored high byte first: 0x008C is 140.
    const std::array<uint8_t, 2> base = {0x00, 0x8C};
    DecodeSynthBase(CConstByteView{std::span<const uint8_t>(base)}, cp);
    EXPECT_EQ(cp.synth_base_int_part, 140u);
    // 151 820 000 and 154 600 000 Hz.
    const std::array<uint8_t, 8> range = {0x09, 0x0C, 0x96, 0xE0, 0x09, 0x37, 0x02, 0x40};
    DecodeFrequencyRange(CConstByteView{std::span<const uint8_t>(range)}, cp);
    EXPECT_EQ(cp.start_freq, 151820000u);
    EXPECT_EQ(cp.end_freq, 154600000u);

    // One byte short of the block is refused, even though the fields checked above end at byte 20.
    const std::array<uint8_t, 31> tooShort{};
    EXPECT_THROW(DecodeFactoryBlock(CConstByteView{std::span<const uint8_t>(tooShort)}, cp),
                 std::out_of_range);
}

TEST(RadioInfoCodec, FillsTheRadioInformationRecord) {
    RadioInfo info;
    // Here the model letters come first, with no serial before them, and the version is the last
    // byte.
    const std::array<uint8_t, 10> identity = {'M', 'V', 'N', 4, 1, 0, 2, 3, 'R', 3};
    DecodeRadioInfoIdentity(CConstByteView{std::span<const uint8_t>(identity)}, info);
    EXPECT_EQ(std::string(info.modelChars.data(), 3), "MVN");
    EXPECT_EQ(info.modelNumbers, (std::array<uint8_t, 5>{4, 1, 0, 2, 3}));
    EXPECT_EQ(info.codeplugPhase, 'R');
    EXPECT_EQ(info.codeplugVersion, 3);

    const std::array<uint8_t, 4> password = {'9', '8', '7', '6'};
    DecodeRadioInfoPassword(CConstByteView{std::span<const uint8_t>(password)}, info);
    EXPECT_EQ(std::string(info.password.data(), 4), "9876");
    // The count is the first byte alone; the 0xFF after it must not leak into the result.
    const std::array<uint8_t, 8> limitBytes = {40, 0xFF, 0, 0, 0, 0, 0, 0};
    DecodeRadioInfoFrequencyCount(CConstByteView{std::span<const uint8_t>(limitBytes)}, info);
    EXPECT_EQ(info.max_valid_freqs, 40);

    // R20 reads the older byte in this job (bit 7 removed); R17 the newer, whole.
    info.firmwarePhase = 'R';
    info.firmwareVersion = '2';
    info.firmwareRevision = '0';
    EXPECT_EQ(RadioInfoMaxCodesAddress(info), MemoryMap::kLimitsOldCodesAddress);
    // 0xFA without bit 7 is 0x7A = 122.
    DecodeRadioInfoMaxCodes(0xFA, info);
    EXPECT_EQ(info.maxCodes, 122u);
    info.firmwareVersion = '1';
    info.firmwareRevision = '7';
    EXPECT_EQ(RadioInfoMaxCodesAddress(info), MemoryMap::kLimitsNewCodesAddress);
    // 0xDB is 219 only when bit 7 is kept; the older mask would give 91.
    DecodeRadioInfoMaxCodes(0xDB, info);
    EXPECT_EQ(info.maxCodes, 219u);
}

}  // namespace

// The factory images of every model, checked byte by byte against the memory layout.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "sim/RadioImageFactory.h"
#include "sim/RadioModel.h"
#include "support/SimTestHelpers.h"

namespace {

// Builds the factory image of each radio model and decodes its raw bytes independently of the code
// that wrote them. A table of expected values drives a parameterized fixture, which builds a new
// image before each test, so no test sees another's changes. Addresses and bit masks are spelled
// out here on purpose as literals: a shift in the layout then fails a test even if the factory and
// its readers move together. Two plain tests at the end cover the model list and the extra
// channels of the repeater model.
struct Expected {
    const char* model;
    const char* firmware;
    Bytes modelBytes;  // factory bytes 10-17
    uint8_t maxChannels;
    uint8_t maxCodes;
    uint8_t maxCodesOld;  // limits byte 5, seven bits
    uint8_t maxValidFreqs;
    uint8_t serialClone;
    const char* password;  // "" = four zero bytes
    bool repeater;
};

// The two code limits differ where the real one does not fit: seven bits hold at most 127, so a
// model with 219 codes still reports 122 in the old field and 219 in the full byte.
const Expected kModels[] = {
    {"WTR20822", "R16", {'W', 'T', 'R', 2, 0, 8, 2, 2}, 8, 122, 122, 5, 1, "", false},
    {"WTR41622", "R16", {'W', 'T', 'R', 4, 1, 6, 2, 2}, 16, 122, 122, 5, 1, "", false},
    {"WVR51622", "R16", {'W', 'V', 'R', 5, 1, 6, 2, 2}, 16, 122, 122, 5, 1, "1234", false},
    {"WVD51922", "D70", {'W', 'V', 'D', 5, 1, 9, 2, 2}, 19, 219, 122, 5, 1, "", false},
    {"WVD51970", "R17", {'W', 'V', 'D', 5, 1, 9, 7, 0}, 19, 213, 122, 8, 2, "", true},
};

class ImageOfModel : public ::testing::TestWithParam<Expected> {
  protected:
    // Build runs again for each pairing of test and model.
    void SetUp() override { image = CRadioImageFactory::Build(GetParam().model); }
    Bytes At(uint32_t address, size_t count) const { return image.memory.Read(address, count); }
    uint8_t Byte(uint32_t address) const { return image.memory.Get(address); }
    CRadioImage image;
};

TEST_P(ImageOfModel, FactoryBlockNamesTheRadio) {
    const Expected& e = GetParam();
    EXPECT_EQ(image.model, e.model);
    EXPECT_EQ(image.firmware, e.firmware);
    EXPECT_EQ(image.status, 0);
    const Bytes factory = At(0x10E18, 32);
    const std::string serial(factory.begin(), factory.begin() + 10);
    EXPECT_TRUE(std::regex_match(
        serial, std::regex("[0-9]{3}[A-NP-Z][A-HJ-NP-Z]{2}[0-9A-Z][0-9][0-9A-HJ-NP-Z]{2}")))
        << serial;
    // Letters are stored as characters but digits as plain numbers, so the 5 of WVD51922 is the
    // byte 0x05 and not '5'.
    EXPECT_EQ(Bytes(factory.begin() + 10, factory.begin() + 18), e.modelBytes);
    EXPECT_EQ(factory[18], 'R');
    EXPECT_EQ(factory[19], 3);
    EXPECT_EQ(factory[20], 0);
}

TEST_P(ImageOfModel, LimitsAndRadioConstants) {
    const Expected& e = GetParam();
    const Bytes limits = At(0x10A8C, 20);
    // Bytes shared with other settings are masked so that the test does not depend on their
    // remaining bits. Five bits are enough for the largest channel count here, 19.
    EXPECT_EQ(limits[4] & 0x1F, e.maxChannels);
    EXPECT_EQ(limits[5] & 0x7F, e.maxCodesOld);
    EXPECT_EQ(limits[6], e.maxValidFreqs);
    EXPECT_EQ(limits[7] & 0x20, 0x20) << "programming mode enabled";
    EXPECT_EQ(limits[18], e.maxCodes);
    // The bit disables the feature, so its sense is inverted: the repeater model must have 0 and
    // the others 1.
    EXPECT_EQ((limits[13] >> 7) & 1, e.repeater ? 0 : 1) << "disable_repeater_feature";
    EXPECT_EQ(At(0x10D80, 2), (Bytes{0x00, 0x8C}));  // synthesizer base 140
    EXPECT_EQ(At(0x10A80, 8), (Bytes{0x09, 0x0C, 0x96, 0xE0, 0x09, 0x37, 0x02, 0x40}));
    EXPECT_EQ(Byte(0x10C01), e.serialClone);
    EXPECT_EQ(Byte(0x10C8E), 0x2F);
}

TEST_P(ImageOfModel, FrequencyTableHoldsTheMursRows) {
    const Expected& e = GetParam();
    // 151.820 MHz, base 140: N = 4, F = 620 000 = 0x0975E0, R = 7, auxiliary 4, narrow,
    // power 2, compander 2.
    EXPECT_EQ(At(0x10800, 6), (Bytes{0x38, 0x4A, 0x20, 0x09, 0x75, 0xE0}));
    // 154.570 MHz: N = 7, F = 220 000 = 0x035B60, selectable with wide by default.
    EXPECT_EQ(At(0x10800 + 18, 6), (Bytes{0x38, 0x7A, 0xE0, 0x03, 0x5B, 0x60}));
    const uint32_t rows[] = {151'820'000, 151'880'000, 151'940'000, 154'570'000,
                             154'600'000, 154'600'000, 154'570'000, 151'940'000};
    for (uint32_t i = 0; i < e.maxValidFreqs; ++i) {
        // Fields straddle bytes. R is bits 6-3 of byte 0; N takes the low three bits of byte 0 and
        // the high nibble of byte 1; F takes the low three bits of byte 2 and the next three
        // bytes, high byte first.
        const Bytes entry = At(0x10800 + 6 * i, 6);
        const uint32_t r = (entry[0] >> 3) & 0x0F;
        const uint32_t n = ((entry[0] & 0x07u) << 4) | (entry[1] >> 4);
        const uint32_t f =
            ((entry[2] & 0x07u) << 24) | (entry[3] << 16) | (entry[4] << 8) | entry[5];
        EXPECT_EQ(r, 7u);
        EXPECT_EQ((entry[2] >> 3) & 0x07, 4) << "auxiliary value";
        // Turns the fields back into hertz. For row 0: 16,800,000 / 8 = 2,100,000, times 144 is
        // 302,400,000, plus 2 * 620,000 is 303,640,000, and half of that is 151,820,000. The
        // doubled values stay well within 32 bits.
        EXPECT_EQ(((16'800'000 / (r + 1)) * (140 + n) + 2 * f) >> 1, rows[i]) << "row " << i;
        // Rows 5 to 7 exist just on the model with eight frequencies; there the compander field is
        // 3 instead of 2.
        EXPECT_EQ(entry[1] & 0x03, i >= 5 ? 3 : 2) << "compander of row " << i;
    }
    // The row after the last one must still be erased, which shows that the factory stops at the
    // model's own limit.
    EXPECT_EQ(At(0x10800 + 6 * e.maxValidFreqs, 6), Bytes(6, 0xFF)) << "no row beyond the table";
}

TEST_P(ImageOfModel, ConfigurationBlockSettingsAndChannels) {
    const Expected& e = GetParam();
    const Bytes cfg = At(0x10000, 410);
    EXPECT_EQ(cfg[6] & 0x7F, e.maxChannels) << "numberChannels";
    EXPECT_EQ(cfg[4], 0) << "preset 1";
    EXPECT_EQ(cfg[5], 1) << "preset 2";
    const std::string password(e.password);
    EXPECT_EQ(Bytes(cfg.begin() + 9, cfg.begin() + 13),
              password.empty() ? Bytes(4, 0) : Bytes(password.begin(), password.end()));
    // Two buttons share a byte: an even number is in the low nibble and an odd one in the high
    // nibble. Button 5 is the high nibble of cfg[15], button 6 the low nibble of cfg[16].
    auto button = [&](int n) { return (n % 2) ? cfg[13 + n / 2] >> 4 : cfg[13 + n / 2] & 0x0F; };
    EXPECT_EQ(button(5), 7);
    EXPECT_EQ(button(6), 4);
    EXPECT_EQ(button(8), 3);
    EXPECT_EQ(button(9), 9);
    EXPECT_EQ(button(11), 10);
    // One bit per channel, lowest bit first: 0x1F sets bits 0 to 4.
    EXPECT_EQ(cfg[21], 0x1F) << "the five MURS channels are scanned";
    EXPECT_EQ(std::string(cfg.begin() + 24, cfg.begin() + 32), "WELCOME ");

    for (int j = 0; j < e.maxChannels; ++j) {
        // Records of 14 bytes start at offset 36. The last byte is the low byte of 0x5A plus the
        // 13 bytes before it, so any edit to a record must recompute it.
        const auto* record = &cfg[36 + 14 * j];
        unsigned sum = 0x5A;
        for (int i = 0; i < 13; ++i) {
            sum += record[i];
        }
        EXPECT_EQ(record[13], sum & 0xFF) << "checksum of channel " << j;
        // Bytes 0 and 2 are the receive and transmit rows. They are indexes, so they stay strictly
        // below the row count, while a code may equal its maximum.
        EXPECT_LT(record[0], e.maxValidFreqs);
        EXPECT_LT(record[2], e.maxValidFreqs);
        EXPECT_LE(record[1], e.maxCodes);
    }
    // Channel 0: MURS 1 on row 0 both ways, no code, narrow.
    std::string name;
    for (int i = 5; i < 13; ++i) {
        // The top bit of a name byte is not part of the character and is masked off before
        // comparing. Names fill eight bytes and are padded with spaces.
        name += static_cast<char>(cfg[36 + i] & 0x7F);
    }
    EXPECT_EQ(name, "MURS 1  ");
    EXPECT_EQ(Bytes(cfg.begin() + 36, cfg.begin() + 40), Bytes(4, 0));
    EXPECT_EQ(cfg[36 + 4] & 0x82, 0) << "rx_bw and tx_bw narrow";
    // Channel 3 is MURS 4 on the wide row 3.
    EXPECT_EQ(cfg[36 + 14 * 3], 3);
    EXPECT_EQ(cfg[36 + 14 * 3 + 4] & 0x82, 0x82) << "rx_bw and tx_bw wide";
}

TEST_P(ImageOfModel, CustomToneWordsFollowMaxCodes) {
    const Expected& e = GetParam();
    // The words begin right behind room for 19 channel records: 36 + 14 * 19 = 302.
    const Bytes words = At(0x10000 + 302, 24);
    const bool tones = e.maxCodes > 122;
    const bool digital = e.maxCodes > 213;
    for (int w = 0; w < 12; ++w) {
        const unsigned value = (words[2 * w] << 8) | words[2 * w + 1];
        // The first six words need more than 122 codes and the last six more than 213. A limit of
        // 213 therefore fills just the first half, 219 fills both and 122 neither; unused words
        // stay 0xFFFF.
        const bool present = w < 6 ? tones : digital;
        if (present) {
            EXPECT_NE(value, 0xFFFFu) << "word " << w;
        } else {
            EXPECT_EQ(value, 0xFFFFu) << "word " << w;
        }
    }
    if (tones) {
        EXPECT_EQ((words[0] << 8) | words[1], 693) << "69.3 Hz in tenths";
    }
}

TEST_P(ImageOfModel, TuningAreaDiffersFromTheWriteJobTables) {
    // The first row of the tuning tables the write job installs.
    const Bytes tableRow0{0x25, 0xF0, 0x00, 0x78, 0x7A, 0x27, 0x36,
                          0x52, 0xE0, 0x0B, 0x36, 0x62, 0xE0, 0x37};
    // If the image already held these tables, a write job that changed nothing would look like one
    // that worked.
    EXPECT_NE(At(0x10C9C, 14), tableRow0);
    EXPECT_NE(At(0x10C9C, 196), Bytes(196, 0xFF));
    EXPECT_NE(At(0x20466, 2), Bytes(2, 0x00));
    // Sparse: the codeplug lives in two pages.
    EXPECT_LE(image.memory.PageCount(), 2u);
}

// The model serves as the test name suffix, which GoogleTest requires to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllModels, ImageOfModel, ::testing::ValuesIn(kModels),
                         [](const auto& param) { return std::string(param.param.model); });

TEST(ImageFactory, KnowsEveryModelAndRefusesOthers) {
    // Together with the lookups below, the equal count catches a model that was added to the
    // program but not to this table.
    EXPECT_EQ(RadioModels().size(), std::size(kModels));
    for (const Expected& e : kModels) {
        EXPECT_NE(FindRadioModel(e.model), nullptr) << e.model;
    }
    EXPECT_EQ(std::string(kDefaultRadioModel), "WVD51922");
    EXPECT_THROW(CRadioImageFactory::Build("WTR43122"), std::invalid_argument);
}

TEST(ImageFactory, RepeaterModelHasRepeaterChannels) {
    // Channel 5 starts at 0x10000 + 36 + 14 * 5 = 0x1006A, the first record behind the five MURS
    // channels.
    const CRadioImage image = CRadioImageFactory::Build("WVD51970");
    // Channel 5: "RPT 1", receive on row 0, transmit on the repeater input row 5.
    const Bytes record = image.memory.Read(0x10000 + 36 + 14 * 5, 14);
    EXPECT_EQ(record[0], 0);
    EXPECT_EQ(record[2], 5);
    EXPECT_EQ(record[4] & 0x04, 0x04) << "repeater";
    std::string name;
    for (int i = 5; i < 13; ++i) {
        name += static_cast<char>(record[i] & 0x7F);
    }
    EXPECT_EQ(name, "RPT 1   ");
}

}  // namespace

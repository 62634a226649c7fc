/*
 * Pins the numbering of tone codes from 0 to 219 and what each range means: its kind, its label,
 * and the tone, digital code or custom word behind it. Standard codes take their values from fixed
 * tables, inverted codes lead back to a standard one, and custom codes index an array of words
 * given by the caller. The tests sit on the edges of the ranges, where an off-by-one would show.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "codeplug/ToneCodes.h"

namespace {

TEST(ToneCodes, StandardLabels) {
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "Disabled"}, {1, "67.0 Hz"},  {2, "71.9 Hz"},   {12, "100.0 Hz"},  {38, "250.3 Hz"},
        {39, "CSQ 023"}, {40, "CSQ 025"}, {121, "CSQ 754"}, {122, "69.30 Hz"}, {123, "CSQ 645"},
    };
    for (const auto& [code, label] : cases) {
        EXPECT_EQ(StandardToneLabel(code), label) << code;
    }
    // 124 is the first custom code; its label depends on the words, so the standard lookup refuses
    // it.
    EXPECT_THROW(StandardToneLabel(124), std::out_of_range);
}

TEST(ToneCodes, KindsAtTheirBoundaries) {
    using K = ToneCodeKind;
    // 122 and 123 are a tone and a digital code placed after the regular runs, so a kind cannot be
    // told from one range per kind.
    const std::pair<uint32_t, K> cases[] = {
        {0, K::None},
        {1, K::Tone},
        {38, K::Tone},
        {39, K::Digital},
        {121, K::Digital},
        {122, K::Tone},
        {123, K::Digital},
        {124, K::CustomTone},
        {129, K::CustomTone},
        {130, K::InvertedDigital},
        {212, K::InvertedDigital},
        {213, K::InvertedDigital},
        {214, K::CustomDigital},
        {219, K::CustomDigital},
        {220, K::Invalid},
    };
    for (const auto& [code, kind] : cases) {
        EXPECT_EQ(KindOfToneCode(code), kind) << code;
    }
}

TEST(ToneCodes, ValuesBehindTheCodes) {
    // Codes 130 to 212 lie 91 above their base. 213 breaks the pattern: 213 - 91 = 122 is a tone,
    // so it maps to 123.
    EXPECT_EQ(BaseOfInvertedCode(130), 39u);
    EXPECT_EQ(BaseOfInvertedCode(212), 121u);
    EXPECT_EQ(BaseOfInvertedCode(213), 123u);
    EXPECT_THROW(BaseOfInvertedCode(129), std::invalid_argument);
    EXPECT_THROW(BaseOfInvertedCode(214), std::invalid_argument);

    EXPECT_EQ(ToneTenthsHz(1), 670u);
    EXPECT_EQ(ToneTenthsHz(38), 2503u);
    EXPECT_EQ(ToneTenthsHz(122), 693u);
    EXPECT_THROW(ToneTenthsHz(39), std::invalid_argument);

    // The leading 0 makes these octal literals: 023 is 19, shown as 023 in the label. An inverted
    // code gives the same number as its base.
    EXPECT_EQ(DigitalCodeOctal(39), 023u);
    EXPECT_EQ(DigitalCodeOctal(123), 0645u);
    EXPECT_EQ(DigitalCodeOctal(130), 023u);
    EXPECT_EQ(DigitalCodeOctal(213), 0645u);
    EXPECT_THROW(DigitalCodeOctal(38), std::invalid_argument);
    EXPECT_THROW(DigitalCodeOctal(214), std::invalid_argument);

    EXPECT_EQ(CustomWordIndex(124), 0u);
    EXPECT_EQ(CustomWordIndex(129), 5u);
    // The second custom range continues after the six tone words: 214 - 208 = 6.
    EXPECT_EQ(CustomWordIndex(214), 6u);
    EXPECT_EQ(CustomWordIndex(219), 11u);
    EXPECT_THROW(CustomWordIndex(130), std::invalid_argument);
}

TEST(ToneCodes, TablesAscendWithoutGaps) {
    // Catches a mistyped or dropped entry of the fixed tables.
    for (uint32_t code = 2; code <= 38; ++code) {
        EXPECT_LT(ToneTenthsHz(code - 1), ToneTenthsHz(code)) << code;
    }
    for (uint32_t code = 40; code <= 121; ++code) {
        EXPECT_LT(DigitalCodeOctal(code - 1), DigitalCodeOctal(code)) << code;
    }
}

TEST(ToneCodes, LabelsOfInvertedAndCustomCodes) {
    std::array<uint16_t, kCustomToneWords> words;
    // Words left unset give an empty label, as codes 125 and 219 show.
    words.fill(kUnsetCustomWord);
    words[0] = 1234;  // TSQcode124: 123.4 Hz
    // Tone words are decimal tenths, but digital words hold an octal value: 0123 is 83 and prints
    // as 123.
    words[6] = 0123;  // TSQcode214: digital code 123
    const std::pair<uint32_t, const char*> cases[] = {
        {1, "67.0 Hz"},    {130, "CSQ 023I"}, {212, "CSQ 754I"},
        {213, "CSQ 645I"}, {124, "123.4 Hz"}, {214, "CSQ 123"},
        {125, ""},         {219, ""},         {220, ""},
    };
    // Code 220 is invalid and gives an empty label here, where StandardToneLabel throws for a code
    // outside its range.
    for (const auto& [code, label] : cases) {
        EXPECT_EQ(ToneCodeLabel(code, words), label) << code;
    }
}

}  // namespace

// The squelch code numbering of channel records, profile attributes and page lists (0-219),
// and the labels and values behind each code. Pure functions over fixed tables.
//
// Labels use the radio's own notation; pages translate the words "CSQ" and "Hz" themselves:
//   0                 "Disabled" (pages show their own text for code 0 instead)
//   1-38, 122         the tone, "67.0 Hz" ... "250.3 Hz", "69.30 Hz"
//   39-121, 123       the digital code, "CSQ 023" ... "CSQ 754", "CSQ 645"
//   130-213           the inverted digital code: its base code's label followed by "I",
//                     "CSQ 023I" ... "CSQ 754I", "CSQ 645I"
//   124-129           custom tone: the tone word in tenths of a hertz, "123.4 Hz"
//   214-219           custom digital code: the word as three (or more) octal digits, "CSQ 123"
// A custom code whose word is 0xFFFF (never set) has an empty label; so has any code above 219.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "codeplug/VirtualCP.h"

enum class ToneCodeKind {
    None,
    Tone,
    Digital,
    InvertedDigital,
    CustomTone,
    CustomDigital,
    Invalid
};

inline constexpr uint32_t kToneCodeNone = 0;
inline constexpr uint32_t kLastStandardToneCode = 123;  // end of the fixed label table
inline constexpr uint32_t kFirstCustomToneCode = 124;
inline constexpr uint32_t kFirstCustomDigitalCode = 214;
inline constexpr uint32_t kLastToneCode = 219;
inline constexpr uint16_t kUnsetCustomWord = 0xFFFF;

ToneCodeKind KindOfToneCode(uint32_t code);

// The fixed table's label of codes 0-123; throws std::out_of_range for any other code.
std::string_view StandardToneLabel(uint32_t code);

// The digital code an inverted code inverts: 130-212 give code - 91, 213 gives 123.
// Throws std::invalid_argument when code is not an inverted digital code.
uint32_t BaseOfInvertedCode(uint32_t code);

// The tone of codes 1-38 and 122 in tenths of a hertz (670 for "67.0 Hz", 693 for 69.3 Hz).
// Throws std::invalid_argument for other codes.
uint32_t ToneTenthsHz(uint32_t code);

// The digital code of codes 39-121 and 123, and of inverted codes through their base, as the
// number its octal digits spell ("CSQ 023" gives 023 octal, 19). Throws std::invalid_argument
// for other codes.
uint32_t DigitalCodeOctal(uint32_t code);

// Which custom tone word (0-11, as in VirtualCP::customTones) a custom code uses.
// Throws std::invalid_argument for codes that are not custom.
size_t CustomWordIndex(uint32_t code);

// The label of any code, custom codes labelled from their tone words (see above).
std::string ToneCodeLabel(uint32_t code, std::span<const uint16_t, kCustomToneWords> customWords);

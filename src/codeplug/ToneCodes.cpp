/*
 * Sorts squelch codes into kinds by number range and turns them into values or labels.
 * KindOfToneCode is the shared gate: the conversions for inverted, digital and custom codes check
 * it first and throw on the wrong kind, and ToneCodeLabel picks its route by it. Inverted codes
 * have no table entries of their own and go through their base code, while custom codes take their
 * value from the caller's words.
 */
#include "codeplug/ToneCodes.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace {

// The ranges adjoin without gaps from 1 to 213. The tone and digital tables below are indexed by
// code minus the first code of their range, so moving a first code shifts every value after it.
constexpr uint32_t kFirstTone = 1;
constexpr uint32_t kLastTone = 38;
constexpr uint32_t kFirstDigital = 39;
constexpr uint32_t kLastDigital = 121;
constexpr uint32_t kExtraTone = 122;
constexpr uint32_t kExtraDigital = 123;
constexpr uint32_t kLastCustomTone = 129;
constexpr uint32_t kFirstInverted = 130;
constexpr uint32_t kLastInverted = 212;
constexpr uint32_t kInvertedExtra = 213;
constexpr uint32_t kInvertedOffset = kFirstInverted - kFirstDigital;  // 91

// Codes 1-38, tenths of a hertz.
constexpr std::array<uint16_t, 38> kTones = {
    670,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000, 1035,
    1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1622,
    1679, 1738, 1799, 1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503,
};
constexpr uint16_t kExtraToneTenths = 693;

// Codes 39-121, written as octal literals so they read as the radio's code numbers.
constexpr std::array<uint16_t, 83> kDigitalCodes = {
    0023, 0025, 0026, 0031, 0032, 0043, 0047, 0051, 0054, 0065, 0071, 0072, 0073, 0074,
    0114, 0115, 0116, 0125, 0131, 0132, 0134, 0143, 0152, 0155, 0156, 0162, 0165, 0172,
    0174, 0205, 0223, 0226, 0243, 0244, 0245, 0251, 0261, 0263, 0265, 0271, 0306, 0311,
    0315, 0331, 0343, 0346, 0351, 0364, 0365, 0371, 0411, 0412, 0413, 0423, 0431, 0432,
    0445, 0464, 0465, 0466, 0503, 0506, 0516, 0532, 0546, 0565, 0606, 0612, 0624, 0627,
    0631, 0632, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754,
};
constexpr uint16_t kExtraDigitalCode = 0645;

std::string ToneLabel(uint32_t tenths) {
    // 670 gives "67.0 Hz"; quotient and remainder avoid floating point.
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " Hz";
}

std::string DigitalLabel(uint32_t octal) {
    char digits[16];
    // Pads to three octal digits, so 19 gives 023. The largest 16-bit word takes six digits and
    // fits the buffer.
    std::snprintf(digits, sizeof digits, "%03o", octal);
    return std::string("CSQ ") + digits;
}

const std::array<std::string, kLastStandardToneCode + 1>& StandardLabels() {
    // Built at the first call and kept until the program ends, which is what keeps the views
    // returned by StandardToneLabel valid.
    static const auto labels = [] {
        std::array<std::string, kLastStandardToneCode + 1> table;
        table[kToneCodeNone] = "Disabled";
        for (uint32_t code = kFirstTone; code <= kLastTone; ++code) {
            table[code] = ToneLabel(ToneTenthsHz(code));
        }
        for (uint32_t code = kFirstDigital; code <= kLastDigital; ++code) {
            table[code] = DigitalLabel(DigitalCodeOctal(code));
        }
        table[kExtraTone] = "69.30 Hz";  // the radio's table writes this one with two decimals
        table[kExtraDigital] = DigitalLabel(kExtraDigitalCode);
        return table;
    }();
    return labels;
}

// Marked noreturn so that callers can end on it without a return value.
[[noreturn]] void NotA(const char* what, uint32_t code) {
    throw std::invalid_argument("tone code " + std::to_string(code) + " is not " + what);
}

}  // namespace

// The order of the tests matters, as each upper bound relies on the smaller codes being gone: 122
// and 123 must be caught before the test against 129 would call them custom tones.
ToneCodeKind KindOfToneCode(uint32_t code) {
    if (code == kToneCodeNone) {
        return ToneCodeKind::None;
    }
    if (code <= kLastTone || code == kExtraTone) {
        return ToneCodeKind::Tone;
    }
    if (code <= kLastDigital || code == kExtraDigital) {
        return ToneCodeKind::Digital;
    }
    if (code <= kLastCustomTone) {
        return ToneCodeKind::CustomTone;
    }
    if (code <= kInvertedExtra) {
        return ToneCodeKind::InvertedDigital;
    }
    if (code <= kLastToneCode) {
        return ToneCodeKind::CustomDigital;
    }
    return ToneCodeKind::Invalid;
}

std::string_view StandardToneLabel(uint32_t code) {
    if (code > kLastStandardToneCode) {
        throw std::out_of_range("tone code " + std::to_string(code) + " has no standard label");
    }
    return StandardLabels()[code];
}

uint32_t BaseOfInvertedCode(uint32_t code) {
    if (KindOfToneCode(code) != ToneCodeKind::InvertedDigital) {
        NotA("an inverted digital code", code);
    }
    // 130 gives 39, but 213 - 91 would be 122, a tone, so the last code is mapped separately to
    // 123.
    return code == kInvertedExtra ? kExtraDigital : code - kInvertedOffset;
}

uint32_t ToneTenthsHz(uint32_t code) {
    if (code >= kFirstTone && code <= kLastTone) {
        return kTones[code - kFirstTone];
    }
    if (code == kExtraTone) {
        return kExtraToneTenths;
    }
    NotA("a standard tone", code);
}

uint32_t DigitalCodeOctal(uint32_t code) {
    switch (KindOfToneCode(code)) {
        case ToneCodeKind::Digital:
            return code == kExtraDigital ? kExtraDigitalCode : kDigitalCodes[code - kFirstDigital];
        case ToneCodeKind::InvertedDigital:
            // Goes one level deep, since the base is always a digital code.
            return DigitalCodeOctal(BaseOfInvertedCode(code));
        default:
            NotA("a standard digital code", code);
    }
}

size_t CustomWordIndex(uint32_t code) {
    switch (KindOfToneCode(code)) {
        case ToneCodeKind::CustomTone:
            return code - kFirstCustomToneCode;
        case ToneCodeKind::CustomDigital:
            // Custom digital words follow the six tone words: 129 gives 5, 214 gives 6 and 219
            // gives 11.
            return kLastCustomTone - kFirstCustomToneCode + 1 + (code - kFirstCustomDigitalCode);
        default:
            NotA("a custom code", code);
    }
}

std::string ToneCodeLabel(uint32_t code, std::span<const uint16_t, kCustomToneWords> customWords) {
    switch (KindOfToneCode(code)) {
        case ToneCodeKind::None:
        case ToneCodeKind::Tone:
        case ToneCodeKind::Digital:
            return std::string(StandardToneLabel(code));
        case ToneCodeKind::InvertedDigital:
            return std::string(StandardToneLabel(BaseOfInvertedCode(code))) + "I";
        case ToneCodeKind::CustomTone:
        case ToneCodeKind::CustomDigital: {
            // With code 124 and word 1234 the label is "123.4 Hz"; with code 214 and word 83 it is
            // "CSQ 123".
            const uint16_t word = customWords[CustomWordIndex(code)];
            if (word == kUnsetCustomWord) {
                return {};
            }
            return KindOfToneCode(code) == ToneCodeKind::CustomTone ? ToneLabel(word)
                                                                    : DigitalLabel(word);
        }
        case ToneCodeKind::Invalid:
            break;
    }
    return {};
}

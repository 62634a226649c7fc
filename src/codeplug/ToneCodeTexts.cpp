#include "codeplug/ToneCodeTexts.h"

#include <cstdio>
#include <string_view>

#include "codeplug/ToneCodes.h"
#include "core/LocalisedNumber.h"
#include "core/StringTable.h"

namespace {

constexpr uint32_t kNoCode = 435;
constexpr uint32_t kCustomTone = 471;
constexpr uint32_t kDigitalWord = 479;
constexpr uint32_t kInvertedDigital = 480;
constexpr uint32_t kHertz = 482;
constexpr uint32_t kCustomDigital = 525;
constexpr uint32_t kLastCustomTone = 129;
constexpr uint32_t kLastCustomDigital = 220;
constexpr uint32_t kInvertedTopCode = 213;

std::string Replaced(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// A label of the standard table in the language's words and decimals.
std::string StandardLabel(uint32_t code, const std::string& separator) {
    std::string label(StandardToneLabel(code));
    label = Replaced(label, ".", separator.empty() ? "." : separator);
    label = Replaced(label, "CSQ", LoadString(kDigitalWord));
    return Replaced(label, "Hz", LoadString(kHertz));
}

// The standard code an inverted code (130 and up) inverts: code - 91, code 213 inverts 123.
uint32_t InvertedBase(uint32_t code) {
    return code == kInvertedTopCode ? kLastStandardToneCode : code - 91;
}

}  // namespace

std::string ChannelCodeLabel(uint32_t code, const std::string& separator,
                             const std::function<int64_t(uint32_t code)>& customWord) {
    if (code == kToneCodeNone) {
        return LoadString(kNoCode);
    }
    const std::string number = std::to_string(code) + " - ";
    if (code <= kLastStandardToneCode) {
        return number + StandardLabel(code, separator);
    }
    if (code <= kLastCustomTone) {
        const double tenths = static_cast<double>(customWord(code));
        return number + LoadString(kCustomTone) + " (" +
               LocalisedDecimal(tenths * 0.1, 1, separator) + " " + LoadString(kHertz) + ")";
    }
    if (code >= kFirstCustomDigitalCode && code <= kLastCustomDigital) {
        char octal[32];
        std::snprintf(octal, sizeof octal, "%03llo",
                      static_cast<unsigned long long>(customWord(code)));
        return number + LoadString(kCustomDigital) + " (" + octal + ")";
    }
    return number + LoadString(kInvertedDigital) + " " + std::to_string(InvertedBase(code));
}

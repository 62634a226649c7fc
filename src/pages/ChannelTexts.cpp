#include "pages/ChannelTexts.h"

#include <cstdio>
#include <string_view>

#include "codeplug/ToneCodes.h"
#include "core/StringTable.h"
#include "pages/FrequencyTexts.h"
#include "pages/LocalisedNumber.h"

namespace {

constexpr uint32_t kNoCode = 435;
constexpr uint32_t kCustomTone = 471;
constexpr uint32_t kDigitalWord = 479;
constexpr uint32_t kInvertedDigital = 480;
constexpr uint32_t kHertz = 482;
constexpr uint32_t kCustomDigital = 525;
constexpr int kLastStandard = 123;
constexpr int kFirstCustomTone = 124;
constexpr int kLastCustomTone = 129;
constexpr int kFirstCustomDigital = 214;
constexpr int kLastCustomDigital = 220;
constexpr int kInvertedTopCode = 213;

std::string Replaced(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// A label of the standard table in the language's words and decimals.
std::string StandardLabel(int code, const std::string& separator) {
    std::string label(StandardToneLabel(static_cast<uint32_t>(code)));
    label = Replaced(label, ".", separator.empty() ? "." : separator);
    label = Replaced(label, "CSQ", LoadString(kDigitalWord));
    return Replaced(label, "Hz", LoadString(kHertz));
}

}  // namespace

std::string ChannelFrequencyText(int index, int64_t hertz, const std::string& separator) {
    return std::to_string(index + 1) + " - " + MegahertzText(hertz, separator);
}

int InvertedCodeBase(int code) {
    return code == kInvertedTopCode ? kLastStandard : code - 91;
}

std::string ChannelCodeText(int code, const std::string& separator,
                            const std::function<int64_t(int code)>& customWord) {
    const std::string number = std::to_string(code) + " - ";
    if (code <= 0) {
        return LoadString(kNoCode);
    }
    if (code <= kLastStandard) {
        return number + StandardLabel(code, separator);
    }
    if (code <= kLastCustomTone) {
        const double tenths = static_cast<double>(customWord(code));
        return number + LoadString(kCustomTone) + " (" +
               LocalisedDecimal(tenths * 0.1, 1, separator) + " " + LoadString(kHertz) + ")";
    }
    if (code >= kFirstCustomDigital && code <= kLastCustomDigital) {
        char octal[32];
        std::snprintf(octal, sizeof octal, "%03llo",
                      static_cast<unsigned long long>(customWord(code)));
        return number + LoadString(kCustomDigital) + " (" + octal + ")";
    }
    return number + LoadString(kInvertedDigital) + " " + std::to_string(InvertedCodeBase(code));
}

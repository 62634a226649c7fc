#include "reports/ReportCodeTexts.h"

#include <cstdio>
#include <cstdlib>

#include "codeplug/ToneCodes.h"
#include "core/StringTable.h"
#include "reports/ReportTexts.h"

namespace {

constexpr uint32_t kNoCode = 435;
constexpr uint32_t kCustomizedTsq = 471;
constexpr uint32_t kCsq = 479;
constexpr uint32_t kInvertedCsq = 480;
constexpr uint32_t kHz = 482;
constexpr uint32_t kCustomizedCsq = 525;

long WordOf(uint32_t code, const std::function<std::string(const std::string&)>& settingValue) {
    const std::string text = settingValue("TSQcode" + std::to_string(code));
    return std::strtol(text.c_str(), nullptr, 10);
}

}  // namespace

std::string ChannelCodeText(uint32_t code, const std::string& decimalSeparator,
                            const std::function<std::string(const std::string&)>& settingValue) {
    const std::string number = std::to_string(code);
    if (code == 0) {
        return LoadString(kNoCode);
    }
    if (code <= kLastStandardToneCode) {
        std::string label(StandardToneLabel(code));
        ReplaceAll(label, ".", decimalSeparator);
        ReplaceAll(label, "CSQ", LoadString(kCsq));
        ReplaceAll(label, "Hz", LoadString(kHz));
        return number + " - " + label;
    }
    if (code < 130) {
        char tone[32];
        std::snprintf(tone, sizeof tone, "%.1f ",
                      static_cast<double>(WordOf(code, settingValue)) * 0.1);
        std::string value = tone;
        ReplaceAll(value, ".", decimalSeparator);
        return number + " - " + LoadString(kCustomizedTsq) + " (" + value + LoadString(kHz) + ")";
    }
    if (code >= 214 && code <= 220) {
        char octal[32];
        std::snprintf(octal, sizeof octal, "%03lo",
                      static_cast<unsigned long>(WordOf(code, settingValue)));
        return number + " - " + LoadString(kCustomizedCsq) + " (" + octal + ")";
    }
    const uint32_t base = code == 213 ? 123 : code - 91;
    return number + " - " + LoadString(kInvertedCsq) + " " + std::to_string(base);
}

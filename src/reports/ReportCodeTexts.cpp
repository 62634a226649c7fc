/*
 * Labels a squelch code through ChannelCodeLabel, which fetches custom words by callback.
 */
#include "reports/ReportCodeTexts.h"

#include <cstdlib>

#include "codeplug/ToneCodeTexts.h"

std::string ChannelCodeText(uint32_t code, const std::string& decimalSeparator,
                            const std::function<std::string(const std::string&)>& settingValue) {
    const auto customWord = [&settingValue](uint32_t custom) -> int64_t {
        const std::string text = settingValue("TSQcode" + std::to_string(custom));
        // Text that is empty or no number gives 0, so a missing word counts as 0.
        return std::strtol(text.c_str(), nullptr, 10);
    };
    return ChannelCodeLabel(code, decimalSeparator, customWord);
}

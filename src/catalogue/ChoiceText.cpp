/*
 * Builds the readable text of a list choice from its string number. Four bandwidth strings take a
 * second loaded string, the width, in place of their %s; other texts come back as loaded.
 */
#include "catalogue/ChoiceText.h"

#include "core/StringTable.h"

namespace {

constexpr uint32_t kTwelveAndAHalf = 189;
constexpr uint32_t kTwentyFive = 190;

// The bandwidth texts with a %s and the width each stands for; 0 for every other text.
uint32_t BandwidthArgument(uint32_t text) {
    switch (text) {
        case 386:
        case 289:
            return kTwelveAndAHalf;
        case 387:
        case 290:
            return kTwentyFive;
        default:
            return 0;
    }
}

}  // namespace

std::string ChoiceText(const SChoice& choice, const std::string& decimalSeparator) {
    std::string text = LoadString(choice.text);
    if (const uint32_t argument = BandwidthArgument(choice.text); argument != 0) {
        std::string width = LoadString(argument);
        // An empty separator keeps the dot; "," turns "12.5" into "12,5", and a width without a
        // dot stays as it is.
        if (const size_t point = width.find('.'); point != std::string::npos) {
            width.replace(point, 1, decimalSeparator.empty() ? "." : decimalSeparator);
        }
        if (const size_t at = text.find("%s"); at != std::string::npos) {
            text.replace(at, 2, width);
        }
    }
    return text;
}

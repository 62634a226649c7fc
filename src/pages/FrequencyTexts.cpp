/*
 * Converts between the numbers stored for a frequency entry and the texts shown for them. Hertz
 * become megahertz text and typed megahertz become hertz again, and other fields take the text of
 * their matching choice. The way back uses integers throughout, so no rounding enters a typed
 * frequency.
 */
#include "pages/FrequencyTexts.h"

#include <cctype>

#include "catalogue/ChoiceText.h"
#include "core/LocalisedNumber.h"
#include "core/StringTable.h"

namespace {

std::string Trimmed(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    // The cast matters because isspace is undefined for negative char values, which bytes beyond
    // ASCII can be.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) {
        --end;
    }
    return text.substr(begin, end - begin);
}

}  // namespace

std::string FrequencyValueText(const SSetting& setting, int64_t value,
                               const std::string& separator) {
    for (const SChoice& choice : setting.choices) {
        if (choice.value == value) {
            return ChoiceText(choice, separator);
        }
    }
    return LoadString(kMsgValueNotAvailable);
}

std::string MegahertzText(int64_t hertz, const std::string& separator) {
    return LocalisedDecimal(static_cast<double>(hertz) * 0.000001, 6, separator);
}

std::optional<uint32_t> ParseMegahertz(const std::string& text, const std::string& separator) {
    const std::string number = DelocalisedDecimal(Trimmed(text), separator);
    uint64_t whole = 0;
    uint64_t fraction = 0;
    int decimals = -1;  // -1: no point yet
    int digits = 0;
    for (const char c : number) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return std::nullopt;
        }
        ++digits;
        if (decimals < 0) {
            whole = whole * 10 + static_cast<uint64_t>(c - '0');
            if (whole > 4294) {
                return std::nullopt;  // beyond what 32 bits of hertz hold
            }
        } else if (++decimals > 6) {
            return std::nullopt;
        } else {
            fraction = fraction * 10 + static_cast<uint64_t>(c - '0');
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // Pads the decimals to six places, making the fraction a count of hertz. For "151,82" the
    // fraction 82 with two decimals grows to 820000, and the result is 151820000.
    for (int d = decimals < 0 ? 0 : decimals; d < 6; ++d) {
        fraction *= 10;
    }
    const uint64_t hertz = whole * 1000000 + fraction;
    // The check on the whole part lets 4294 through with any decimals, so the exact bound is
    // tested here: 4294.967295 is the highest frequency accepted.
    if (hertz > UINT32_MAX) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(hertz);
}

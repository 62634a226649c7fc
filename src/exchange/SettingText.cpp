/*
 * Turns a profile's stored attribute strings into the text a person reads, and turns megahertz and
 * tone code texts back into numbers. StoredText and StoredNumber are the base reads for the other
 * functions. ValueText parses the stored string once, picks a form by the setting's kind, page and
 * choice source, and falls back to the stored string where no text fits. ToneCodeText and
 * ParseToneCodeText build labels from the same custom words of the profile root, so both agree on
 * a code's label. Nothing is kept between calls.
 */
#include "exchange/SettingText.h"

#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "catalogue/ChoiceText.h"
#include "codeplug/ToneCodes.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "core/XmlString.h"
#include "exchange/ExchangeIds.h"

namespace {

// Strips blanks and tabs only; a line break at either end stays. A text of nothing else must leave
// early, as substr throws when its start is npos.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::array<uint16_t, kCustomToneWords> CustomWords(const CDataItem& root) {
    std::array<uint16_t, kCustomToneWords> words{};
    words.fill(kUnsetCustomWord);
    const CDataItem setting = root.Child("setting");
    // Slots 0 to 5 read the attributes numbered from kFirstCustomToneCode, slot 6 and up those
    // from kFirstCustomDigitalCode. A slot whose attribute is missing or no number keeps
    // kUnsetCustomWord.
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string name =
            "TSQcode" +
            std::to_string(i < 6 ? kFirstCustomToneCode + i : kFirstCustomDigitalCode + (i - 6));
        if (const std::optional<int64_t> word = StoredNumber(setting, name.c_str())) {
            words[i] = static_cast<uint16_t>(*word);
        }
    }
    return words;
}

}  // namespace

std::optional<std::string> StoredText(const CDataItem& element, const char* attribute) {
    // Tells a missing attribute from an empty one: the first gives nothing, the second an empty
    // string.
    if (element.IsNull() || !xmlHasProp(element.Node(), AsXmlChar(attribute))) {
        return std::nullopt;
    }
    return TakeXmlString(xmlGetNoNsProp(element.Node(), AsXmlChar(attribute)));
}

std::optional<int64_t> StoredNumber(const CDataItem& element, const char* attribute) {
    const std::optional<std::string> text = StoredText(element, attribute);
    if (!text) {
        return std::nullopt;
    }
    int64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, error] = std::from_chars(text->data(), end, value);
    // from_chars stops at the first character that does not fit, so the text counts as a number
    // only when all of it was used: "12a", "", " 12" and a value beyond 64 bits all give nothing.
    if (error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::string SettingLabel(const SSetting& setting) {
    if (setting.labelText == 0) {
        return setting.attribute != nullptr ? setting.attribute : "";
    }
    std::string label;
    for (char c : LoadString(setting.labelText)) {
        if (c != '&') {
            label += c;
        }
    }
    // Trimmed on both sides of the colon step, so that "Name : " loses the last blank, then the
    // colon, then the blank before it.
    label = Trimmed(label);
    while (!label.empty() && label.back() == ':') {
        label.pop_back();
    }
    label = Trimmed(label);
    // The channel page shows its receive and transmit settings under the same labels, in two
    // columns titled "Receive" and "Transmit"; the column's title tells them apart here.
    constexpr uint32_t kReceiveColumn = 232;
    constexpr uint32_t kTransmitColumn = 236;
    const std::string_view attribute = setting.attribute != nullptr ? setting.attribute : "";
    if (std::string_view(setting.page) == "Channel" &&
        (attribute.starts_with("rx_") || attribute.starts_with("tx_"))) {
        return LoadString(attribute.starts_with("rx_") ? kReceiveColumn : kTransmitColumn) + " " +
               label;
    }
    return label;
}

std::optional<uint32_t> ParseMegahertzText(const std::string& input) {
    const std::string text = Trimmed(input);
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const auto digitsOnly = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    // An empty whole part is refused (".5"), but an empty fraction passes, since all_of over no
    // characters is true. More than six decimals are refused, not rounded; the padding below
    // relies on that, as 6 minus a larger size would wrap.
    if (whole.empty() || whole.size() > 4 || fraction.size() > 6 || !digitsOnly(whole) ||
        !digitsOnly(fraction)) {
        return std::nullopt;
    }
    // Padding makes the fraction count in hertz: "151.88" leaves "88", which becomes "880000", so
    // the result is 151 * 1000000 + 880000 = 151880000.
    fraction.append(6 - fraction.size(), '0');
    return static_cast<uint32_t>(std::stoul(whole) * 1000000UL + std::stoul(fraction));
}

std::string ToneCodeText(const CDataItem& root, int64_t code) {
    // Tested before the cast, because a negative or very large code would wrap into another one.
    if (code < 0 || code > kLastToneCode) {
        return std::to_string(code);
    }
    const std::string label = ToneCodeLabel(static_cast<uint32_t>(code), CustomWords(root));
    return label.empty() ? std::to_string(code) : label;
}

std::optional<int64_t> ParseToneCodeText(const CDataItem& root, const std::string& input) {
    const std::string text = Lower(Trimmed(input));
    // The profile's maxCodes can lower the search limit but not raise it above kLastToneCode,
    // which also stands in when the attribute is missing.
    const int64_t maxCodes = std::min<int64_t>(
        StoredNumber(root.Child("limit"), "maxCodes").value_or(kLastToneCode), kLastToneCode);
    const std::array<uint16_t, kCustomToneWords> words = CustomWords(root);
    // Labels go before plain numbers, so a text that could be either is taken as the label; where
    // codes share a label the lowest wins.
    for (int64_t code = 0; code <= maxCodes; ++code) {
        const std::string label = ToneCodeLabel(static_cast<uint32_t>(code), words);
        if (!label.empty() && Lower(label) == text) {
            return code;
        }
    }
    int64_t value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reads back what ToneCodeText writes for a code without a label: its plain number.
    if (!text.empty() && error == std::errc() && ptr == text.data() + text.size() && value >= 0 &&
        value <= maxCodes) {
        return value;
    }
    return std::nullopt;
}

std::optional<int64_t> RowFrequency(const CDataItem& root, int64_t row) {
    const CDataItem table = root.Child("frequencies");
    if (row < 0 || row >= table.GetChildCount()) {
        return std::nullopt;
    }
    return StoredNumber(table.Child(static_cast<int>(row)), "freq");
}

std::string ValueText(const SSetting& setting, const CDataItem& root, const std::string& stored,
                      bool withUnit) {
    int64_t value = 0;
    const auto [ptr, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    const bool numeric =
        !stored.empty() && error == std::errc() && ptr == stored.data() + stored.size();
    // A text setting stays as stored even when it looks like a number, so a name "007" keeps its
    // zeros.
    if (setting.kind == ESettingKind::Text || !numeric) {
        return stored;
    }
    if (setting.element == ESettingElement::Frequency &&
        std::string_view(setting.attribute) == "freq") {
        return withUnit ? FormatMessage(kValueMegahertz, {MegahertzText(value)})
                        : MegahertzText(value);
    }
    // The custom tone words in hertz with one decimal, the custom digital codes in octal, as
    // their pages show them.
    if (setting.kind == ESettingKind::Number && std::string_view(setting.page) == "CustomizedTSQ" &&
        value >= 0) {
        // The word counts tenths: 670 gives 67 and 0, so "67.0".
        return std::to_string(value / 10) + "." + std::to_string(value % 10);
    }
    if (setting.kind == ESettingKind::Number && std::string_view(setting.page) == "CustomizedCSQ" &&
        value >= 0) {
        char octal[24];
        // At least three octal digits: 19 is 23 in octal and shows as "023". A 64-bit value needs
        // at most 22 digits, so the buffer holds it with its end mark.
        std::snprintf(octal, sizeof octal, "%03llo", static_cast<unsigned long long>(value));
        return octal;
    }
    if (setting.kind == ESettingKind::Check) {
        return LoadString(value != 0 ? kValueOn : kValueOff);
    }
    // Rows and tone codes are looked up in the profile; only Fixed goes on to the choice list
    // below.
    switch (setting.source) {
        case EChoiceSource::FrequencyRows: {
            const std::optional<int64_t> hertz = RowFrequency(root, value);
            if (!hertz) {
                return stored;
            }
            return withUnit ? FormatMessage(kValueMegahertz, {MegahertzText(*hertz)})
                            : MegahertzText(*hertz);
        }
        case EChoiceSource::ToneCodes:
            return ToneCodeText(root, value);
        case EChoiceSource::Fixed:
            break;
        default:
            return stored;
    }
    // A text only where one position alone holds the value (the back light's "on" is shared).
    const SChoice* only = nullptr;
    int holders = 0;
    for (const SChoice& choice : setting.choices) {
        if (choice.value == value) {
            only = &choice;
            ++holders;
        }
    }
    // The count is tested first because only is still null when no choice matched.
    if (holders != 1 || only->text == 0) {
        return stored;
    }
    return ChoiceText(*only, ".");
}

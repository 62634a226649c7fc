/*
 * Turns channels of a profile into table rows and reads table cells back into storable values.
 * ChannelColumns picks the columns from the setting catalogue, and both ChannelRecords and
 * ColumnOfHeader go through it, so a written header can be found again on reading. ChannelRecords
 * fills the cells through ValueText, and CellValue takes such texts back along with some plainer
 * spellings. Nothing here changes the profile: CellValue returns a value and leaves storing it to
 * its caller.
 */
#include "exchange/ChannelTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "core/StringTable.h"
#include "exchange/CsvText.h"
#include "exchange/ExchangeIds.h"
#include "exchange/SettingText.h"

namespace {

// Drops whitespace anywhere in the text, not just at its ends, and lowers the case, so " Tx Power"
// and "txpower" compare equal. The bytes are taken as unsigned because isspace and tolower must
// not be given a negative char.
std::string Folded(const std::string& text) {
    std::string folded;
    for (unsigned char c : text) {
        if (!std::isspace(c)) {
            folded += static_cast<char>(std::tolower(c));
        }
    }
    return folded;
}

std::optional<int64_t> Integer(const std::string& text) {
    int64_t value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole text: "12a", an empty text and one that overflows int64_t
    // give nothing.
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<const SSetting*> ChannelColumns() {
    std::vector<const SSetting*> columns;
    std::set<std::string> seen;
    for (const SSetting& setting : SettingCatalogue()) {
        // The first catalogue row of an attribute supplies the column; a later row with the same
        // attribute is passed over, because insert then reports false.
        if (setting.element == ESettingElement::Channel && setting.attribute != nullptr &&
            seen.insert(setting.attribute).second) {
            columns.push_back(&setting);
        }
    }
    return columns;
}

std::string ChannelNumberHeader() {
    return LoadString(kCsvChannelColumn);
}

std::string ColumnHeader(const SSetting& setting) {
    return setting.attribute;
}

const SSetting* ColumnOfHeader(const std::string& header) {
    const std::string wanted = Folded(header);
    for (const SSetting* setting : ChannelColumns()) {
        if (Folded(setting->attribute) == wanted ||
            (setting->labelText != 0 && Folded(SettingLabel(*setting)) == wanted)) {
            return setting;
        }
    }
    return nullptr;
}

int UsedChannelsOf(const CDataItem& root) {
    const int records = root.Child("channels").GetChildCount();
    // A stored count is held between 0 and the records present: 20 with 16 records gives 16, and
    // -1 gives 0. Without a stored count the number of records is used.
    return static_cast<int>(std::clamp<int64_t>(
        StoredNumber(root.Child("setting"), "numberChannels").value_or(records), 0, records));
}

std::vector<std::vector<std::string>> ChannelRecords(const CDataItem& root,
                                                     const std::vector<int>& indexes) {
    const std::vector<const SSetting*> columns = ChannelColumns();
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> header{ChannelNumberHeader()};
    for (const SSetting* setting : columns) {
        header.push_back(ColumnHeader(*setting));
    }
    records.push_back(std::move(header));
    const CDataItem channels = root.Child("channels");
    for (int index : indexes) {
        const CDataItem channel = channels.Child(index);
        if (channel.IsNull()) {
            continue;
        }
        std::vector<std::string> record{std::to_string(index + 1)};
        for (const SSetting* setting : columns) {
            const std::optional<std::string> stored = StoredText(channel, setting->attribute);
            // A missing attribute still gets an empty cell, which keeps the later cells under
            // their own headers.
            record.push_back(stored ? ValueText(*setting, root, *stored, false) : "");
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::string ChannelsCsv(const CDataItem& root, const std::vector<int>& indexes) {
    return WriteCsv(ChannelRecords(root, indexes));
}

std::string ChannelsCsv(const CDataItem& root) {
    std::vector<int> all(static_cast<size_t>(UsedChannelsOf(root)));
    for (size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<int>(i);
    }
    return ChannelsCsv(root, all);
}

std::optional<std::string> CellValue(const SSetting& setting, const CDataItem& root,
                                     const std::string& text) {
    const std::string folded = Folded(text);
    switch (setting.kind) {
        case ESettingKind::Text:
            // Free text goes back as typed; the folded form would lose its blanks and capitals.
            return text;
        case ESettingKind::Check:
            if (folded == "1" || folded == "yes" || folded == "true" ||
                folded == Folded(LoadString(kValueOn))) {
                return "1";
            }
            if (folded == "0" || folded == "no" || folded == "false" ||
                folded == Folded(LoadString(kValueOff))) {
                return "0";
            }
            return std::nullopt;
        case ESettingKind::Number:
            if (const std::optional<int64_t> value = Integer(folded)) {
                // Writing the parsed number anew normalises it, so "007" becomes "7". Its range is
                // not checked here.
                return std::to_string(*value);
            }
            return std::nullopt;
        case ESettingKind::Action:
            return std::nullopt;
        case ESettingKind::List:
            break;
    }
    if (setting.source == EChoiceSource::FrequencyRows) {
        if (const std::optional<uint32_t> hertz = ParseMegahertzText(text)) {
            return std::to_string(*hertz);
        }
        return std::nullopt;
    }
    if (setting.source == EChoiceSource::ToneCodes) {
        if (const std::optional<int64_t> code = ParseToneCodeText(root, text)) {
            return std::to_string(*code);
        }
        return std::nullopt;
    }
    for (const SChoice& choice : setting.choices) {
        const std::string number = std::to_string(choice.value);
        // The cell may hold the stored number or the label ValueText gives it; either way the
        // number is returned.
        if (folded == number ||
            (choice.text != 0 && folded == Folded(ValueText(setting, root, number, false)))) {
            return number;
        }
    }
    // A list that is not fixed may hold numbers beyond its listed choices, so a whole number
    // passes here; a fixed list accepts its choices and nothing else.
    if (setting.source != EChoiceSource::Fixed) {
        if (const std::optional<int64_t> value = Integer(folded)) {
            return std::to_string(*value);
        }
    }
    return std::nullopt;
}

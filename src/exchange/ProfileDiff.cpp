/*
 * Compares two profiles and describes what differs as a flat list of entries with readable values.
 * CComparison goes through the settings, then the channels, then the frequency table, and appends
 * to one shared list, so the entries come in that order. In each part the catalogue's attributes
 * are compared first with their labels and value texts, and CompareOthers then picks up the
 * attributes the catalogue did not cover, using their raw names and values. The set of known
 * attributes links the two steps and must be filled before the second. DifferenceLine turns a
 * finished entry into one line of text.
 */
#include "exchange/ProfileDiff.h"

#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <string_view>

#include "catalogue/SettingCatalogue.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "exchange/ChannelTable.h"
#include "exchange/ExchangeIds.h"
#include "exchange/SettingText.h"

namespace {

using EKind = SProfileDifference::EKind;

// Pages without a place name of their own fall under the general settings, so a new catalogue page
// appears there until it gets a branch here.
uint32_t PlaceOfPage(std::string_view page) {
    if (page == "AudioSettings") {
        return kDiffAudioSettings;
    }
    if (page == "Buttons") {
        return kDiffButtons;
    }
    if (page == "CustomizedTSQ") {
        return kDiffCustomTones;
    }
    if (page == "CustomizedCSQ") {
        return kDiffCustomDigitalCodes;
    }
    return kDiffGeneralSettings;
}

// Reads libxml's attribute list directly, in document order. The element must have a node, because
// Node() is dereferenced without a check.
std::vector<std::string> AttributeNames(const CDataItem& element) {
    std::vector<std::string> names;
    for (xmlAttrPtr a = element.Node()->properties; a != nullptr; a = a->next) {
        names.emplace_back(reinterpret_cast<const char*>(a->name));
    }
    return names;
}

// The name is looked up in the given root, so the caller's choice of profile decides which name is
// shown. Index 0 reads as channel 1, and a channel without a name gets an empty one.
std::string ChannelPlace(const CDataItem& root, int index) {
    const CDataItem channel = root.Child("channels").Child(index);
    return FormatMessage(kDiffChannel,
                         {std::to_string(index + 1), StoredText(channel, "name").value_or("")});
}

// The stored value is a 0-based channel index, so "3" is shown as channel 4 with its name in that
// same profile. Text that is no number, or an index past the channel records, is shown as stored.
std::string PresetValueText(const CDataItem& root, const std::string& stored) {
    int64_t index = -1;
    const auto [ptr, error] = std::from_chars(stored.data(), stored.data() + stored.size(), index);
    if (error != std::errc() || ptr != stored.data() + stored.size() || index < 0 ||
        index >= root.Child("channels").GetChildCount()) {
        return stored;
    }
    return ChannelPlace(root, static_cast<int>(index));
}

// A stored number as it stands, nothing when it is none.
std::optional<int64_t> StoredNumber(const std::string& stored) {
    // A number followed by other text, or one that overflows, counts as none. Negative numbers do
    // pass, so callers that need a range check it themselves.
    int64_t value = 0;
    const auto [ptr, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    if (stored.empty() || error != std::errc() || ptr != stored.data() + stored.size()) {
        return std::nullopt;
    }
    return value;
}

// A call tone as the buttons page lists it: "OFF", "Call Tone 2".
std::string CallToneText(const std::string& stored) {
    const std::optional<int64_t> tone = StoredNumber(stored);
    if (!tone || *tone < 0) {
        return stored;
    }
    return *tone == 0 ? LoadString(kCallToneOff)
                      : LoadString(kCallToneEntry) + " " + std::to_string(*tone);
}

// Holds the feature-name function by reference, so that function must outlive the object. One
// object serves one comparison, as Run moves the collected list out.
class CComparison {
  public:
    CComparison(const CDataItem& before, const CDataItem& after,
                const ButtonFeatureName& featureName)
        : m_before(before), m_after(after), m_featureName(featureName) {}

    std::vector<SProfileDifference> Run() {
        CompareSettings();
        CompareChannels();
        CompareFrequencies();
        return std::move(m_differences);
    }

  private:
    // One attribute of the elements a and b (either may lack it).
    void CompareAttribute(const std::string& place, const SSetting* setting, const char* attribute,
                          const CDataItem& a, const CDataItem& b) {
        // A missing attribute and an empty one differ: the first is nullopt, the second an empty
        // string, so a change between them is reported.
        const std::optional<std::string> x = StoredText(a, attribute);
        const std::optional<std::string> y = StoredText(b, attribute);
        // Each side is rendered against its own profile, because channel names and frequencies
        // behind a stored number can differ between the two. The sources with special texts are
        // tried before the setting's kind and the general ValueText.
        const auto text = [&](const CDataItem& root, const std::optional<std::string>& stored) {
            if (!stored) {
                return LoadString(kValueMissing);
            }
            if (setting == nullptr) {
                return *stored;
            }
            if (setting->source == EChoiceSource::Channels) {
                return PresetValueText(root, *stored);
            }
            if (setting->source == EChoiceSource::CallTones) {
                return CallToneText(*stored);
            }
            // The function may be empty or know no name for a code; the stored code is then shown
            // instead. The range is checked first so that the cast to int cannot change the value.
            if (setting->source == EChoiceSource::ButtonFunctions && m_featureName) {
                const std::optional<int64_t> code = StoredNumber(*stored);
                if (code && *code >= 0 && *code <= std::numeric_limits<int>::max()) {
                    if (std::optional<std::string> name =
                            m_featureName(root, static_cast<int>(*code))) {
                        return *name;
                    }
                }
                return *stored;
            }
            if (setting->kind == ESettingKind::Text) {
                return "\"" + *stored + "\"";  // so that an empty text shows
            }
            return ValueText(*setting, root, *stored, true);
        };
        const std::string before = text(m_before, x);
        const std::string after = text(m_after, y);
        // A frequency row is compared by its frequency, not by its number.
        const bool same = setting != nullptr && setting->source == EChoiceSource::FrequencyRows
                              ? before == after
                              : x == y;
        if (!same) {
            m_differences.push_back({EKind::Changed, place,
                                     setting != nullptr ? SettingLabel(*setting) : attribute,
                                     attribute, before, after});
        }
    }

    // The attributes of a and b that no catalogue row of the element speaks of.
    void CompareOthers(const std::string& place, const CDataItem& a, const CDataItem& b,
                       const std::set<std::string>& known) {
        // Builds the union of both name lists, those of a first and then the ones just b has, so
        // an attribute that was added or dropped is compared once.
        std::vector<std::string> names = AttributeNames(a);
        for (const std::string& name : AttributeNames(b)) {
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        }
        for (const std::string& name : names) {
            if (known.count(name) == 0) {
                CompareAttribute(place, nullptr, name.c_str(), a, b);
            }
        }
    }

    void CompareSettings() {
        const CDataItem settingA = m_before.Child("setting"), settingB = m_after.Child("setting");
        const CDataItem limitA = m_before.Child("limit"), limitB = m_after.Child("limit");
        // numberChannels starts out as known, which keeps it from being listed as an attribute. A
        // changed channel count shows through the added and removed channels of CompareChannels
        // instead.
        std::set<std::string> knownSetting{"numberChannels"}, knownLimit;
        for (const SSetting& setting : SettingCatalogue()) {
            if (setting.attribute == nullptr) {
                continue;
            }
            const std::string place = LoadString(PlaceOfPage(setting.page));
            // insert is true the first time an attribute turns up, so a setting with several
            // catalogue rows is compared once, under the page of its first row.
            if (setting.element == ESettingElement::Setting &&
                knownSetting.insert(setting.attribute).second) {
                CompareAttribute(place, &setting, setting.attribute, settingA, settingB);
            } else if (setting.element == ESettingElement::Limit &&
                       knownLimit.insert(setting.attribute).second) {
                CompareAttribute(place, &setting, setting.attribute, limitA, limitB);
            } else if (setting.element == ESettingElement::Preset) {
                // Presets are children of the setting element, found by position. Their attributes
                // stay out of the known sets, which hold attributes of the setting and limit
                // elements themselves.
                const CDataItem a = settingA.Child(setting.elementIndex);
                const CDataItem b = settingB.Child(setting.elementIndex);
                const std::string presetPlace =
                    place + " (" +
                    FormatMessage(kDiffPresetChannel, {std::to_string(setting.elementIndex + 1)}) +
                    ")";
                // Values are compared when both profiles hold the preset element.
                if (!a.IsNull() && !b.IsNull()) {
                    CompareAttribute(presetPlace, &setting, setting.attribute, a, b);
                }
            }
        }
        // Runs after the loop because knownSetting and knownLimit are complete just then; earlier,
        // catalogue settings would be listed a second time under their raw names.
        CompareOthers(LoadString(kDiffGeneralSettings), settingA, settingB, knownSetting);
        const std::string radio = LoadString(kDiffRadioInformation);
        CompareOthers(radio, limitA, limitB, knownLimit);
        // The empty set means that every attribute of this element is compared by its raw name and
        // value.
        CompareOthers(radio, m_before.Child("factory_setting"), m_after.Child("factory_setting"),
                      {});
    }

    // Channels are matched by position, not by name, so one inserted at the front makes the
    // following positions differ as well. With 3 used channels before and 5 after, positions 1 to
    // 3 are compared and channels 4 and 5 are added.
    void CompareChannels() {
        const int usedA = UsedChannelsOf(m_before), usedB = UsedChannelsOf(m_after);
        for (int i = 0; i < std::max(usedA, usedB); ++i) {
            if (i >= usedA) {
                m_differences.push_back({EKind::Added, ChannelPlace(m_after, i), "", "", "", ""});
                continue;
            }
            // The place carries the name from the earlier profile, so a renamed channel is listed
            // under its old name.
            const std::string place = ChannelPlace(m_before, i);
            if (i >= usedB) {
                m_differences.push_back({EKind::Removed, place, "", "", "", ""});
                continue;
            }
            const CDataItem a = m_before.Child("channels").Child(i);
            const CDataItem b = m_after.Child("channels").Child(i);
            // A fresh set for each channel, since the same attributes have to be compared again on
            // the next one.
            std::set<std::string> known;
            for (const SSetting& setting : SettingCatalogue()) {
                if (setting.element == ESettingElement::Channel && setting.attribute != nullptr &&
                    known.insert(setting.attribute).second) {
                    CompareAttribute(place, &setting, setting.attribute, a, b);
                }
            }
            CompareOthers(place, a, b, known);
        }
    }

    // Rows are matched by position. With 10 rows before and 12 after, entries 11 and 12 are
    // reported as added, each with its frequency.
    void CompareFrequencies() {
        const CDataItem tableA = m_before.Child("frequencies");
        const CDataItem tableB = m_after.Child("frequencies");
        const int rowsA = tableA.GetChildCount(), rowsB = tableB.GetChildCount();
        for (int i = 0; i < std::max(rowsA, rowsB); ++i) {
            const std::string place = FormatMessage(kDiffFrequencyEntry, {std::to_string(i + 1)});
            // A row whose frequency cannot be read is shown as 0 rather than left out.
            const auto frequency = [](const CDataItem& root, int row) {
                return FormatMessage(kValueMegahertz,
                                     {MegahertzText(RowFrequency(root, row).value_or(0))});
            };
            if (i >= rowsA) {
                m_differences.push_back({EKind::Added, place, "", "", "", frequency(m_after, i)});
                continue;
            }
            if (i >= rowsB) {
                m_differences.push_back(
                    {EKind::Removed, place, "", "", frequency(m_before, i), ""});
                continue;
            }
            std::set<std::string> known;
            for (const SSetting& setting : SettingCatalogue()) {
                if (setting.element == ESettingElement::Frequency &&
                    known.insert(setting.attribute).second) {
                    CompareAttribute(place, &setting, setting.attribute, tableA.Child(i),
                                     tableB.Child(i));
                }
            }
            CompareOthers(place, tableA.Child(i), tableB.Child(i), known);
        }
    }

    CDataItem m_before;
    CDataItem m_after;
    const ButtonFeatureName& m_featureName;
    std::vector<SProfileDifference> m_differences;
};

}  // namespace

// The comparison object lives for this call alone, so featureName needs to stay valid no longer
// than that.
std::vector<SProfileDifference> CompareProfiles(const CDataItem& before, const CDataItem& after,
                                                const ButtonFeatureName& featureName) {
    return CComparison(before, after, featureName).Run();
}

// Added and removed entries carry a value when they stand for a frequency row, and it is put after
// the sentence. For channels that field is empty and nothing follows, not even a blank.
std::string DifferenceLine(const SProfileDifference& difference) {
    switch (difference.kind) {
        case EKind::Added:
            return FormatMessage(kDiffAddedLine, {difference.place}) +
                   (difference.after.empty() ? "" : " " + difference.after);
        case EKind::Removed:
            return FormatMessage(kDiffRemovedLine, {difference.place}) +
                   (difference.before.empty() ? "" : " " + difference.before);
        case EKind::Changed:
            break;
    }
    // The order of the arguments has to match the placeholders of the string: place, setting, old
    // value, new value.
    return FormatMessage(kDiffChangedLine, {difference.place, difference.setting, difference.before,
                                            difference.after});
}

// These words are fixed in the code and do not come from the string table, unlike the text of
// DifferenceLine. The pointers are to string literals and stay valid.
const char* DifferenceKindName(SProfileDifference::EKind kind) {
    switch (kind) {
        case EKind::Added:
            return "added";
        case EKind::Removed:
            return "removed";
        case EKind::Changed:
            break;
    }
    return "changed";
}

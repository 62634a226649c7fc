/*
 * Reads a region's button features from the button-list document and filters them by a model's
 * limits. ReadButtonFeatures fills the lists once without filtering; ButtonChoices then builds
 * what one button offers by passing them through OfferedFeatures, which asks the caller's
 * limitValue about each dependency. FeatureOfCode searches the unfiltered lists, so it also finds
 * a code that the limits would not offer.
 */
#include "settings/ButtonFeatures.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::vector<SButtonFeature> ReadEntries(const CXmlDocument& document, const std::string& region,
                                        const char* group) {
    std::vector<SButtonFeature> entries;
    for (const CXmlNode& node :
         document.SelectNodes("//dfns:" + region + "/dfns:" + group + "/dfns:*")) {
        SButtonFeature entry;
        entry.name = node.GetAttribute("Name");
        // atoi gives 0 for text that is not a number, and IsOffered refuses an entry with Value 0.
        entry.value = std::atoi(node.GetAttribute("Value").c_str());
        entry.dependName = node.GetAttribute("DependName");
        entry.dependType = std::atoi(node.GetAttribute("DependType").c_str());
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Whether an entry's dependency lets it be offered.
bool IsOffered(const SButtonFeature& entry, const LimitValue& limitValue) {
    if (entry.value == 0) {
        return false;
    }
    if (entry.dependName == "none") {
        return true;
    }
    // Any non-zero limit counts as set. With DependType 0 and a limit of 5, set is true while the
    // entry wants it unset, so it is refused. Entries with "none" have already returned and skip
    // the call tone test too.
    const bool set = limitValue(entry.dependName) != 0;
    if (set != (entry.dependType != 0)) {
        return false;
    }
    // A call tone button needs call tones to send.
    return entry.value != ButtonCode::kCallTone || limitValue("max_call_tones") > 0;
}

}  // namespace

SButtonFeatureLists ReadButtonFeatures(const CXmlDocument& buttonList, const std::string& region,
                                       bool display) {
    SButtonFeatureLists lists;
    // The region becomes an element name in the XPath queries, so an empty one could not form a
    // valid query.
    if (buttonList.IsNull() || region.empty()) {
        return lists;
    }
    lists.common = ReadEntries(buttonList, region, "COMMON");
    lists.kind = ReadEntries(buttonList, region, display ? "DISPLAY" : "NONDISPLAY");
    lists.preset = ReadEntries(buttonList, region, "PREBUTTON");
    const CXmlNode image = buttonList.SelectSingleNode("//dfns:" + region + "/dfns:IMAGE/dfns:*");
    if (!image.IsNull()) {
        lists.picture = image.GetAttribute(display ? "Display" : "NonDisplay");
    }
    return lists;
}

std::vector<SButtonFeature> OfferedFeatures(const std::vector<SButtonFeature>& list,
                                            const LimitValue& limitValue,
                                            std::optional<int64_t> limit) {
    std::vector<SButtonFeature> offered;
    size_t count = list.size();
    if (limit) {
        // A negative limit must become 0 before the cast, since as size_t it would be huge and let
        // the whole list through. The limit counts entries examined, not offered: with limit 2 and
        // the first entry refused, at most one is returned.
        count = *limit <= 0 ? 0 : std::min(count, static_cast<size_t>(*limit));
    }
    for (size_t i = 0; i < count; ++i) {
        if (IsOffered(list[i], limitValue)) {
            offered.push_back(list[i]);
        }
    }
    return offered;
}

std::vector<SButtonFeature> ButtonChoices(const SButtonFeatureLists& lists, bool programmable,
                                          const LimitValue& limitValue) {
    std::vector<SButtonFeature> choices = OfferedFeatures(lists.common, limitValue);
    if (programmable) {
        for (const SButtonFeature& entry : OfferedFeatures(lists.kind, limitValue)) {
            choices.push_back(entry);
        }
        for (const SButtonFeature& entry :
             OfferedFeatures(lists.preset, limitValue, limitValue("maxPresetButtons"))) {
            choices.push_back(entry);
        }
    }
    // The closing entry is added without the filter, because OfferedFeatures drops it when its
    // Value is 0. The test is needed because back() on an empty list is undefined.
    if (!lists.common.empty()) {
        choices.push_back(lists.common.back());
    }
    return choices;
}

std::optional<SButtonFeature> FeatureOfCode(const SButtonFeatureLists& lists, int code) {
    // Pointers keep the three lists from being copied. When a code occurs in several lists, the
    // earlier list wins.
    for (const auto* list : {&lists.common, &lists.kind, &lists.preset}) {
        for (const SButtonFeature& entry : *list) {
            if (entry.value == code) {
                return entry;
            }
        }
    }
    return std::nullopt;
}

// The features the button-list document offers on a radio's buttons: its entries for the
// region (common, per radio kind, preset buttons), the picture of the radio, and the filter
// that keeps the entries a model's limits allow. Plain data read from a document owned
// elsewhere; the buttons page, the reports and the tests read the same lists.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/XmlDocument.h"

// One entry of the document: Name (untranslated), Value (the feature code), DependName
// ("none" or a `limit` attribute) and DependType (non-zero: offered when the attribute is set;
// zero: when it is not).
struct SButtonFeature {
    std::string name;
    int value = 0;
    std::string dependName;
    int dependType = 0;
    bool operator==(const SButtonFeature&) const = default;
};

struct SButtonFeatureLists {
    std::vector<SButtonFeature> common;  // offered on all five buttons
    std::vector<SButtonFeature> kind;    // added to the programmable buttons of the radio kind
    std::vector<SButtonFeature> preset;  // preset buttons, at most maxPresetButtons of them
    std::string picture;                 // file name of the radio's picture in "lib"; may be empty
};

// Reads a limit attribute of the profile (0 when it has none).
using LimitValue = std::function<int64_t(const std::string& attribute)>;

// The lists of a region and radio kind. A document without the region gives empty lists.
SButtonFeatureLists ReadButtonFeatures(const CXmlDocument& buttonList, const std::string& region,
                                       bool display);

// The entries of list a button offers, in document order: a Value other than 0 and DependName
// "none", or a dependency as DependType wants it (then call tone only with call tones);
// limit: look at no more than that many entries (the preset buttons).
std::vector<SButtonFeature> OfferedFeatures(const std::vector<SButtonFeature>& list,
                                            const LimitValue& limitValue,
                                            std::optional<int64_t> limit = std::nullopt);

// What one button offers, in list order: the common entries, on a programmable button then the
// kind's and the preset entries, and last the common list's last entry (whatever its Value,
// so "No Operation" closes every list).
std::vector<SButtonFeature> ButtonChoices(const SButtonFeatureLists& lists, bool programmable,
                                          const LimitValue& limitValue);

// The first entry of the common, kind and preset lists, in that order, with the code; nothing
// when none has it.
std::optional<SButtonFeature> FeatureOfCode(const SButtonFeatureLists& lists, int code);

// Feature codes with a meaning of their own on the buttons page.
namespace ButtonCode {
inline constexpr int kNone = 0;
inline constexpr int kCallTone = 3;
inline constexpr int kPreset1 = 9;
inline constexpr int kPreset2 = 10;
inline constexpr int kScramble = 12;
}  // namespace ButtonCode

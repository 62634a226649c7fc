// The differences between two profiles as a dealer reads them: where ("Channel 3 (CH3 MURS)",
// "General settings"), which setting by its page label, and the values as the pages show them
// (frequencies in megahertz, codes by their labels). Channels and frequency entries are matched
// by position; a channel's frequency is compared by what it is, not by its row number. Plain
// values; nothing is owned.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/DataItem.h"

struct SProfileDifference {
    enum class EKind { Changed, Added, Removed };
    EKind kind = EKind::Changed;
    std::string place;      // "Channel 3 (CH3 MURS)"
    std::string setting;    // the label, "" for an added or removed channel or entry
    std::string attribute;  // the profile attribute, "" for an added or removed one
    std::string before;     // "" when added
    std::string after;      // "" when removed
};

// The name of a button feature code on the radio of the profile root ("Monitor"); nothing
// when the code has none.
using ButtonFeatureName =
    std::function<std::optional<std::string>(const CDataItem& root, int code)>;

// What differs from before (the first profile's root) to after; button features by their
// names where featureName knows them, by their codes otherwise.
std::vector<SProfileDifference> CompareProfiles(const CDataItem& before, const CDataItem& after,
                                                const ButtonFeatureName& featureName = {});
// One difference as a line: "Channel 3 (CH3 MURS): receive frequency 151.880 MHz -> 154.570 MHz".
std::string DifferenceLine(const SProfileDifference& difference);
// "added", "removed" or "changed", for machines.
const char* DifferenceKindName(SProfileDifference::EKind kind);

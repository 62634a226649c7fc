// The open check's look at every value a write carries: a number its field of the radio's
// memory cannot hold (the codec's field widths) or that the rule script does not allow for it
// ("StoredValueRules") is found with its place and the values allowed, before anything is
// stored or sent. Free functions over the root item of a loaded profile; they own nothing.
#pragma once

#include <optional>
#include <string>

#include "model/DataItem.h"

struct SValueFinding {
    std::string element;  // "setting", "channel", "frequency"
    int index = -1;       // 0-based channel or frequency row; -1 for setting
    std::string attribute;
    std::string value;
    std::string allowed;  // "0 to 3", "60, 120, 180"
};

// The first value of the profile outside what its field holds or its rule allows; nothing
// when every value may go to the radio. A rule script without the rules leaves the fields'.
std::optional<SValueFinding> FirstValueOutOfRange(const CDataItem& root);

// The message that refuses the profile at path for finding: file, place, attribute, value and
// the values allowed.
std::string ValueFindingMessage(const std::string& path, const SValueFinding& finding);

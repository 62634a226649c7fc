// What the rule script allows an attribute of the profile's settings to hold, as plain data:
// read once from the script's "StoredValueRules" when the script is judged, kept with the
// verdict and used by the open check without running the script again.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SStoredValueRule {
    std::vector<int64_t> values;  // the values allowed; empty: the range below
    int64_t low = 0;
    int64_t high = 0;
    std::string highLimit;  // when set, high is this attribute of the profile's limits
};

// Attribute name to its rule.
using StoredValueRules = std::map<std::string, SStoredValueRule>;

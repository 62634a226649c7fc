// The largest value each number attribute of a profile can reach the radio as: what its field
// of the memory codec holds, found by passing all ones through the codec's own encode and
// decode, so that the answer follows the field tables. Pure functions; nothing is kept but a
// table built once.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The largest value of attribute of a profile element ("setting", "channel", "frequency")
// that a write carries unchanged; nothing when the attribute is no number of the codec's
// or is not written to the radio (the radio's own limits, its identity).
std::optional<uint32_t> FieldCapacity(std::string_view element, std::string_view attribute);

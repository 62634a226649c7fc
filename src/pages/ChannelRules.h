// How a frequency entry's bandwidth rule (0 12.5 kHz only, 1 25 kHz only, 2 and 3 selectable
// with 12.5 or 25 kHz by default) and power rule (0 low only, 1 high only, 2 and 3 selectable
// with low or high by default) reach a channel's lists. Plain constants and functions.
#pragma once

#include <cstdint>

// A list position or entry that is not there.
inline constexpr int kNoEntry = -1;

// Whether the channel may choose (rules 2 and 3); a fixed rule disables the list.
constexpr bool Selectable(int64_t rule) {
    return rule == 2 || rule == 3;
}
// The list position the rule gives a channel (12.5 or low 0, 25 or high 1).
constexpr int RulePosition(int64_t rule) {
    return rule == 1 || rule == 3 ? 1 : 0;
}

// The hints the views of one profile send each other with a change: an action in the low
// byte, a page kind in the second byte and an index in the high 16 bits. The tree, the pages
// and the windows read them alike. Plain constants.
#pragma once

#include <cstdint>

#include "pages/PageKinds.h"

namespace ViewHint {
// Actions of a hint's low byte.
inline constexpr int kAdd = 1;
inline constexpr int kChange = 2;
inline constexpr int kRename = 3;
// A channel was deleted; the channels after it moved down one.
inline constexpr int kDelete = 4;
}  // namespace ViewHint

constexpr uint32_t MakeHint(int action, int kind, int index = 0) {
    return (static_cast<uint32_t>(index) << 16) | ((static_cast<uint32_t>(kind) & 0xFFu) << 8) |
           (static_cast<uint32_t>(action) & 0xFFu);
}
constexpr int HintAction(uint32_t hint) {
    return static_cast<int>(hint & 0xFFu);
}
constexpr int HintKind(uint32_t hint) {
    return static_cast<int>((hint >> 8) & 0xFFu);
}
constexpr int HintIndex(uint32_t hint) {
    return static_cast<int>(hint >> 16);
}

// A row of the frequency table changed (0-based): the views showing it, or channels on it,
// show them anew.
constexpr uint32_t FrequencyChangedHint(int row) {
    return MakeHint(ViewHint::kChange, PageKind::kFrequencies, row);
}

// The channel page changed channel index (0-based): a page showing it elsewhere shows it anew.
constexpr uint32_t ChannelChangedHint(int index) {
    return MakeHint(ViewHint::kChange, PageKind::kChannel, index);
}

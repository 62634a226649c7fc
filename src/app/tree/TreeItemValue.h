// The value every navigation tree item carries, and the hints the views of one profile send
// each other. An item value holds the page kind in its low 16 bits and the index within that
// kind (the channel number minus 1 for a channel, 0 otherwise) in its high 16 bits. A hint holds
// an action in its low byte, a page kind in its second byte and an index in its high 16 bits.
#pragma once

#include <cstdint>

#include "pages/PageKinds.h"
#include "pages/ViewHints.h"

constexpr uint32_t MakeItemValue(int kind, int index = 0) {
    return (static_cast<uint32_t>(index) << 16) | (static_cast<uint32_t>(kind) & 0xFFFFu);
}
constexpr int ItemKind(uint32_t value) {
    return static_cast<int>(value & 0xFFFFu);
}
constexpr int ItemIndex(uint32_t value) {
    return static_cast<int>(value >> 16);
}

// The channels overview's Add button: the tree adds a channel (0x501).
inline constexpr uint32_t kHintAddChannel = MakeHint(ViewHint::kAdd, PageKind::kChannels);
// The tree renamed channel index.
constexpr uint32_t ChannelRenamedHint(int index) {
    return MakeHint(ViewHint::kRename, PageKind::kChannel, index);
}
static_assert(kHintAddChannel == 0x501);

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
// The tree deleted channel index; the channels after it moved down one.
constexpr uint32_t ChannelDeletedHint(int index) {
    return MakeHint(ViewHint::kDelete, PageKind::kChannel, index);
}
// Channel index was put back (a deletion undone); the channels from it on moved up one.
constexpr uint32_t ChannelInsertedHint(int index) {
    return MakeHint(ViewHint::kAdd, PageKind::kChannel, index);
}
// The hint Undo announces for a step announced with hint: a deletion taken back puts its
// channel back; every other step's hint stays.
constexpr uint32_t UndoHint(uint32_t hint) {
    if (HintKind(hint) == PageKind::kChannel && HintAction(hint) == ViewHint::kDelete) {
        return ChannelInsertedHint(HintIndex(hint));
    }
    return hint;
}
// Where channel (0-based) stands after a change announced with hint: one lower after a deletion
// before it, one higher after an insertion at or before it; -1 when it was the one deleted.
constexpr int ChannelAfterChange(int channel, uint32_t hint) {
    if (HintKind(hint) != PageKind::kChannel) {
        return channel;
    }
    const int at = HintIndex(hint);
    if (HintAction(hint) == ViewHint::kDelete) {
        return channel == at ? -1 : (channel > at ? channel - 1 : channel);
    }
    if (HintAction(hint) == ViewHint::kAdd) {
        return channel >= at ? channel + 1 : channel;
    }
    return channel;
}

// Edit > Copy and Paste of channels between open profiles: with the focus in a navigation tree,
// Copy puts its selected channels on the clipboard as a channel table (ChannelTable.h, also
// plain CSV text for a spreadsheet) and Paste adds the clipboard's channels to that tree's
// profile through its rules. Free functions on the focused widget; not a tree: nothing done.
#pragma once

class QWidget;

inline constexpr const char* kChannelsMimeType = "application/x-velmcps-channels";

// A navigation tree with channels selected.
bool CanCopyChannels(const QWidget* focus);
// Copies them; false when focus is no such tree.
bool CopyChannels(QWidget* focus);
// A navigation tree with more than one channel selected: Delete and Rename, which act on one
// channel, wait until one is left.
bool SeveralChannelsSelected(const QWidget* focus);
// A navigation tree, and channels on the clipboard.
bool CanPasteChannels(const QWidget* focus);
// Pastes them; false when focus is no such tree or the clipboard holds no channels.
bool PasteChannels(QWidget* focus);

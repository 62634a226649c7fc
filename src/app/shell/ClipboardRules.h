// The Edit menu's clipboard commands on the focused edit box: when Copy, Cut, Paste and
// Delete apply and what they do. An edit box is a line edit or a multi-line text edit; the two
// password boxes of the general settings page (known by their "controlId" property) never give
// their text to the clipboard nor take it from there.
#pragma once

#include <array>

class QWidget;

#include "pages/SettingViewIds.h"

// Control ids of the general settings page's two password boxes.
inline constexpr std::array<int, 2> kPasswordControlIds = {kSettingPasswordEditId,
                                                           kSettingConfirmPasswordEditId};

// focus is the focused widget (may be null).
bool IsEditBox(const QWidget* focus);
bool IsPasswordBox(const QWidget* focus);
bool CanCopy(const QWidget* focus);
bool CanCut(const QWidget* focus);
bool CanPaste(const QWidget* focus);
// Delete clears the selection of an editable edit box that has one.
bool CanClearSelection(const QWidget* focus);

void CopySelection(QWidget* focus);
void CutSelection(QWidget* focus);
void PasteClipboard(QWidget* focus);
void ClearSelection(QWidget* focus);

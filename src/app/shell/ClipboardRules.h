// The Edit menu's clipboard commands on the focused edit box: when Copy, Cut, Paste and
// Delete apply and what they do. An edit box is a line edit or a multi-line text edit. Password
// boxes never give their text to the clipboard nor take it from there: every line edit that
// hides its text, and every line edit its form marks with the "passwordBox" property.
#pragma once

class QLineEdit;
class QWidget;

// focus is the focused widget (may be null).
bool IsEditBox(const QWidget* focus);
bool IsPasswordBox(const QWidget* focus);
bool CanCopy(const QWidget* focus);
bool CanCut(const QWidget* focus);
bool CanPaste(const QWidget* focus);
// Delete clears the selection of an editable edit box that has one.
bool CanClearSelection(const QWidget* focus);

// Keeps a password box's own keys, context menu, middle-button paste and dropped text off it
// too.
void GuardPasswordBox(QLineEdit& box);

void CopySelection(QWidget* focus);
void CutSelection(QWidget* focus);
void PasteClipboard(QWidget* focus);
void ClearSelection(QWidget* focus);

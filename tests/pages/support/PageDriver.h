// Drives a page as a person would: shown in an active window, focus moved between controls,
// text typed into boxes, list entries chosen and check boxes clicked.
#pragma once

#include <QString>

class QWidget;
class CBaseView;

// Shows the page in an active window of the offscreen platform at the given size.
void ShowActive(CBaseView& page, int width = 600, int height = 500);
// Moves the focus to widget and lets the page react.
void FocusOn(QWidget* widget);
// Replaces the text of a line edit by typing (an empty text erases it).
void TypeInto(QWidget* lineEdit, const QString& text);
// Chooses a list position or clicks a check box of the page.
void Choose(CBaseView& page, int controlId, int position);
void Click(CBaseView& page, int controlId);

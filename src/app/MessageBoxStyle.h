// The message-box style a profile rule returns with a question, as the buttons and icon of a
// message box: the product's style numbers (buttons in the low nibble, icon in the next one).
// Pure functions; used by the desktop program's questions.
#pragma once

#include <QMessageBox>

struct SBoxStyle {
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::Question;
};

// The buttons and icon of style. A style without a question's buttons (OK alone, or unknown)
// gives Yes and No, so that a confirmation can always be declined; no icon bits give none.
SBoxStyle DecodeBoxStyle(int style);
// Whether the button a person pressed counts as yes (Yes, OK, Retry).
bool IsYesAnswer(QMessageBox::StandardButton button);

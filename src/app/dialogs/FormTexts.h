// The texts of a form from the string table: every widget of a form (the form included) that
// carries a "stringId" property gets that string as its text, its title or its caption; and
// controls are found by their "controlId" property.
#pragma once

class QWidget;

// Writes the text of every control with a non-zero string id.
void ApplyFormTexts(QWidget& form);
// The control of form (or form itself) with this control id; nullptr when none.
QWidget* FindControl(QWidget& form, int controlId);

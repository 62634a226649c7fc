// The controls of a form by the identifiers they carry, and the one walker that writes a
// form's texts: every control of a page or dialog form has the dynamic property "controlId"
// (its identifier) and, where it shows a text of its own, "stringId" (the string-table entry of
// that text); a password box also has "passwordBox" (true). Pages and dialogs alike use these.
#pragma once

#include <map>

class QObject;
class QWidget;

// The "controlId" of a widget; 0 when it has none.
int ControlIdOf(const QObject* object);
// Every widget below form that carries a control id, by id.
std::map<int, QWidget*> ControlsById(const QWidget* form);
// The control of form (or form itself) with this control id; nullptr when none.
QWidget* FindControl(QWidget& form, int controlId);
// Whether the form marks the widget as a password box.
bool IsMarkedPasswordBox(const QObject* object);
// Writes the text of every widget of form (form included) with a non-zero "stringId" from the
// string table of the current language: a window's title, a button's, label's or multi-line
// text box's text, a group box's title.
void ApplyFormTexts(QWidget& form);

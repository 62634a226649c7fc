// The controls of a page form by the identifiers they carry: every control of a form has the
// dynamic property "controlId" (its identifier) and, where it shows a text of its own,
// "stringId" (the string-table entry of that text).
#pragma once

#include <map>

class QObject;
class QWidget;

// The "controlId" of a widget; 0 when it has none.
int ControlIdOf(const QObject* object);
// Every widget below form that carries a control id, by id.
std::map<int, QWidget*> ControlsById(const QWidget* form);
// Sets the text of every label, button and group box below form that carries a "stringId"
// from the string table of the current language.
void ApplyFormTexts(QWidget* form);

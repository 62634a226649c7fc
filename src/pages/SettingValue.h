// Where a control's state and a catalogue setting's stored value meet: the page binder of
// CBaseView and the list pages' table model convert through these, so that a list, a check box
// or a text field writes the same value wherever it is shown.
#pragma once

#include <QVariant>

#include <optional>
#include <string>

#include "catalogue/SettingCatalogue.h"

// The value a control state writes: a list's position (int), a check box's state (bool), a
// number field's number (int), a text field's text. Nothing for a position the list does not
// have.
std::optional<QVariant> ValueToWrite(const SSetting& setting, const QVariant& state);
// The name of a change of the setting in Undo and Redo: its label's text without the
// mnemonic "&", a closing ":" and a closing unit in brackets ("Transmit Timeout Timer (Sec.)"
// gives "Transmit Timeout Timer"); empty for a setting without a label text.
std::string StepName(const SSetting& setting);
// The list position that shows a stored value (EUnlistedValue for values no position holds).
int PositionToShow(const SSetting& setting, const QVariant& stored);

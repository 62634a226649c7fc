// The text a person reads for a position of a catalogue list: its string, and for a bandwidth
// rule ("User selectable, %s kHz by default") the width it stands for, "12.5" or "25", in the
// given decimal symbol. Shared by the pages, the reports and the profile comparison.
#pragma once

#include <string>

#include "catalogue/SettingCatalogue.h"

std::string ChoiceText(const SChoice& choice, const std::string& decimalSeparator);

// The numeric entry filter applied to a text box while it is typed in.
#pragma once

#include <string>

#include "settings/NumberTextFilter.h"

class QLineEdit;

// Removes from the box's text every character the radix does not allow (keeping one decimal
// separator where allowed); the caret stays where the removed character was.
void FilterNumberEdit(QLineEdit& edit, bool separatorAllowed, RadixKind radix,
                      const std::string& separator);

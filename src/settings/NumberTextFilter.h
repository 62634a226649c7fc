// The numeric entry filter of the editing pages: removes from a typed text every character
// that is not a digit of the radix, keeping one decimal separator where it is allowed.
#pragma once

#include <string>

enum class RadixKind : int { Binary = 0, Octal = 1, Decimal = 2, Hexadecimal = 3 };

// text and separator are UTF-8; the separator is the current language's (GetDecimalSeparator).
// With separatorAllowed, the separator's first character is kept at the position of the
// separator's first occurrence only. A radix kind outside 0 to 3 allows no character.
std::string FilterNumberText(const std::string& text, bool separatorAllowed, int radixKind,
                             const std::string& separator);

// Numbers with a fraction as the pages and reports show them: formatted with a point, the point
// then replaced by the decimal symbol of the user-interface language; and such text read back.
#pragma once

#include <string>

// value with decimals places, e.g. 151.820000 or 151,820000.
std::string LocalisedDecimal(double value, int decimals, const std::string& separator);
// text with the language's decimal symbol turned back into a point.
std::string DelocalisedDecimal(const std::string& text, const std::string& separator);

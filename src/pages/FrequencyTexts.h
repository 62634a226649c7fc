// The texts the frequency table page shows for a row's fields, in its list and its lists of
// choices: the frequency in megahertz with the language's decimal symbol, the bandwidth and
// power rules, the compander; and a typed frequency read back. Pure functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/SettingCatalogue.h"

// "N/A", for a value no text holds.
inline constexpr uint32_t kMsgValueNotAvailable = 5720;

// The text of a stored bandwidth, power or compander value (ChoiceText of its choice, in the
// language's decimals); "N/A" when no choice holds it.
std::string FrequencyValueText(const SSetting& setting, int64_t value,
                               const std::string& separator);
// Hertz as megahertz with six decimals, e.g. 151,820000.
std::string MegahertzText(int64_t hertz, const std::string& separator);
// A typed frequency in megahertz (the language's decimal symbol or a point, at most six
// decimals, surrounding blanks ignored) in hertz; nothing for any other text.
std::optional<uint32_t> ParseMegahertz(const std::string& text, const std::string& separator);

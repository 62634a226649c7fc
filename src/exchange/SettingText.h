// How a catalogue setting and its stored values read for a person, as the pages show them: the
// label without its mnemonic and colon, choice texts, on and off, megahertz, tone code labels;
// and the way back from such a text to the stored value. Pure functions over profile handles;
// shared by the profile comparison and the channel CSV.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/SettingCatalogue.h"
#include "codeplug/MegahertzText.h"
#include "model/DataItem.h"

// An attribute's text as stored; nothing when the element lacks it.
std::optional<std::string> StoredText(const CDataItem& element, const char* attribute);
// A stored integer; nothing when missing or not a number.
std::optional<int64_t> StoredNumber(const CDataItem& element, const char* attribute);

// The label of a setting as its page shows it, without "&" and a closing ":"; the attribute's
// name where the catalogue has no label text for it.
std::string SettingLabel(const SSetting& setting);

// A frequency in megahertz (a point, at most six decimals, blanks around ignored) in hertz.
std::optional<uint32_t> ParseMegahertzText(const std::string& text);

// The label of a squelch code in the profile (its custom tone words read from the profile's
// `setting`): "Disabled", "67.0 Hz", "CSQ 023".
std::string ToneCodeText(const CDataItem& root, int64_t code);
// The code with that label (case and blanks around ignored), or a plain number up to the
// profile's maxCodes.
std::optional<int64_t> ParseToneCodeText(const CDataItem& root, const std::string& text);

// The frequency of a row of the profile's frequency table in hertz; nothing for no such row.
std::optional<int64_t> RowFrequency(const CDataItem& root, int64_t row);

// The text of a stored value of setting as a person reads it; frequency rows as "%s MHz" when
// withUnit, else plain megahertz; custom tone words in hertz, custom digital codes in octal. A
// value no text holds shows as its number.
std::string ValueText(const SSetting& setting, const CDataItem& root, const std::string& stored,
                      bool withUnit);

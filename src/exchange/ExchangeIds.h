// Names of the string-table ids of the profile comparison, the channel CSV and the channel
// clipboard (6070 up in resources/strings/English.txt).
#pragma once

#include <cstdint>

// Where a difference lies.
inline constexpr uint32_t kDiffGeneralSettings = 6070;
inline constexpr uint32_t kDiffAudioSettings = 6071;
inline constexpr uint32_t kDiffButtons = 6072;
inline constexpr uint32_t kDiffChannel = 6073;         // "Channel %s (%s)"
inline constexpr uint32_t kDiffFrequencyEntry = 6074;  // "Frequency table entry %s"
inline constexpr uint32_t kDiffCustomTones = 6075;
inline constexpr uint32_t kDiffCustomDigitalCodes = 6076;
inline constexpr uint32_t kDiffRadioInformation = 6077;
inline constexpr uint32_t kDiffPresetChannel = 6078;  // "Preset channel %s"
// How it reads.
inline constexpr uint32_t kDiffChangedLine = 6080;  // "%s: %s %s -> %s"
inline constexpr uint32_t kDiffAddedLine = 6081;    // "%s: added"
inline constexpr uint32_t kDiffRemovedLine = 6082;  // "%s: removed"
inline constexpr uint32_t kValueOn = 6083;
inline constexpr uint32_t kValueOff = 6084;
inline constexpr uint32_t kValueMissing = 6085;    // an attribute one profile lacks
inline constexpr uint32_t kValueMegahertz = 6086;  // "%s MHz"
inline constexpr uint32_t kDiffNoDifferences = 6087;
inline constexpr uint32_t kDiffCount = 6088;  // "%s differences."

// The channel CSV.
inline constexpr uint32_t kCsvChannelColumn = 6090;  // header of the first column
inline constexpr uint32_t kCsvMalformed = 6091;      // "Line %s: %s"
inline constexpr uint32_t kCsvUnclosedQuote = 6092;
inline constexpr uint32_t kCsvTextAfterQuote = 6093;
inline constexpr uint32_t kCsvNotUtf8 = 6094;
inline constexpr uint32_t kCsvEmpty = 6095;
inline constexpr uint32_t kCsvUnknownColumn = 6096;
inline constexpr uint32_t kCsvDuplicateColumn = 6097;     // "Column \"%s\" appears twice."
inline constexpr uint32_t kCsvWrongFieldCount = 6098;     // "Row %s has %s fields, the header %s."
inline constexpr uint32_t kCsvRowRefused = 6099;          // "Row %s, column \"%s\": %s"
inline constexpr uint32_t kCsvValueNotUnderstood = 6100;  // "\"%s\" is not a value of this column."
inline constexpr uint32_t kCsvNoRows = 6102;
inline constexpr uint32_t kCsvFrequencyNotAdded = 6103;  // "%s MHz cannot be added..."
inline constexpr uint32_t kCsvChannelsDeclined = 6104;
inline constexpr uint32_t kCsvRowRefusedNoColumn = 6105;  // "Row %s: %s"
inline constexpr uint32_t kCsvNotRead = 6124;             // "%s cannot be read: %s"
// The clipboard.
inline constexpr uint32_t kPasteRefused = 6110;    // "Channel %s (%s): %s"
inline constexpr uint32_t kPasteNoRoom = 6111;     // "the profile holds no more channels"
inline constexpr uint32_t kPasteStepName = 6113;   // "Paste Channels"
inline constexpr uint32_t kImportStepName = 6114;  // "Import Channels"
// The call tone list of the buttons page.
inline constexpr uint32_t kCallToneOff = 220;    // "OFF"
inline constexpr uint32_t kCallToneEntry = 221;  // "Call Tone"

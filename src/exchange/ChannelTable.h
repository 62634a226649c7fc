// The channel table of the CSV files and of the channel clipboard: a header row, then one row
// per channel: its number, then one column per channel setting of the catalogue (the channel
// page's and the scan list's), headed by the profile attribute, valued as the pages show them
// (frequencies in megahertz, codes by their labels, check boxes on and off). Pure functions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/SettingCatalogue.h"
#include "model/DataItem.h"

// The channel settings in column order (after the channel's number).
std::vector<const SSetting*> ChannelColumns();
// The header of the first column ("Channel") and of a setting's column.
std::string ChannelNumberHeader();
std::string ColumnHeader(const SSetting& setting);
// The setting a header names (its attribute or its label, case ignored); null for none.
const SSetting* ColumnOfHeader(const std::string& header);

// The profile's used channels (numberChannels, at most the records there are).
int UsedChannelsOf(const CDataItem& root);
// The table of the channels at indexes (0-based) of the profile, header first.
std::vector<std::vector<std::string>> ChannelRecords(const CDataItem& root,
                                                     const std::vector<int>& indexes);
// The CSV text of those channels; of every used channel without indexes.
std::string ChannelsCsv(const CDataItem& root, const std::vector<int>& indexes);
std::string ChannelsCsv(const CDataItem& root);

// A cell's text as the value to store in the profile at root: a list's value, 1 or 0 for a check
// box, a code's number, the text of a text field; for a frequency column the frequency in hertz
// (the caller finds its row). Nothing when the text is no value of the column.
std::optional<std::string> CellValue(const SSetting& setting, const CDataItem& root,
                                     const std::string& text);

// Questions asked of a loaded profile that no single page owns: enabled channels, channel
// frequencies and codes within the radio's limits, display and repeater models. Free functions
// over the root item of a profile; they read through CDataItem and own nothing.
#pragma once

#include <cstdint>

#include "model/DataItem.h"

// The used channels whose "disable_channel" is false (the used channels are the first
// "numberChannels" of `setting` children of `channels`).
int GetEnabledChannelCount(const CDataItem& root);
// True when every used channel's transmit and receive frequency rows lie inside the limit's
// start_freq..end_freq (both inclusive).
bool AreChannelFrequenciesInLimit(const CDataItem& root);
// False as soon as a used channel's rx_code or tx_code is greater than maxCode.
bool AreChannelCodesWithin(const CDataItem& root, int32_t maxCode);
// The third character of factory_setting's model is "D" in either case.
bool IsDisplayModel(const CDataItem& root);
// The model ends in "70" or "73".
bool IsRepeaterModel(const CDataItem& root);

// True when the profile's frequency table holds a row for every entry the radio's table has
// (max_valid_freqs of limit, at most 99). The write sends every entry, so a missing row would
// reach the radio as an empty entry.
bool HasWholeFrequencyTable(const CDataItem& root);

// The first used channel (0-based) whose receive or transmit frequency row is not in the
// profile's frequency table, with that row and the table's size; -1 when every row is there.
// Such a profile could be neither saved (message 511) nor written.
int FirstChannelWithoutFrequencyRow(const CDataItem& root, int& row, int& rows);

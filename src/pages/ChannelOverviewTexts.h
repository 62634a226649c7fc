// The texts the channels overview shows for a channel's frequency entries and squelch codes:
// the entry's frequency in megahertz with the language's decimal symbol ("N/A" for an entry the
// table lacks), and a code by its label ("None" for 0; a tone's hertz in the
// language's decimals; custom codes from the profile's tone words). Read from the profile
// through CDataItem; nothing kept.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "codeplug/VirtualCP.h"
#include "model/DataItem.h"

// The custom tone words of the profile's `setting` (TSQcode124 to 129, then 214 to 219), in
// the order the code labels take them; a word the profile lacks reads as unset.
std::array<uint16_t, kCustomToneWords> CustomToneWords(const CDataItem& setting);
// The label of a squelch code; empty for a code no label holds.
std::string OverviewCodeText(int64_t code, const std::array<uint16_t, kCustomToneWords>& words,
                             const std::string& separator);
// The frequency of the table's entry row in megahertz, e.g. 151,820000; "N/A" when the table
// has no such entry.
std::string OverviewFrequencyText(const CDataItem& frequencies, int64_t row,
                                  const std::string& separator);

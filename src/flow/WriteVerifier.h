// The check after a write: the record written and the record read back from the radio are
// compared field by field over what the write owns (the settings, the first maxChannels
// channel records and the custom tone words of the configuration block, as the codec's field
// tables place them, and the frequency rows). Plain functions; names are the profile's
// attribute names under the page that shows them.
#pragma once

#include <string>
#include <vector>

#include "codeplug/VirtualCP.h"

struct SFieldDifference {
    std::string page;   // "General Settings", "Channels 3", "RF Frequency 2"
    std::string field;  // the profile attribute: "timeoutTimer", "rx_code", "frequency"
    std::string written;
    std::string read;
};

// The fields the write owns whose value on the radio (read) is not what was written.
std::vector<SFieldDifference> CompareWrittenFields(const VirtualCP& written, const VirtualCP& read);
// One line per difference (at most maxLines, then how many more), for a message.
std::string DescribeDifferences(const std::vector<SFieldDifference>& differences,
                                size_t maxLines = 20);

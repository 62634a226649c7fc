// The texts of the channel page's frequency lists: an entry ("3 - 151.940000") with the decimal
// symbol of the user-interface language. Its code lists take codeplug's ChannelCodeLabel.
#pragma once

#include <cstdint>
#include <string>

// Entry index (0-based) and its frequency in hertz: "%d - %.6f" with index + 1 and megahertz.
std::string ChannelFrequencyText(int index, int64_t hertz, const std::string& separator);

/*
 * Numbers entries from 1 and leaves the decimal symbol to MegahertzText.
 */
#include "pages/ChannelTexts.h"

#include "pages/FrequencyTexts.h"

std::string ChannelFrequencyText(int index, int64_t hertz, const std::string& separator) {
    return std::to_string(index + 1) + " - " + MegahertzText(hertz, separator);
}

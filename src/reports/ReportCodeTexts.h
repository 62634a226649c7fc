// The display text of a channel's squelch code, as the channel page's code lists show it
// ("1 - 67.0 Hz", "124 - Customized TSQ (123.4 Hz)", "214 - Customized CSQ (123)"), in the
// current string table and decimal symbol. Custom codes take their words from the profile's
// `setting` element.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// code: the stored code number; settingValue reads a `setting` attribute ("" when missing).
std::string ChannelCodeText(uint32_t code, const std::string& decimalSeparator,
                            const std::function<std::string(const std::string&)>& settingValue);

// The label a channel's squelch code has in the program's lists and reports: the code's number
// and its meaning in the words and decimal symbol of the user-interface language ("5 - 77.0 Hz",
// "40 - CSQ 025", "124 - Customized TSQ (123.4 Hz)", "214 - Customized CSQ (123)",
// "130 - Inverted CSQ 39"). Pure function over the string table and the fixed code tables.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The label of code c. customWord reads the profile's tone word of a custom code ("TSQcode<c>":
// 124 to 129 tenths of a hertz, 214 and up a number shown in octal; 0 when the profile keeps
// none); it is asked only for those codes. Code 0 reads as the "no code" text.
std::string ChannelCodeLabel(uint32_t code, const std::string& separator,
                             const std::function<int64_t(uint32_t code)>& customWord);

// The texts of the channel page's lists: a frequency entry ("3 - 151.940000") and a squelch
// code ("5 - 77.0 Hz", "40 - CSQ 025", "130 - Inverted CSQ 39") with the words and decimal
// symbol of the user-interface language. Pure functions over the string table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Entry index (0-based) and its frequency in hertz: "%d - %.6f" with index + 1 and megahertz.
std::string ChannelFrequencyText(int index, int64_t hertz, const std::string& separator);

// The label of code c of the channel's code lists. customWord reads the `setting` attribute
// "TSQcode<c>" of a custom code (124 to 129 tenths of a hertz, 214 and up a number shown in
// octal); it is asked only for those codes.
std::string ChannelCodeText(int code, const std::string& separator,
                            const std::function<int64_t(int code)>& customWord);

// The standard code an inverted code (130 and up) inverts: code - 91, code 213 inverts 123.
int InvertedCodeBase(int code);

// The string-file form shared by the built-in English table and the language files:
// one entry per line, "<id><TAB><text>", the text with the escapes \n \r \t \\ ;
// empty lines and lines starting with '#' are ignored.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

bool ParseStringFile(std::string_view text, std::map<uint32_t, std::string>& out,
                     std::string& error);

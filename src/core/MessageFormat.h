// Filling the placeholders of string-table texts: each "%s", "%d" or "%u" takes the next
// argument in order, as the texts are written for the usual printf formatting. A placeholder
// without an argument stays as it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& arguments);

// The text of string id with its placeholders filled.
std::string FormatMessage(uint32_t id, const std::vector<std::string>& arguments);

// text with every quoted value ('...' or "...", opened after a blank, "=", "(" or the start)
// longer than maxLength characters cut to that length and "...", so that a message echoing
// a huge attribute value or source line stays readable.
std::string ShortenQuotedValues(const std::string& text, size_t maxLength = 60);

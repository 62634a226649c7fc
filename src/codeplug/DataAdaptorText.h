// Text conversions of the profile writer and reader (CDataAdaptor): the radio's 8-bit
// characters to and from the profile's UTF-8, attribute escaping, and the reader's lenient
// number, flag and digit readings. Pure functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Radio bytes are characters of the 8-bit code page (ISO 8859-1): every byte maps to one code
// point, so any byte survives a trip to UTF-8 and back.
std::string CodePageToUtf8(std::string_view bytes);
// The inverse; a code point above 0xFF becomes '?'.
std::string Utf8ToCodePage(std::string_view utf8);

// "&" "<" ">" and the double quote replaced by their entity references, in that order.
std::string EscapeAttribute(std::string_view text);

// A fixed-width text field as a profile value: up to the first zero byte, converted to UTF-8,
// white space trimmed at both ends, escaped.
std::string FixedTextValue(const char* bytes, size_t width);
// A profile value into a fixed-width field: zero-filled, then at most width bytes of it.
void StoreFixedText(std::string_view utf8, char* bytes, size_t width);

// Leading decimal digits as an unsigned number (no digits give 0), kept to 32 bits.
uint32_t ReadNumber(std::string_view text);
// 1 exactly when text is "1".
uint8_t ReadFlag(std::string_view text);
// '0'-'9' give 0-9, anything else 0.
uint8_t ReadDigit(char c);
// A firmware character as a hexadecimal digit value; -1 (as 32 bits) when it is none.
uint32_t HexDigitValue(char c);
// The first character of value written as upper-case hexadecimal ("%X"): 11 gives 'B'.
char HexDigitCharacter(uint32_t value);

// The one reader of product and profile text files: setting documents, the rule script, the
// schema and stored profiles. It recognises a UTF-16 byte-order mark and undoes the product's
// text masking (kProductFileMask of core/ProductConstants.h); the text comes back as UTF-8.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

// A product file above this size is refused as unusable instead of being read without end.
inline constexpr std::size_t kMaxProductFileBytes = 16u * 1024u * 1024u;

// Reads the whole file from its start. 0 with the text on success; 1 when the file is larger
// than kMaxProductFileBytes (text is then empty). A failing stream raises message 131.
int ReadProductText(std::istream& file, std::string& text);

// Opens path as a binary file and reads it with ReadProductText. 1 when it cannot be opened
// (missing, a folder, no permission) or is too large; otherwise the reader's result.
int ReadProductTextFile(const std::string& path, std::string& text);

// True when path names a file that can be opened for reading.
bool FileExists(const std::string& path);

// The masking rules, each its own inverse. UTF-16: every code unit is combined with the mask
// except a unit equal to the mask. 8-bit: every byte, without exception.
void MaskUtf16Units(std::u16string& units);
void MaskBytes(std::string& bytes);

// The plain-text test on the start of a file's text: "Option Explicit", "<?xml" or the rule
// script's first line "\"use strict\";", each without regard to letter case.
bool IsPlainProductText(std::u16string_view start);

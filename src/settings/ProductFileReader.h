// The one reader of product and profile text files: setting documents, the rule script, the
// schema and stored profiles. It recognises a UTF-16 byte-order mark and undoes the product's
// text masking (kProductFileMask of core/ProductConstants.h); the text comes back as UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "core/ProductConstants.h"

// A product file above this size is refused as unusable instead of being read without end.
inline constexpr std::size_t kMaxProductFileBytes = 16u * 1024u * 1024u;
// kMaxProfileFileBytes (core/ProductConstants.h) bounds a profile file.

// How reading a file by its path ended.
enum class EFileRead { Read, CannotOpen, NotRegularFile, TooLarge };

// Reads the whole file from its start. 0 with the text on success; 1 when the file is larger
// than kMaxProductFileBytes (text is then empty). A failing stream raises message 131.
int ReadProductText(std::istream& file, std::string& text);

// Opens path as a binary file and reads it with ReadProductText. 1 when it cannot be opened
// (missing, a folder, no permission), is not a regular file or is too large; otherwise the
// reader's result.
int ReadProductTextFile(const std::string& path, std::string& text);

// Reads path once, with ReadProductText. The file is opened without waiting (a pipe or a device
// never holds the reader up) and read only when it is a regular file of at most maxBytes;
// when it is larger, size holds its size. text is empty unless the result is Read. A failing
// read (a device or a system file that looks like a regular one) raises kMsgFileNotOpenable
// naming the file and the cause.
EFileRead ReadBoundedTextFile(const std::string& path, std::string& text, std::size_t maxBytes,
                              std::uintmax_t& size);

// The reader of profile files: ReadBoundedTextFile with kMaxProfileFileBytes. 0 on success; 1
// when the file cannot be opened or its text is unusable. A file that is not a regular file
// raises kMsgFileNotRegular, one far larger than a profile kMsgFileTooLarge naming its size.
int ReadProfileTextFile(const std::string& path, std::string& text);

// Why the file at path could not be opened for reading, as a person can act on it: the
// message naming the file and the cause (no such file, a link to nothing, no permission).
std::string UnopenableFileMessage(const std::string& path);

// Why a read of an opened file failed with errno error, as the cause of kMsgFileNotOpenable:
// nothing to read without waiting (EAGAIN), or the system's text of the error.
std::string ReadFailureCause(int error);

// True when path names a file (not a folder) that can be opened for reading.
bool FileExists(const std::string& path);

// The masking rules, each its own inverse. UTF-16: every code unit is combined with the mask
// except a unit equal to the mask. 8-bit: every byte, without exception.
void MaskUtf16Units(std::u16string& units);
void MaskBytes(std::string& bytes);

// The plain-text test on the start of a file's text: "Option Explicit", "<?xml" or the rule
// script's first line "\"use strict\";", each without regard to letter case.
bool IsPlainProductText(std::u16string_view start);

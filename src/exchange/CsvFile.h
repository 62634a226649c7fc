// Reading a channel CSV file for import: the whole file when it is a regular file of a
// channel table's size; otherwise the person is told why it cannot be read.
#pragma once

#include <optional>
#include <string>

class IMessageSink;

// The bytes of the file at path; nothing after telling sink "%s cannot be read: %s".
std::optional<std::string> ReadCsvFile(const std::string& path, IMessageSink& sink);

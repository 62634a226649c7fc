// Small text files of the kernel's pseudo file systems (sysfs attributes, /proc/PID/comm):
// their first line, bounded, without its line end.
#pragma once

#include <filesystem>
#include <string>

// "" when the file cannot be read.
std::string ReadSysfsText(const std::filesystem::path& file, size_t maxSize = 256);

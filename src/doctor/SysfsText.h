// Small text files of the kernel's pseudo file systems (sysfs attributes, /proc/PID/comm):
// their first line, bounded, without its line end. What a USB device or a process calls
// itself is shown to a person: control characters become "?", so that none reaches the
// terminal.
#pragma once

#include <filesystem>
#include <string>

// "" when the file cannot be read.
std::string ReadSysfsText(const std::filesystem::path& file, size_t maxSize = 256);

// Replaces a file whole or not at all: the bytes go to a temporary file beside the target,
// are flushed to the disk, and only then renamed over the target. Any failure removes the
// temporary file and leaves the target as it was. Used to save profiles.
#pragma once

#include <string>

// True when path now holds exactly bytes; false with the system's reason in error otherwise.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

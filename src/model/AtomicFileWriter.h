// Replaces a file whole or not at all: the bytes go to a temporary file beside the target,
// are flushed to the disk, and only then renamed over the target. Any failure removes the
// temporary file and leaves the target as it was. Used to save profiles and exported texts.
#pragma once

#include <string>

// True when a save may go to path: a new name in an existing folder, or a regular file (or a
// link to one) that is not read-only. Read-only is decided from the mode bits (no write bit
// for the owner), so that it holds for root too; a file this process may not write is
// read-only as well. Otherwise false with the reason, a text of the string table, in error.
bool CheckSaveTarget(const std::string& path, std::string& error);

// True when path now holds exactly bytes; false with the reason in error otherwise (the
// refusal of CheckSaveTarget, or the system's reason). A replaced file keeps its mode, and
// its owner and group where the process may set them; a link keeps pointing to the file it
// pointed to. A file-size limit makes the save fail ("File too large") instead of ending the
// process.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

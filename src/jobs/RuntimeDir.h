// The per-user folder for the files that running instances share (lock files, the shared
// cable state): $XDG_RUNTIME_DIR/velmcps, else /tmp/velmcps-<uid>. Created 0700 on first use;
// a folder that is not ours or open to others is refused.
#pragma once

#include <string>

// The folder path, or "" when no safe folder could be made (error says why).
std::string VelmRuntimeDir(std::string* error = nullptr);

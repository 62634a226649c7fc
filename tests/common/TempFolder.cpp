#include "common/TempFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

CTempFolder::CTempFolder(const std::string& prefix) {
    // A new name each time: a folder left by an earlier run is never taken over.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    m_root = pattern;
}

CTempFolder::~CTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

#include "common/PrivateXdgFolders.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

CPrivateXdgFolders::CPrivateXdgFolders() {
    // A new name each time: a folder left by an earlier run is never taken over.
    std::string pattern = (std::filesystem::temp_directory_path() / "velm-xdg-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    m_root = pattern;
    for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
        const char* old = std::getenv(variable);
        m_saved.emplace_back(variable,
                             old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        const std::filesystem::path folder = m_root / variable;
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        ::setenv(variable, folder.c_str(), 1);
    }
}

CPrivateXdgFolders::~CPrivateXdgFolders() {
    for (const auto& [variable, value] : m_saved) {
        if (value) {
            ::setenv(variable.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(variable.c_str());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

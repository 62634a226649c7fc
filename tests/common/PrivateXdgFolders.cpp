/*
 * Redirects the XDG variables by changing the environment of the whole process, so no other thread
 * should use the environment while an object is made or destroyed.
 */
#include "common/PrivateXdgFolders.h"

#include <stdlib.h>

CPrivateXdgFolders::CPrivateXdgFolders() {
    for (const char* variable :
         {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME"}) {
        const char* old = std::getenv(variable);
        // An unset variable is kept apart from an empty one, so the destructor can unset it again.
        m_saved.emplace_back(variable,
                             old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        const std::filesystem::path folder = Root() / variable;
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
}

// Private XDG folders for one test, which owns the object: XDG_RUNTIME_DIR, XDG_CONFIG_HOME,
// XDG_CONFIG_DIRS and XDG_DATA_HOME name folders (owner only) inside a fresh folder of its own
// while it lives; the variables are restored and the folder is removed with its contents when it
// goes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/TempFolder.h"

class CPrivateXdgFolders {
  public:
    CPrivateXdgFolders();
    ~CPrivateXdgFolders();
    CPrivateXdgFolders(const CPrivateXdgFolders&) = delete;
    CPrivateXdgFolders& operator=(const CPrivateXdgFolders&) = delete;

    // The fresh folder holding the four; a test may keep its own files there too.
    const std::filesystem::path& Root() const { return m_folder.Root(); }
    // The folder XDG_RUNTIME_DIR names.
    std::filesystem::path RuntimeDir() const { return Root() / "XDG_RUNTIME_DIR"; }

  private:
    CTempFolder m_folder{"velm-xdg"};
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

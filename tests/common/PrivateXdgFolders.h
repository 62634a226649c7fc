// Private XDG folders for one test, which owns the object: XDG_RUNTIME_DIR, XDG_CONFIG_HOME and
// XDG_CONFIG_DIRS name folders (owner only) inside a fresh folder of its own while it lives;
// the variables are restored and the folder is removed with its contents when it goes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CPrivateXdgFolders {
  public:
    CPrivateXdgFolders();
    ~CPrivateXdgFolders();
    CPrivateXdgFolders(const CPrivateXdgFolders&) = delete;
    CPrivateXdgFolders& operator=(const CPrivateXdgFolders&) = delete;

    // The fresh folder holding the three; a test may keep its own files there too.
    const std::filesystem::path& Root() const { return m_root; }
    // The folder XDG_RUNTIME_DIR names.
    std::filesystem::path RuntimeDir() const { return m_root / "XDG_RUNTIME_DIR"; }

  private:
    std::filesystem::path m_root;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

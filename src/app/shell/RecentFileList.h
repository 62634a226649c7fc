// The File menu's list of the four profiles used last, newest first, kept in the user's
// settings ("Recent File List/File1" to "File4" in the product's user scope). Every change is
// written at once.
#pragma once

#include <string>
#include <vector>

class CRecentFileList {
  public:
    static constexpr std::size_t kSize = 4;

    // Reads the list from the user's settings.
    void Load();
    const std::vector<std::string>& Entries() const { return m_entries; }
    // path goes first (an entry of the same file moves up); the oldest beyond four goes.
    void Add(const std::string& path);
    void Remove(const std::string& path);

  private:
    void Store() const;
    std::vector<std::string> m_entries;
};

// The groups of the system as the cable check needs them: a group by number or name with its
// listed members. Reads a group file of /etc/group's form, or the system's group database.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SGroupEntry {
    std::string name;
    gid_t gid = 0;
    std::vector<std::string> members;

    bool Lists(const std::string& user) const;
};

class CGroupDatabase {
  public:
    // file: a group file to read; none: the system's database (NSS).
    explicit CGroupDatabase(std::optional<std::filesystem::path> file);

    std::optional<SGroupEntry> ByGid(gid_t gid) const;
    std::optional<SGroupEntry> ByName(const std::string& name) const;

  private:
    std::optional<SGroupEntry> FindInFile(const std::optional<gid_t>& gid,
                                          const std::string& name) const;
    std::optional<std::filesystem::path> m_file;
};

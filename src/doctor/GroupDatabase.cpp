/*
 * Finds a group by number or by name, either in a given group file or in the system's database.
 * Both ways end in FromGroup, which copies the entry out of the lookup's buffer, so a result stays
 * valid on its own. A failed lookup and an unknown group both give nullopt.
 */
#include "doctor/GroupDatabase.h"

#include <grp.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

SGroupEntry FromGroup(const group& entry) {
    SGroupEntry result;
    result.name = entry.gr_name != nullptr ? entry.gr_name : "";
    result.gid = entry.gr_gid;
    // The member list ends with a null pointer.
    for (char** member = entry.gr_mem; member != nullptr && *member != nullptr; ++member) {
        result.members.emplace_back(*member);
    }
    return result;
}

struct SFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// getgrgid_r / getgrnam_r with a buffer that grows while the entry does not fit.
template <typename Lookup>
std::optional<SGroupEntry> LookUp(Lookup lookup) {
    // The size grows fourfold after each ERANGE, from 4 KiB to 64 MiB at the eighth and last try,
    // so a group with very many members still fits while the loop stays bounded.
    std::vector<char> buffer(4096);
    for (int attempt = 0; attempt < 8; ++attempt) {
        group entry{};
        group* found = nullptr;
        const int error = lookup(&entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE) {
            buffer.resize(buffer.size() * 4);
            continue;
        }
        // An unknown group is no error to these functions: they return 0 and leave found null.
        if (error != 0 || found == nullptr) {
            return std::nullopt;
        }
        return FromGroup(entry);
    }
    return std::nullopt;
}

}  // namespace

// Looks only at the listed members; a user who has the group as primary group is usually not among
// them. An unknown, empty user name matches nothing.
bool SGroupEntry::Lists(const std::string& user) const {
    return !user.empty() && std::find(members.begin(), members.end(), user) != members.end();
}

CGroupDatabase::CGroupDatabase(std::optional<std::filesystem::path> file)
    : m_file(std::move(file)) {}

// With a gid the name is ignored; without one the name decides. The first matching line wins.
std::optional<SGroupEntry> CGroupDatabase::FindInFile(const std::optional<gid_t>& gid,
                                                      const std::string& name) const {
    std::unique_ptr<std::FILE, SFileCloser> file(std::fopen(m_file->c_str(), "re"));
    if (!file) {
        return std::nullopt;
    }
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    // A line too long for the buffer or malformed ends the reading, as it does for the system.
    while (::fgetgrent_r(file.get(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
           found != nullptr) {
        if ((gid && entry.gr_gid == *gid) ||
            (!gid && entry.gr_name != nullptr && name == entry.gr_name)) {
            return FromGroup(entry);
        }
    }
    return std::nullopt;
}

std::optional<SGroupEntry> CGroupDatabase::ByGid(gid_t gid) const {
    // A given file replaces the system's database entirely, with no fallback if the group is not
    // in it.
    if (m_file) {
        return FindInFile(gid, "");
    }
    return LookUp([gid](group* entry, char* buffer, size_t size, group** found) {
        return ::getgrgid_r(gid, entry, buffer, size, found);
    });
}

std::optional<SGroupEntry> CGroupDatabase::ByName(const std::string& name) const {
    if (m_file) {
        return FindInFile(std::nullopt, name);
    }
    return LookUp([&name](group* entry, char* buffer, size_t size, group** found) {
        return ::getgrnam_r(name.c_str(), entry, buffer, size, found);
    });
}

/*
 * Answers from a proc tree which commands run and which processes hold a device. Each question
 * walks the tree afresh and nothing is cached, so two calls may see different processes. Holders
 * gathers pids from two sources, the lock list and the descriptor links of the processes, merges
 * them and only then looks up the command names. A part of the tree that cannot be read adds
 * nothing to the answer and raises no error.
 */
#include "doctor/ProcessTable.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "doctor/SysfsText.h"

namespace fs = std::filesystem;

namespace {

// The whole text must be the number: "12a", an empty text and a value too large for long long all
// give none, which is how "self" or "net" drop out of the pids.
std::optional<long long> Number(std::string_view text, int base = 10) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "MAJ:MIN:INODE" of a /proc/locks line (major and minor in hex) names file.
bool NamesFile(const std::string& field, const struct stat& file) {
    const auto first = field.find(':');
    const auto second = field.find(':', first == std::string::npos ? first : first + 1);
    if (first == std::string::npos || second == std::string::npos) {
        return false;
    }
    const auto major = Number(std::string_view(field).substr(0, first), 16);
    const auto minor = Number(std::string_view(field).substr(first + 1, second - first - 1), 16);
    // Unlike the two device numbers the inode is decimal: "00:1a:678" is major 0, minor 26, inode
    // 678.
    const auto inode = Number(std::string_view(field).substr(second + 1));
    return major && minor && inode && *major == static_cast<long long>(::major(file.st_dev)) &&
           *minor == static_cast<long long>(::minor(file.st_dev)) &&
           *inode == static_cast<long long>(file.st_ino);
}

// The same file, or another node of the same character device.
bool SameFile(const struct stat& a, const struct stat& b) {
    // Two nodes of one character device differ in inode but share st_rdev, so the device number
    // decides here and the inode only for other files.
    if (S_ISCHR(a.st_mode) && S_ISCHR(b.st_mode)) {
        return a.st_rdev == b.st_rdev;
    }
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

CProcessTable::CProcessTable(fs::path procRoot) : m_procRoot(std::move(procRoot)) {}

std::vector<pid_t> CProcessTable::Pids() const {
    std::vector<pid_t> pids;
    std::error_code error;
    for (fs::directory_iterator it(m_procRoot, error), end; !error && it != end;
         it.increment(error)) {
        if (const auto pid = Number(it->path().filename().string()); pid && *pid > 0) {
            pids.push_back(static_cast<pid_t>(*pid));
        }
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

std::string CProcessTable::CommandOf(pid_t pid) const {
    return ReadSysfsText(m_procRoot / std::to_string(pid) / "comm");
}

bool CProcessTable::IsRunning(const std::string& command) const {
    const std::vector<pid_t> pids = Pids();
    // The match is exact, and the kernel cuts the comm of an ordinary process to 15 characters, so
    // a longer command has to be passed in its cut form.
    return std::any_of(pids.begin(), pids.end(),
                       [&](pid_t pid) { return CommandOf(pid) == command; });
}

std::vector<SProcessRef> CProcessTable::Holders(const fs::path& device) const {
    struct stat target {};
    if (::stat(device.c_str(), &target) != 0) {
        return {};
    }
    std::vector<pid_t> holders;
    // Locks: "1: FLOCK  ADVISORY  WRITE 1234 00:05:678 0 EOF"; a waiter has "->" after "1:".
    std::ifstream locks(m_procRoot / "locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) {
            words.push_back(word);
        }
        // The arrow moves the later words on by one: the pid is words[4] and the file words[5]
        // without it, words[5] and words[6] with it.
        const size_t first = words.size() > 1 && words[1] == "->" ? 2 : 1;
        if (words.size() < first + 5 || !NamesFile(words[first + 4], target)) {
            continue;
        }
        // The kernel lists an OFD lock with pid -1, which names no process; its holder can only
        // come from the descriptors below.
        if (const auto pid = Number(words[first + 3]); pid && *pid > 0) {
            holders.push_back(static_cast<pid_t>(*pid));
        }
    }
    // Open descriptors, where this user may look at them.
    for (pid_t pid : Pids()) {
        std::error_code error;
        for (fs::directory_iterator it(m_procRoot / std::to_string(pid) / "fd", error), end;
             !error && it != end; it.increment(error)) {
            struct stat open {};
            // stat follows the descriptor link to the open file itself, and one match is enough
            // for this process.
            if (::stat(it->path().c_str(), &open) == 0 && SameFile(open, target)) {
                holders.push_back(pid);
                break;
            }
        }
    }
    // unique drops only neighbours that are equal, so the sort must come first: 812, 640, 812
    // becomes 640, 812.
    std::sort(holders.begin(), holders.end());
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    std::vector<SProcessRef> result;
    for (pid_t pid : holders) {
        result.push_back({pid, CommandOf(pid)});
    }
    return result;
}

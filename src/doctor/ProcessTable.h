// The running processes as /proc shows them to this user: which commands run, and which
// processes have a device open or locked. Processes of other users show their locks
// (/proc/locks) but not their open files.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

struct SProcessRef {
    pid_t pid = 0;
    std::string command;  // /proc/PID/comm, "" when unreadable
};

class CProcessTable {
  public:
    explicit CProcessTable(std::filesystem::path procRoot);

    // Whether a process whose command (comm) is command runs.
    bool IsRunning(const std::string& command) const;
    // The processes that hold device: a lock on it (flock, POSIX or OFD lock) or, where their
    // open files may be looked at, a descriptor of it. Each process once, ascending pid.
    std::vector<SProcessRef> Holders(const std::filesystem::path& device) const;

  private:
    std::vector<pid_t> Pids() const;
    std::string CommandOf(pid_t pid) const;

    std::filesystem::path m_procRoot;
};

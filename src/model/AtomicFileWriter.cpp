#include "model/AtomicFileWriter.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/MessageIds.h"
#include "core/StringTable.h"

namespace {

namespace fs = std::filesystem;

// The temporary file: closed and removed unless it was renamed over the target.
class CTemporaryFile {
  public:
    explicit CTemporaryFile(const std::string& pattern) : m_name(pattern.begin(), pattern.end()) {
        m_name.push_back('\0');
        m_fd = ::mkstemp(m_name.data());
        m_created = m_fd >= 0;
    }
    ~CTemporaryFile() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        if (m_created && !m_kept) {
            ::unlink(m_name.data());
        }
    }
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    const char* Name() const { return m_name.data(); }
    // Closes the file; false when the close reports a write error.
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }
    void Keep() { m_kept = true; }

  private:
    std::vector<char> m_name;
    int m_fd = -1;
    bool m_created = false;
    bool m_kept = false;
};

// Holds back SIGXFSZ on this thread while it writes: a write past the file-size limit then
// fails with EFBIG (the save fails and cleans up) instead of ending the process. The signal
// this raised is taken off again before the previous mask returns.
class CFileSizeSignalHold {
  public:
    CFileSizeSignalHold() {
        sigemptyset(&m_signal);
        sigaddset(&m_signal, SIGXFSZ);
        m_held = ::pthread_sigmask(SIG_BLOCK, &m_signal, &m_previous) == 0;
    }
    ~CFileSizeSignalHold() {
        if (!m_held) {
            return;
        }
        if (sigismember(&m_previous, SIGXFSZ) == 0) {
            const timespec now{};
            while (::sigtimedwait(&m_signal, nullptr, &now) == SIGXFSZ) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    CFileSizeSignalHold(const CFileSizeSignalHold&) = delete;
    CFileSizeSignalHold& operator=(const CFileSizeSignalHold&) = delete;

  private:
    sigset_t m_signal{};
    sigset_t m_previous{};
    bool m_held = false;
};

bool Refuse(std::string& error, uint32_t reason) {
    error = LoadString(reason);
    return false;
}

bool Fail(std::string& error, const std::string& what) {
    error = what + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The process's file-creation mask, read without changing it (umask() would set it, which is
// not safe while other threads create files); 022 when it cannot be read.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8) & 0777);
        }
    }
    return 022;
}

// Where a save to path goes. target: path, or for a link the file it leads to; found: that
// file exists (its status in existing). False with the refusal or the system's reason.
bool ResolveSaveTarget(const std::string& path, fs::path& target, struct stat& existing,
                       bool& found, std::string& error) {
    target = path;
    found = false;
    struct stat own {};
    if (::lstat(path.c_str(), &own) != 0) {
        // A new name; a missing folder is reported by the creation of the temporary file.
        return errno == ENOENT ? true : Fail(error, path);
    }
    existing = own;
    if (S_ISLNK(own.st_mode)) {
        // Saving through a link replaces the file it points to, never the link itself.
        if (::stat(path.c_str(), &existing) != 0) {
            return errno == ENOENT || errno == ELOOP ? Refuse(error, kMsgSaveTargetBrokenLink)
                                                     : Fail(error, path);
        }
        std::error_code ec;
        target = fs::canonical(path, ec);
        if (ec) {
            errno = ec.value();
            return Fail(error, path);
        }
    }
    if (!S_ISREG(existing.st_mode)) {
        return Refuse(error, kMsgSaveTargetNotRegular);
    }
    // The rename would replace a file nobody may write, even one root could write: the
    // owner's write bit decides, and the permission of this process besides.
    if ((existing.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0) {
        return Refuse(error, kMsgSaveTargetReadOnly);
    }
    found = true;
    return true;
}

}  // namespace

bool CheckSaveTarget(const std::string& path, std::string& error) {
    fs::path target;
    struct stat existing {};
    bool found = false;
    return ResolveSaveTarget(path, target, existing, found, error);
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
    fs::path target;
    struct stat existing {};
    bool found = false;
    if (!ResolveSaveTarget(path, target, existing, found, error)) {
        return false;
    }
    // A replaced file keeps its permissions; a new one gets what the user's file-creation mask
    // allows, as any program's new file would (mkstemp alone would make it private).
    const mode_t mode = found ? existing.st_mode & 07777 : 0666 & ~CurrentUmask();

    CFileSizeSignalHold sizeSignal;
    CTemporaryFile temporary(target.string() + ".XXXXXX");
    if (!temporary.IsOpen()) {
        return Fail(error, path);
    }
    if (found && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())) {
        // The owner where the process may give it (root), else at least the group; a change of
        // owner clears set-id bits, so the mode comes after.
        if (::fchown(temporary.Fd(), existing.st_uid, existing.st_gid) != 0) {
            [[maybe_unused]] const int ignored =
                ::fchown(temporary.Fd(), static_cast<uid_t>(-1), existing.st_gid);
        }
    }
    if (::fchmod(temporary.Fd(), mode) != 0 || !WriteAll(temporary.Fd(), bytes) ||
        ::fsync(temporary.Fd()) != 0) {
        return Fail(error, path);
    }
    if (!temporary.Close()) {
        return Fail(error, path);
    }
    if (::rename(temporary.Name(), target.c_str()) != 0) {
        return Fail(error, path);
    }
    temporary.Keep();
    // The rename itself reaches the disk with the folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

#include "model/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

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

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Saving through a link replaces the file it points to, not the link.
    fs::path target(path);
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) {
            target = std::move(resolved);
        }
    }
    if (fs::is_directory(target, ec)) {
        errno = EISDIR;
        return Fail(error, path);
    }
    // An existing file keeps its permissions; a new one gets what the user's file-creation mask
    // allows, as any program's new file would (mkstemp alone would make it private).
    mode_t mode = 0666 & ~CurrentUmask();
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    }

    CTemporaryFile temporary(target.string() + ".XXXXXX");
    if (!temporary.IsOpen()) {
        return Fail(error, path);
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

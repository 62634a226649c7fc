/*
 * Wraps a POSIX descriptor: the constructor opens it, ReadAtMost collects bytes from it and the
 * destructor closes it. A failed open leaves a negative descriptor, so callers check IsOpen before
 * reading.
 */
#include "settings/ReadOnlyFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

CReadOnlyFile::CReadOnlyFile(const std::string& path)
    : m_fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}

CReadOnlyFile::~CReadOnlyFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

// Reaching limit and reaching the end both return true; a caller that must tell them apart can ask
// for one byte more than it accepts. After an error, bytes keeps what was read before it.
bool CReadOnlyFile::ReadAtMost(std::size_t limit, std::string& bytes) {
    bytes.clear();
    constexpr std::size_t kChunk = 64 * 1024;
    while (bytes.size() < limit) {
        const std::size_t want = std::min(kChunk, limit - bytes.size());
        const std::size_t before = bytes.size();
        bytes.resize(before + want);
        const ssize_t got = ::read(m_fd, bytes.data() + before, want);
        // A signal interrupted the read before any data arrived, so the added space is dropped and
        // the read repeated.
        if (got < 0 && errno == EINTR) {
            bytes.resize(before);
            continue;
        }
        if (got < 0) {
            // Saved before any further call can change errno.
            m_error = errno;
            bytes.resize(before);
            return false;
        }
        bytes.resize(before + static_cast<std::size_t>(got));
        if (got == 0) {
            break;
        }
    }
    return true;
}

/*
 * Takes an exclusive flock on a file in the runtime folder and keeps it through m_fd, where -1
 * means not locked, be it for want of a folder, a failed open or a lock held elsewhere.
 */
#include "jobs/NamedLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "jobs/RuntimeDir.h"

CNamedLock::CNamedLock(const std::string& name) : CNamedLock(name, true) {}

CNamedLock::CNamedLock(const std::string& name, bool wait) {
    const std::string dir = VelmRuntimeDir();
    if (dir.empty()) {
        return;
    }
    const std::string path = dir + "/" + name + ".lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return;
    }
    int rc;
    do {
        // A signal can interrupt the wait, so EINTR alone repeats the call; with LOCK_NB a held
        // lock ends the loop.
        rc = flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        close(fd);
        return;
    }
    m_fd = fd;
}

CNamedLock CNamedLock::TryLock(const std::string& name) {
    return CNamedLock(name, false);
}

CNamedLock::CNamedLock(CNamedLock&& other) noexcept : m_fd(other.m_fd) {
    // Without this the moved-from object's destructor would release the lock.
    other.m_fd = -1;
}

CNamedLock::~CNamedLock() {
    if (m_fd >= 0) {
        flock(m_fd, LOCK_UN);
        close(m_fd);
    }
}

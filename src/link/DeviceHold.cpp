/*
 * Takes an flock on the device and shares it within the process. Such a lock belongs to one open
 * of the file, so a second open here would conflict too; Share therefore hands out the living hold
 * again, and drivers ask Holds before locking a handle.
 */
#include "link/DeviceHold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "link/CableStatus.h"

uint32_t CDeviceHold::Take(const std::string& path, std::unique_ptr<CDeviceHold>& hold,
                           int& osError) {
    hold.reset();
    osError = 0;
    // Non-blocking, so that the open waits for no carrier; the line itself is left as it is.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        osError = errno;
        return CableStatusFromErrno(osError);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved before close can change it; a lock held elsewhere is reported as EBUSY,
        // which maps to kCableDeviceNotOpened.
        osError = (errno == EWOULDBLOCK) ? EBUSY : errno;
        ::close(fd);
        return CableStatusFromErrno(osError);
    }
    hold.reset(new CDeviceHold(fd, path));
    return kCableOk;
}

CDeviceHold::~CDeviceHold() {
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
}

uint32_t CDeviceHold::Share(const std::string& path, std::weak_ptr<CDeviceHold>& current,
                            std::shared_ptr<CDeviceHold>& hold, int& osError) {
    osError = 0;
    hold = current.lock();
    if (hold && hold->Path() == path) {
        return kCableOk;
    }
    std::unique_ptr<CDeviceHold> taken;
    const uint32_t status = Take(path, taken, osError);
    // After a failed Take both hold and current end up empty, even if current had named a living
    // hold on another path.
    hold = std::move(taken);
    current = hold;
    return status;
}

bool CDeviceHold::Holds(const std::weak_ptr<CDeviceHold>& current, const std::string& path) {
    const std::shared_ptr<CDeviceHold> hold = current.lock();
    return hold && hold->Path() == path;
}

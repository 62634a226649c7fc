// The lock of one serial device held for a whole device operation (its first job to its last),
// so that no other program, of any user, gets the device between the jobs. An flock() on a
// descriptor of the device itself, released when the object goes. Made by the drivers of
// real serial devices (HoldDevice); owned by the one who runs the operation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CDeviceHold {
  public:
    // Opens path and locks it without waiting. On failure returns the cable status and
    // leaves the errno in osError: EBUSY when another program holds the device.
    static uint32_t Take(const std::string& path, std::unique_ptr<CDeviceHold>& hold, int& osError);

    // The hold of path for a driver that remembers its current one in current: that one
    // again while it lives, else a new one (Take), remembered in current.
    static uint32_t Share(const std::string& path, std::weak_ptr<CDeviceHold>& current,
                          std::shared_ptr<CDeviceHold>& hold, int& osError);
    // Whether current holds path now (the handles opened on it then take no lock of their own).
    static bool Holds(const std::weak_ptr<CDeviceHold>& current, const std::string& path);

    ~CDeviceHold();
    CDeviceHold(const CDeviceHold&) = delete;
    CDeviceHold& operator=(const CDeviceHold&) = delete;

    const std::string& Path() const { return m_path; }

  private:
    CDeviceHold(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}

    int m_fd;
    std::string m_path;
};

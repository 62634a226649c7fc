/*
 * Serves one given path as device 0 and refuses other indexes. HoldDevice remembers the
 * operation's lock only weakly, so it ends with its last owner, and Open consults it each time.
 */
#include "link/ExplicitPortDriver.h"

#include <system_error>

#include "link/TtyHandle.h"

namespace fs = std::filesystem;

CExplicitPortDriver::CExplicitPortDriver(std::string path, fs::path sysfsRoot)
    : m_path(std::move(path)), m_sysfs(std::move(sysfsRoot)) {}

uint32_t CExplicitPortDriver::CountDevices(uint32_t& count) {
    std::error_code error;
    // A path that cannot be examined counts as absent, not as an error.
    count = fs::exists(m_path, error) ? 1 : 0;
    return kCableOk;
}

uint32_t CExplicitPortDriver::GetDescription(uint32_t index, std::string& description) {
    if (index != 0) {
        return kCableDeviceNotFound;
    }
    std::error_code error;
    // Links are resolved first because the sysfs lookup goes by file name: a link to /dev/ttyUSB0
    // is looked up as ttyUSB0.
    const fs::path real = fs::canonical(m_path, error);
    if (!error) {
        const auto port = m_sysfs.Describe(real.filename().string());
        if (port && !port->product.empty()) {
            description = port->product;
            return kCableOk;
        }
    }
    description = kVouchedDescription;
    return kCableOk;
}

std::string CExplicitPortDriver::GetLocation(uint32_t index) {
    return index == 0 ? m_path : "#" + std::to_string(index);
}

uint32_t CExplicitPortDriver::Open(uint32_t index, std::unique_ptr<ICableHandle>& handle) {
    handle.reset();
    if (index != 0) {
        // No system call was made, so an earlier errno must not be reported for this failure.
        m_lastOsError = 0;
        return kCableDeviceNotFound;
    }
    // While the hold lives the handle must not lock again, as its own flock would conflict with
    // it.
    return CTtyHandle::Open(m_path, handle, m_lastOsError, CDeviceHold::Holds(m_hold, m_path));
}

uint32_t CExplicitPortDriver::HoldDevice(uint32_t index, std::shared_ptr<CDeviceHold>& hold) {
    hold.reset();
    if (index != 0) {
        m_lastOsError = 0;
        return kCableDeviceNotFound;
    }
    return CDeviceHold::Share(m_path, m_hold, hold, m_lastOsError);
}

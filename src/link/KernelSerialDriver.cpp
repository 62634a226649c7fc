/*
 * Keeps one cached list of serial ports, filtered to a single USB vendor, and resolves device
 * indexes against it to name, open or hold a device. Calls that take an index lock the mutex, make
 * sure a list exists and then look the port up. CountDevices rebuilds the list, so an index
 * obtained earlier may mean another device afterwards.
 */
#include "link/KernelSerialDriver.h"

#include "link/TtyHandle.h"

CKernelSerialDriver::CKernelSerialDriver(std::filesystem::path sysfsRoot,
                                         std::filesystem::path devRoot)
    : m_sysfs(std::move(sysfsRoot), std::move(devRoot)) {}

// Relies on the caller holding m_mutex, since it rewrites the list the other calls read.
void CKernelSerialDriver::ScanIfNeeded() {
    if (m_scanned) {
        return;
    }
    m_ports.clear();
    for (SerialPortInfo& port : m_sysfs.List()) {
        if (port.vendorId == kFtdiVendorId) {
            m_ports.push_back(std::move(port));
        }
    }
    m_scanned = true;
}

// The pointer leads into m_ports and dies with the next scan, so callers use it only while they
// hold the mutex.
const SerialPortInfo* CKernelSerialDriver::Port(uint32_t index) const {
    return index < m_ports.size() ? &m_ports[index] : nullptr;
}

uint32_t CKernelSerialDriver::CountDevices(uint32_t& count) {
    std::lock_guard lock(m_mutex);
    m_scanned = false;
    ScanIfNeeded();
    count = static_cast<uint32_t>(m_ports.size());
    return kCableOk;
}

uint32_t CKernelSerialDriver::GetDescription(uint32_t index, std::string& description) {
    std::lock_guard lock(m_mutex);
    ScanIfNeeded();
    const SerialPortInfo* port = Port(index);
    if (!port) {
        return kCableDeviceNotFound;
    }
    description = port->product.substr(0, kMaxDescription);
    return kCableOk;
}

std::string CKernelSerialDriver::GetLocation(uint32_t index) {
    std::lock_guard lock(m_mutex);
    ScanIfNeeded();
    const SerialPortInfo* port = Port(index);
    return port ? port->devicePath : "#" + std::to_string(index);
}

uint32_t CKernelSerialDriver::Open(uint32_t index, std::unique_ptr<ICableHandle>& handle) {
    std::lock_guard lock(m_mutex);
    ScanIfNeeded();
    handle.reset();
    const SerialPortInfo* port = Port(index);
    if (!port) {
        // No system call failed here, so an older error number must not accompany this result.
        m_lastOsError = 0;
        return kCableDeviceNotFound;
    }
    return CTtyHandle::Open(port->devicePath, handle, m_lastOsError,
                            CDeviceHold::Holds(m_hold, port->devicePath));
}

uint32_t CKernelSerialDriver::HoldDevice(uint32_t index, std::shared_ptr<CDeviceHold>& hold) {
    std::lock_guard lock(m_mutex);
    ScanIfNeeded();
    hold.reset();
    const SerialPortInfo* port = Port(index);
    if (!port) {
        m_lastOsError = 0;
        return kCableDeviceNotFound;
    }
    // m_hold is weak: the callers' shared pointers alone keep the hold alive.
    return CDeviceHold::Share(port->devicePath, m_hold, hold, m_lastOsError);
}

int CKernelSerialDriver::LastOsError() const {
    std::lock_guard lock(m_mutex);
    return m_lastOsError;
}

// The cable driver on Linux: the FTDI USB serial ports the kernel offers as ttyUSBn, listed
// in ascending n (the device index), described by their USB product string, opened as ttys.
// Shared by the cable objects of one process; its calls are serialised inside.
#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "link/CableDriver.h"
#include "link/DeviceHold.h"
#include "link/SysfsSerialPorts.h"

class CKernelSerialDriver : public ICableDriver {
  public:
    static constexpr std::string_view kFtdiVendorId = "0403";
    // Descriptions are handed over like the chip's own: at most 63 bytes.
    static constexpr size_t kMaxDescription = 63;

    explicit CKernelSerialDriver(std::filesystem::path sysfsRoot = "/sys",
                                 std::filesystem::path devRoot = "/dev");

    // Scans sysfs afresh; the device indexes of the other calls refer to the latest scan
    // (a driver that never scanned scans on first use).
    uint32_t CountDevices(uint32_t& count) override;
    uint32_t GetDescription(uint32_t index, std::string& description) override;
    std::string GetLocation(uint32_t index) override;
    uint32_t Open(uint32_t index, std::unique_ptr<ICableHandle>& handle) override;
    uint32_t HoldDevice(uint32_t index, std::shared_ptr<CDeviceHold>& hold) override;
    int LastOsError() const override;

  private:
    void ScanIfNeeded();
    const SerialPortInfo* Port(uint32_t index) const;

    CSysfsSerialPorts m_sysfs;
    mutable std::mutex m_mutex;
    bool m_scanned = false;
    std::vector<SerialPortInfo> m_ports;
    int m_lastOsError = 0;
    std::weak_ptr<CDeviceHold> m_hold;  // the operation's lock, while it is held
};

// A cable driver for one serial device path the user named (a --port option or a setting):
// device index 0, present while the path exists, opened like the kernel driver's ports.
//
// Its description is the USB product string when the path is (or links to) a ttyUSBn whose
// USB device has one; otherwise the user vouched for the port and it is described as
// kVouchedDescription, an accepted programming-cable description, so that it is counted as
// a programming cable. A ttyUSBn cable with another product string is not counted.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "link/CableDriver.h"
#include "link/DeviceHold.h"
#include "link/SysfsSerialPorts.h"

class CExplicitPortDriver : public ICableDriver {
  public:
    static constexpr std::string_view kVouchedDescription = "Wend CPS Cable";

    explicit CExplicitPortDriver(std::string path, std::filesystem::path sysfsRoot = "/sys");

    uint32_t CountDevices(uint32_t& count) override;
    uint32_t GetDescription(uint32_t index, std::string& description) override;
    std::string GetLocation(uint32_t index) override;
    uint32_t Open(uint32_t index, std::unique_ptr<ICableHandle>& handle) override;
    uint32_t HoldDevice(uint32_t index, std::shared_ptr<CDeviceHold>& hold) override;
    int LastOsError() const override { return m_lastOsError; }

  private:
    std::string m_path;
    CSysfsSerialPorts m_sysfs;
    int m_lastOsError = 0;
    std::weak_ptr<CDeviceHold> m_hold;  // the operation's lock, while it is held
};

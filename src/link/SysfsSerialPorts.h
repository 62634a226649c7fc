// Finds USB serial ports (ttyUSBn) in sysfs with the vendor id and product string of the USB
// device each belongs to. The sysfs and device roots are given so tests can use a fake tree.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SerialPortInfo {
    std::string name;        // "ttyUSB3"
    unsigned number = 0;     // 3
    std::string devicePath;  // the device root joined with the name
    std::string vendorId;    // the USB device's idVendor, "" when none was found
    std::string product;     // the USB device's product string, "" when it has none
};

class CSysfsSerialPorts {
  public:
    explicit CSysfsSerialPorts(std::filesystem::path sysfsRoot = "/sys",
                               std::filesystem::path devRoot = "/dev");

    // Every ttyUSBn under class/tty, in ascending n.
    std::vector<SerialPortInfo> List() const;
    // One tty by name ("ttyUSB0"); none when it is no ttyUSBn or sysfs does not know it.
    std::optional<SerialPortInfo> Describe(const std::string& ttyName) const;

    // The n of "ttyUSBn", none for any other name.
    static std::optional<unsigned> UsbSerialNumber(const std::string& ttyName);

  private:
    std::filesystem::path m_sysfsRoot;
    std::filesystem::path m_devRoot;
};

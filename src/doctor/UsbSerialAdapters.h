// The USB serial adapters of the cable's chip maker as the USB bus sees them (sysfs
// bus/usb/devices), whether or not a serial port came of them: their product string, the
// driver that serves their interface and the ttyUSBn it made. The cable check starts here, so
// that a cable taken by another driver is still found.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct SUsbSerialAdapter {
    std::string usbName;    // "1-1.4": the place on the bus
    std::string productId;  // idProduct, "6001"
    std::string product;    // the product string, "" when it has none
    bool programmingCable = false;
    std::string driver;      // the driver of its first interface, "" when none is bound
    std::string ttyName;     // "ttyUSB0", "" when no serial port came of it
    std::string devicePath;  // the device root joined with ttyName, "" without one
};

class CUsbSerialAdapters {
  public:
    static constexpr const char* kSerialDriver = "ftdi_sio";

    CUsbSerialAdapters(std::filesystem::path sysfsRoot, std::filesystem::path devRoot);

    // Every device of the chip maker's vendor id on the bus, ordered by their place.
    std::vector<SUsbSerialAdapter> List() const;
    // Whether the kernel has the serial driver loaded (sysfs module/ftdi_sio).
    bool SerialDriverLoaded() const;

  private:
    std::filesystem::path m_sysfsRoot;
    std::filesystem::path m_devRoot;
};

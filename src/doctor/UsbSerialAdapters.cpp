/*
 * Lists the USB devices of one vendor from sysfs and follows each from the bus to its driver and
 * serial port. List starts at the devices themselves, reads their attributes, and then takes
 * driver and port from the first interface folder. A step that finds nothing leaves its field
 * empty and the device stays in the list, so a caller can tell how far the cable got.
 */
#include "doctor/UsbSerialAdapters.h"

#include <algorithm>
#include <system_error>

#include "doctor/SysfsText.h"
#include "link/KernelSerialDriver.h"
#include "link/SysfsSerialPorts.h"
#include "link/UsbCable.h"

namespace fs = std::filesystem;

namespace {

// The interface folders of a USB device ("1-1:1.0"), in name order.
std::vector<fs::path> Interfaces(const fs::path& device, const std::string& usbName) {
    std::vector<fs::path> interfaces;
    std::error_code error;
    for (fs::directory_iterator it(device, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The colon keeps out other entries that share the beginning: for "1-1" it accepts
        // "1-1:1.0" but not a device "1-1.4" behind it.
        if (name.rfind(usbName + ":", 0) == 0) {
            interfaces.push_back(it->path());
        }
    }
    std::sort(interfaces.begin(), interfaces.end());
    return interfaces;
}

// The lowest ttyUSBn made of an interface, "" when none.
std::string SerialPortOf(const fs::path& interface) {
    std::string best;
    unsigned bestNumber = 0;
    std::error_code error;
    for (fs::directory_iterator it(interface, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const auto number = CSysfsSerialPorts::UsbSerialNumber(name);
        // The numbers are compared, not the names, since as text "ttyUSB10" would come before
        // "ttyUSB2". best.empty() marks the first find, because 0 is a valid number.
        if (number && (best.empty() || *number < bestNumber)) {
            best = name;
            bestNumber = *number;
        }
    }
    return best;
}

std::string DriverOf(const fs::path& interface) {
    std::error_code error;
    // The driver entry is a link to the driver's folder, whose last part is the name. An interface
    // without a driver has no such link, and the read error then gives "".
    const fs::path target = fs::read_symlink(interface / "driver", error);
    return error ? "" : target.filename().string();
}

}  // namespace

CUsbSerialAdapters::CUsbSerialAdapters(fs::path sysfsRoot, fs::path devRoot)
    : m_sysfsRoot(std::move(sysfsRoot)), m_devRoot(std::move(devRoot)) {}

std::vector<SUsbSerialAdapter> CUsbSerialAdapters::List() const {
    std::vector<SUsbSerialAdapter> adapters;
    std::error_code error;
    for (fs::directory_iterator it(m_sysfsRoot / "bus" / "usb" / "devices", error), end;
         !error && it != end; it.increment(error)) {
        const fs::path device = it->path();
        const std::string usbName = device.filename().string();
        // The bus folder lists interfaces beside devices, and a colon in the name marks an
        // interface. An unreadable idVendor reads as "" and is passed over as another vendor's.
        if (usbName.find(':') != std::string::npos ||
            ReadSysfsText(device / "idVendor") != CKernelSerialDriver::kFtdiVendorId) {
            continue;
        }
        SUsbSerialAdapter adapter;
        adapter.usbName = usbName;
        adapter.productId = ReadSysfsText(device / "idProduct");
        adapter.product = ReadSysfsText(device / "product");
        adapter.programmingCable = CUsbCable::IsProgrammingCable(adapter.product);
        const std::vector<fs::path> interfaces = Interfaces(device, usbName);
        if (!interfaces.empty()) {
            adapter.driver = DriverOf(interfaces.front());
            adapter.ttyName = SerialPortOf(interfaces.front());
        }
        // Joining an empty name would give the device root itself as a path, so devicePath stays
        // empty without a port.
        if (!adapter.ttyName.empty()) {
            adapter.devicePath = (m_devRoot / adapter.ttyName).string();
        }
        adapters.push_back(std::move(adapter));
    }
    std::sort(adapters.begin(), adapters.end(),
              [](const SUsbSerialAdapter& a, const SUsbSerialAdapter& b) {
                  return a.usbName < b.usbName;
              });
    return adapters;
}

bool CUsbSerialAdapters::SerialDriverLoaded() const {
    std::error_code error;
    // The error argument makes a failed look-up count as not loaded instead of throwing.
    return fs::is_directory(m_sysfsRoot / "module" / kSerialDriver, error);
}

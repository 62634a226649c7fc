/*
 * Turns the tty entries of a sysfs tree into port records sorted by number. List passes each name
 * under class/tty to Describe, which filters by name, resolves the device link to its real
 * directory and climbs from there to the USB attributes. A name that cannot be resolved is left
 * out, and a tty directory that cannot be opened gives an empty list. Nothing is cached, so each
 * call reads the tree afresh.
 */
#include "link/SysfsSerialPorts.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "ttyUSB";
// Far more levels than a USB tree has (bus, hubs, device, interface, port).
constexpr int kMaxLevels = 32;
constexpr size_t kMaxAttributeSize = 256;

// The first line of a sysfs attribute file without its line end; "" when unreadable.
std::string ReadAttribute(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text(kMaxAttributeSize, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Attributes shorter than the buffer end the read early, so gcount, not the stream state,
    // tells how much is valid. A file that did not open gives 0 and thus "".
    text.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    if (const auto end = text.find_first_of("\r\n"); end != std::string::npos) {
        text.resize(end);
    }
    return text;
}

// Compares whole path components: "/sys/devices" lies within "/sys", "/system" does not.
bool IsWithin(const fs::path& path, const fs::path& root) {
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

}  // namespace

CSysfsSerialPorts::CSysfsSerialPorts(fs::path sysfsRoot, fs::path devRoot)
    : m_sysfsRoot(std::move(sysfsRoot)), m_devRoot(std::move(devRoot)) {}

std::optional<unsigned> CSysfsSerialPorts::UsbSerialNumber(const std::string& ttyName) {
    if (ttyName.size() <= kPrefix.size() || ttyName.compare(0, kPrefix.size(), kPrefix) != 0) {
        return std::nullopt;
    }
    unsigned number = 0;
    const char* first = ttyName.data() + kPrefix.size();
    const char* last = ttyName.data() + ttyName.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // Parsing stops at the first non-digit, so "ttyUSB3x" leaves end short of last and is refused,
    // as is a number too large for unsigned.
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return number;
}

std::optional<SerialPortInfo> CSysfsSerialPorts::Describe(const std::string& ttyName) const {
    const auto number = UsbSerialNumber(ttyName);
    if (!number) {
        return std::nullopt;
    }
    std::error_code error;
    // The walk below compares resolved paths, so the root must be resolved too; a root reached
    // through a symlink would otherwise match nothing.
    const fs::path root = fs::canonical(m_sysfsRoot, error);
    if (error) {
        return std::nullopt;
    }
    fs::path at = fs::canonical(m_sysfsRoot / "class" / "tty" / ttyName / "device", error);
    if (error) {
        return std::nullopt;
    }
    SerialPortInfo info;
    info.name = ttyName;
    info.number = *number;
    info.devicePath = (m_devRoot / ttyName).string();
    // Walk up from the serial port through its USB interface to the USB device, the first
    // directory that holds idVendor; never above the sysfs root.
    for (int level = 0; level < kMaxLevels && IsWithin(at, root) && at != root; ++level) {
        if (fs::exists(at / "idVendor", error)) {
            info.vendorId = ReadAttribute(at / "idVendor");
            info.product = ReadAttribute(at / "product");
            break;
        }
        at = at.parent_path();
    }
    // A port without idVendor above it is still returned, with both strings empty.
    return info;
}

std::vector<SerialPortInfo> CSysfsSerialPorts::List() const {
    std::vector<SerialPortInfo> ports;
    std::error_code error;
    fs::directory_iterator it(m_sysfsRoot / "class" / "tty", error);
    if (error) {
        return ports;
    }
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (auto info = Describe(name)) {
            ports.push_back(std::move(*info));
        }
    }
    // Directory order is unspecified, and comparing numbers puts ttyUSB10 after ttyUSB2.
    std::sort(ports.begin(), ports.end(),
              [](const SerialPortInfo& a, const SerialPortInfo& b) { return a.number < b.number; });
    return ports;
}

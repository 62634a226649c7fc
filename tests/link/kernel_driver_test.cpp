// The kernel serial driver's discovery over a fake sysfs tree, the explicit port driver's
// description, and the tty code itself on a pseudo-terminal.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "common/TempFolder.h"
#include "link/ExplicitPortDriver.h"
#include "link/KernelSerialDriver.h"
#include "link/UsbCable.h"
#include "support/RecordingClock.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

class FakeSysfs {
  public:
    FakeSysfs() {
        fs::create_directories(root / "sys" / "class" / "tty");
        fs::create_directories(root / "dev");
        Attribute("sys/devices/pci0000:00/usb1/idVendor", "1d6b");
        Attribute("sys/devices/pci0000:00/usb1/product", "xHCI Host Controller");
    }
    void Attribute(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text << '\n';
    }
    // A USB device at usb1/<port> with one serial port ttyName; empty vendor or product
    // leave the attribute out.
    void UsbSerial(const std::string& port, const std::string& tty, const std::string& vendor,
                   const std::string& product) {
        const std::string device = "sys/devices/pci0000:00/usb1/" + port;
        if (!vendor.empty()) {
            Attribute(device + "/idVendor", vendor);
        }
        if (!product.empty()) {
            Attribute(device + "/product", product);
        }
        const fs::path portDir = root / device / (port + ":1.0") / tty;
        fs::create_directories(portDir / "tty" / tty);
        fs::create_directories(root / "sys" / "class" / "tty" / tty);
        fs::create_directory_symlink(portDir, root / "sys" / "class" / "tty" / tty / "device");
    }
    fs::path Sys() const { return root / "sys"; }
    fs::path Dev() const { return root / "dev"; }
    CTempFolder folder{"velm-sysfs"};
    const fs::path root = folder.Root();
};

TEST(KernelSerialDriver, FindsFtdiPortsInTtyOrder) {
    FakeSysfs sysfs;
    sysfs.UsbSerial("1-1", "ttyUSB10", "0403", "Wend CPS Cable");
    sysfs.UsbSerial("1-2", "ttyUSB2", "0403", "Tarn Series CPS Cable");
    sysfs.UsbSerial("1-3", "ttyUSB0", "067b", "USB-Serial Controller");  // not FTDI
    sysfs.UsbSerial("1-4", "ttyUSB5", "0403", "");                       // no product string
    fs::create_directories(sysfs.Sys() / "class" / "tty" / "ttyS0");     // no device
    sysfs.UsbSerial("1-5", "ttyACM0", "0403", "Wend CPS Cable");         // not a ttyUSB

    auto driver = std::make_shared<CKernelSerialDriver>(sysfs.Sys(), sysfs.Dev());
    uint32_t count = 0;
    ASSERT_EQ(driver->CountDevices(count), kCableOk);
    ASSERT_EQ(count, 3u);
    const std::pair<std::string, std::string> expected[] = {
        {"Tarn Series CPS Cable", "ttyUSB2"}, {"", "ttyUSB5"}, {"Wend CPS Cable", "ttyUSB10"}};
    for (uint32_t i = 0; i < count; ++i) {
        std::string description = "x";
        EXPECT_EQ(driver->GetDescription(i, description), kCableOk);
        EXPECT_EQ(description, expected[i].first);
        EXPECT_EQ(driver->GetLocation(i), (sysfs.Dev() / expected[i].second).string());
    }
    std::string description;
    EXPECT_EQ(driver->GetDescription(3, description), kCableDeviceNotFound);

    CRecordingClock clock;
    CUsbCable cable(driver, clock);
    uint32_t first = 9;
    EXPECT_EQ(cable.FindCables(first), 2u);
    EXPECT_EQ(first, 0u);

    // The device node does not exist in the fake tree: a clear "not found" with its errno.
    std::unique_ptr<ICableHandle> handle;
    EXPECT_EQ(driver->Open(0, handle), kCableDeviceNotFound);
    EXPECT_EQ(driver->LastOsError(), ENOENT);
    EXPECT_EQ(handle, nullptr);
}

TEST(KernelSerialDriver, NoSysfsMeansNoDevices) {
    CKernelSerialDriver driver("/nonexistent/velm-sysfs", "/nonexistent/dev");
    uint32_t count = 7;
    EXPECT_EQ(driver.CountDevices(count), kCableOk);
    EXPECT_EQ(count, 0u);
}

TEST(ExplicitPortDriver, DescriptionFromSysfsOrVouched) {
    FakeSysfs sysfs;
    sysfs.UsbSerial("1-1", "ttyUSB3", "0403", "FT232R USB UART");
    sysfs.UsbSerial("1-2", "ttyUSB4", "0403", "");
    for (const char* name : {"ttyUSB3", "ttyUSB4", "ttyS1"}) {
        std::ofstream(sysfs.Dev() / name) << "";
    }
    fs::create_symlink(sysfs.Dev() / "ttyUSB3", sysfs.Dev() / "by-id-cable");
    struct Case {
        std::string path;
        std::string description;
    };
    const Case cases[] = {
        {(sysfs.Dev() / "ttyUSB3").string(), "FT232R USB UART"},
        {(sysfs.Dev() / "by-id-cable").string(), "FT232R USB UART"},
        {(sysfs.Dev() / "ttyUSB4").string(), "Wend CPS Cable"},
        {(sysfs.Dev() / "ttyS1").string(), "Wend CPS Cable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CExplicitPortDriver driver(c.path, sysfs.Sys());
        uint32_t count = 0;
        EXPECT_EQ(driver.CountDevices(count), kCableOk);
        EXPECT_EQ(count, 1u);
        std::string description;
        EXPECT_EQ(driver.GetDescription(0, description), kCableOk);
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(driver.GetLocation(0), c.path);
        EXPECT_EQ(driver.GetDescription(1, description), kCableDeviceNotFound);
    }
    CExplicitPortDriver gone((sysfs.Dev() / "ttyUSB9").string(), sysfs.Sys());
    uint32_t count = 5;
    EXPECT_EQ(gone.CountDevices(count), kCableOk);
    EXPECT_EQ(count, 0u);
    std::unique_ptr<ICableHandle> handle;
    EXPECT_EQ(gone.Open(0, handle), kCableDeviceNotFound);
    EXPECT_EQ(gone.LastOsError(), ENOENT);
}

// The master side of a pseudo-terminal, for the tty code under test on the slave side.
class PtyMaster {
  public:
    PtyMaster() {
        fd = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0 && grantpt(fd) == 0 && unlockpt(fd) == 0) {
            slave = ptsname(fd);
        }
    }
    ~PtyMaster() { Close(); }
    void Close() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    // Reads up to want bytes, waiting at most 2 s in all.
    Bytes Read(size_t want) {
        Bytes out;
        for (int i = 0; i < 20 && out.size() < want; ++i) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) {
                continue;
            }
            uint8_t buffer[512];
            const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, want - out.size()));
            if (n <= 0) {
                break;
            }
            out.insert(out.end(), buffer, buffer + n);
        }
        return out;
    }
    int fd = -1;
    std::string slave;
};

TEST(TtyHandle, RawBytesBothWaysOnAPseudoTerminal) {
    PtyMaster master;
    ASSERT_FALSE(master.slave.empty());
    CRecordingClock clock;
    CUsbCable cable(std::make_shared<CExplicitPortDriver>(master.slave), clock);
    ASSERT_TRUE(cable.OpenAndConfigure(0)) << CableStatusName(cable.LastStatus());
    EXPECT_TRUE(clock.pauses.empty());

    Bytes every(256);
    for (size_t i = 0; i < every.size(); ++i) {
        every[i] = static_cast<uint8_t>(i);
    }
    // Out through the cable: no output processing (a line feed stays a line feed).
    ASSERT_EQ(cable.Write(every), 256u);
    EXPECT_EQ(master.Read(256), every);

    // In through the cable: no input processing, no signals, no flow control characters.
    ASSERT_EQ(::write(master.fd, every.data(), every.size()), 256);
    Bytes got(256);
    uint32_t total = 0;
    for (int i = 0; i < 20 && total < got.size(); ++i) {
        total += cable.Read(std::span(got).subspan(total));
    }
    EXPECT_EQ(total, 256u);
    EXPECT_EQ(got, every);

    // Silence: a short count after the read timeout, not an error.
    std::array<uint8_t, 4> buffer{};
    EXPECT_EQ(cable.Read(buffer), 0u);
    EXPECT_EQ(cable.LastStatus(), kCableOk);
    EXPECT_TRUE(cable.Purge(3));

    // Taken exclusively: a second open is refused (root is exempt from this rule).
    if (geteuid() != 0) {
        CUsbCable second(std::make_shared<CExplicitPortDriver>(master.slave), clock);
        EXPECT_FALSE(second.Open(0));
        EXPECT_EQ(second.LastStatus(), kCableDeviceNotOpened);
        EXPECT_EQ(second.LastOsError(), EBUSY);
    }

    // The other side hangs up: the read fails and the status says so.
    master.Close();
    EXPECT_EQ(cable.Read(buffer), 0u);
    EXPECT_EQ(cable.LastStatus(), kCableIoError);
    EXPECT_EQ(cable.LastOsError(), EIO);
    EXPECT_TRUE(cable.Close());
}

}  // namespace

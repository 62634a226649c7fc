/*
 * Builds a small imitation of a Linux file tree under one temporary root and hands its paths to
 * the cable check. The constructor lays out the folders and files that the other methods then
 * extend with plain files and symbolic links. Environment() copies the user and the set of denied
 * paths, so later changes to those do not reach an environment already returned, while later
 * changes to the tree do.
 */
#include "common/FakeSystem.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path SourceDir() {
    return VELM_SOURCE_DIR;
}

}  // namespace

CFakeSystem::CFakeSystem() {
    for (const char* dir : {"sys/bus/usb/devices", "sys/bus/usb/drivers/ftdi_sio",
                            "sys/bus/usb/drivers/usbfs", "sys/module/ftdi_sio", "dev", "proc",
                            "etc/udev/rules.d", "lib/udev/rules.d", "prefix/lib/udev/rules.d"}) {
        fs::create_directories(m_root / dir);
    }
    // Under group 0 the root line is left out, so gid 0 names dialout alone. With gid 1000 the
    // file gives root 0, plugdev 1001 and dialout 1000.
    const std::string gid = std::to_string(SerialGroup());
    // The files the test makes get its own group; here that group is "dialout".
    Write(m_root / "etc" / "group", std::string(SerialGroup() != 0 ? "root:x:0:\n" : "") +
                                        "plugdev:x:" + std::to_string(SerialGroup() + 1) +
                                        ":alice\ndialout:x:" + gid + ":alice,carol\n");
    Write(m_root / "proc" / "locks", "");
    user.uid = 1000;
    user.name = "alice";
    user.groups = {SerialGroup()};
}

// New files normally take the process's effective group, so this is the group a made port node
// belongs to.
gid_t CFakeSystem::SerialGroup() const {
    return ::getegid();
}

// Replaces the text of an existing file, and makes missing parent folders first because opening a
// stream does not.
void CFakeSystem::Write(const fs::path& file, const std::string& text) const {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Each usbName can be used once per system: creating a link that already exists throws. "1-1" with
// "ttyUSB0" puts the port at usb1/1-1/1-1:1.0/ttyUSB0/tty/ttyUSB0.
void CFakeSystem::UsbDevice(const std::string& usbName, const std::string& product,
                            const std::string& productId, const std::string& driver,
                            const std::string& tty, bool node) {
    // As sysfs has it: bus/usb/devices/NAME leads to the device's folder, which holds the
    // attributes and the interface folder NAME:1.0 with its driver link and its port.
    const fs::path device = m_root / "sys" / "devices" / "pci0000:00" / "usb1" / usbName;
    Write(device / "idVendor", "0403\n");
    Write(device / "idProduct", productId + "\n");
    if (!product.empty()) {
        Write(device / "product", product + "\n");
    }
    const fs::path interface = device / (usbName + ":1.0");
    fs::create_directories(interface);
    // The driver's folder is made here too, so that a driver the constructor did not prepare still
    // gives a link that resolves.
    if (!driver.empty()) {
        fs::create_directories(m_root / "sys" / "bus" / "usb" / "drivers" / driver);
        fs::create_directory_symlink(m_root / "sys" / "bus" / "usb" / "drivers" / driver,
                                     interface / "driver");
    }
    if (!tty.empty()) {
        fs::create_directories(interface / tty / "tty" / tty);
        if (node) {
            Write(Dev(tty), "");
            // Set explicitly because the umask decides the mode of a newly created file.
            fs::permissions(Dev(tty), fs::perms(0660));
        }
    }
    fs::create_directory_symlink(device, m_root / "sys" / "bus" / "usb" / "devices" / usbName);
    fs::create_directory_symlink(interface,
                                 m_root / "sys" / "bus" / "usb" / "devices" / (usbName + ":1.0"));
}

// The driver's folder under sys/bus/usb/drivers and the links to it stay.
void CFakeSystem::UnloadSerialDriver() {
    fs::remove_all(m_root / "sys" / "module" / "ftdi_sio");
}

fs::path CFakeSystem::RuleDir(const std::string& where) const {
    return where == "prefix" ? m_root / "prefix" / "lib" / "udev" / "rules.d"
                             : m_root / where / "udev" / "rules.d";
}

// Throws when the folder already holds the rule, whereas WriteRule() replaces it.
void CFakeSystem::InstallRule(const std::string& where) {
    fs::copy_file(SourceDir() / "dist" / "99-velmcps-cable.rules",
                  RuleDir(where) / "99-velmcps-cable.rules");
}

void CFakeSystem::WriteRule(const std::string& where, const std::string& text) {
    Write(RuleDir(where) / "99-velmcps-cable.rules", text);
}

// udev takes rule files in name order across its folders, so this one comes before the 99- cable
// rule.
void CFakeSystem::WriteBrlttyRule(const std::string& text) {
    Write(RuleDir("lib") / "85-brltty.rules", text);
}

// A relative target resolves inside dev, and it need not exist.
void CFakeSystem::StableName(const std::string& target) {
    fs::create_symlink(target, Dev("velmcps-cable"));
}

void CFakeSystem::Process(pid_t pid, const std::string& command, const fs::path& fdTarget) {
    const fs::path dir = m_root / "proc" / std::to_string(pid);
    Write(dir / "comm", command + "\n");
    fs::create_directories(dir / "fd");
    if (!fdTarget.empty()) {
        fs::create_symlink(fdTarget, dir / "fd" / "3");
    }
}

// The file must exist beforehand, as its device and inode identify the lock. A symbolic link is
// followed to the file behind it. Device 8:1 with inode 1234 is written as 08:01:1234: hexadecimal
// device numbers, decimal inode.
void CFakeSystem::Lock(pid_t pid, const fs::path& file) {
    struct stat node {};
    ::stat(file.c_str(), &node);
    char line[128];
    std::snprintf(line, sizeof line, "1: FLOCK  ADVISORY  WRITE %d %02x:%02x:%lu 0 EOF\n",
                  static_cast<int>(pid), ::major(node.st_dev), ::minor(node.st_dev),
                  static_cast<unsigned long>(node.st_ino));
    std::ofstream(m_root / "proc" / "locks", std::ios::app) << line;
}

SDoctorEnvironment CFakeSystem::Environment() const {
    SDoctorEnvironment environment;
    environment.sysfsRoot = m_root / "sys";
    environment.devRoot = m_root / "dev";
    environment.procRoot = m_root / "proc";
    environment.groupFile = m_root / "etc" / "group";
    environment.udevRuleDirs = {RuleDir("etc"), RuleDir("lib")};
    environment.installedRuleDir = RuleDir("prefix");
    environment.user = user;
    environment.readWriteAccess = [denied = m_denied](const fs::path& path) {
        // With an error code, a failed lookup counts as a missing path and does not throw.
        std::error_code error;
        if (!fs::exists(path, error)) {
            return ENOENT;
        }
        // Paths are compared as spelled, so denying ttyUSB0 does not deny a link leading to it. A
        // missing path gives ENOENT even when denied.
        return denied.count(path.string()) != 0 ? EACCES : 0;
    };
    return environment;
}

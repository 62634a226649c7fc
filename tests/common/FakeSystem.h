// A made-up Linux system for the cable check: sysfs with USB devices, /dev, /proc, a group
// file and udev rule folders in a temporary folder, and a user of the test's choosing.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <set>
#include <string>

#include "common/TempFolder.h"
#include "doctor/DoctorEnvironment.h"

class CFakeSystem {
  public:
    // An empty system: no USB devices, the serial driver loaded, a group file whose "dialout"
    // is the group the test's files get (and lists "alice"), no udev rules, no processes.
    CFakeSystem();

    // A USB device of the cable's chip at usbName; driver "" binds none, tty "" makes no port.
    // The port's device node is made (mode 0660) unless node is false.
    void UsbDevice(const std::string& usbName, const std::string& product,
                   const std::string& productId = "6001", const std::string& driver = "ftdi_sio",
                   const std::string& tty = "ttyUSB0", bool node = true);
    void Cable(const std::string& usbName = "1-1", const std::string& tty = "ttyUSB0") {
        UsbDevice(usbName, "Wend CPS Cable", "6001", "ftdi_sio", tty);
    }
    void UnloadSerialDriver();

    // The shipped rule into a rule folder: "etc", "lib" (udev reads both) or "prefix".
    void InstallRule(const std::string& where = "etc");
    void WriteRule(const std::string& where, const std::string& text);
    void WriteBrlttyRule(const std::string& text);
    void StableName(const std::string& target = "ttyUSB0");

    // A process; fdTarget names a file its descriptor 3 leads to ("" for none).
    void Process(pid_t pid, const std::string& command, const std::filesystem::path& fdTarget = {});
    // A line of /proc/locks for an flock of file by pid.
    void Lock(pid_t pid, const std::filesystem::path& file);

    void DenyAccess(const std::filesystem::path& path) { m_denied.insert(path.string()); }
    std::filesystem::path Dev(const std::string& name) const { return m_root / "dev" / name; }
    gid_t SerialGroup() const;

    // The environment of the check over this system, for user.
    SDoctorEnvironment Environment() const;
    SDoctorUser user;  // alice, who has the serial group

  private:
    std::filesystem::path RuleDir(const std::string& where) const;
    void Write(const std::filesystem::path& file, const std::string& text) const;

    CTempFolder m_folder{"velm-doctor"};
    std::filesystem::path m_root = m_folder.Root();
    std::set<std::string> m_denied;
};

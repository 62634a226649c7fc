// Where the cable check looks and who it checks for: the folders of the system (sysfs, /dev,
// /proc, the group file, the udev rule folders) and the user's identity. The defaults are the
// running system's; tests hand in a fake tree and a made-up user.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SDoctorUser {
    uid_t uid = 0;
    std::string name;
    // The groups this login has: the effective group and the supplementary ones.
    std::vector<gid_t> groups;

    // The user of this process (getuid, getpwuid, getegid and getgroups).
    static SDoctorUser Current();
    bool HasGroup(gid_t gid) const;
};

struct SDoctorEnvironment {
    std::filesystem::path sysfsRoot = "/sys";
    std::filesystem::path devRoot = "/dev";
    std::filesystem::path procRoot = "/proc";
    // The group file to read; none: the system's group database (getgrgid, getgrnam).
    std::optional<std::filesystem::path> groupFile;
    // The folders udev reads rules from, first the one that wins, then the install prefix's
    // folder of the program's rule (which udev may not read).
    std::vector<std::filesystem::path> udevRuleDirs = SystemUdevRuleDirs();
    std::filesystem::path installedRuleDir = InstalledRuleDir();
    SDoctorUser user = SDoctorUser::Current();
    // 0 when the user may open path for reading and writing, else the errno why not. The
    // default asks the kernel for this process (faccessat with the effective ids); it never
    // opens the device.
    std::function<int(const std::filesystem::path&)> readWriteAccess = KernelReadWriteAccess;

    // /etc/udev/rules.d, /run/udev/rules.d, /usr/lib/udev/rules.d, /lib/udev/rules.d.
    static std::vector<std::filesystem::path> SystemUdevRuleDirs();
    // Where `cmake --install` put the rule (the build's install prefix and rule folder).
    static std::filesystem::path InstalledRuleDir();
    static int KernelReadWriteAccess(const std::filesystem::path& path);
};

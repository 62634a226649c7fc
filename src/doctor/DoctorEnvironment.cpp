/*
 * Fills in the defaults for the running system: the identity of this process, the rule folders and
 * the access test. They are used where the caller of the check sets nothing else.
 */
#include "doctor/DoctorEnvironment.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#ifndef VELM_INSTALLED_UDEV_RULES_DIR
#define VELM_INSTALLED_UDEV_RULES_DIR "/usr/local/lib/udev/rules.d"
#endif

SDoctorUser SDoctorUser::Current() {
    SDoctorUser user;
    user.uid = ::getuid();
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(user.uid, &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr) {
        user.name = found->pw_name;
    }
    // POSIX leaves open whether getgroups includes the effective group, so it is added first; a
    // duplicate does not disturb HasGroup.
    user.groups.push_back(::getegid());
    // A size of 0 only asks for the count; the second call fills the array and may return fewer.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<size_t>(count));
        const int got = ::getgroups(count, groups.data());
        if (got > 0) {
            groups.resize(static_cast<size_t>(got));
            user.groups.insert(user.groups.end(), groups.begin(), groups.end());
        }
    }
    return user;
}

bool SDoctorUser::HasGroup(gid_t gid) const {
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

std::vector<std::filesystem::path> SDoctorEnvironment::SystemUdevRuleDirs() {
    return {"/etc/udev/rules.d", "/run/udev/rules.d", "/usr/lib/udev/rules.d", "/lib/udev/rules.d"};
}

std::filesystem::path SDoctorEnvironment::InstalledRuleDir() {
    return VELM_INSTALLED_UDEV_RULES_DIR;
}

// AT_EACCESS tests with the effective ids, as open would, where plain access() uses the real ones.
int SDoctorEnvironment::KernelReadWriteAccess(const std::filesystem::path& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

/*
 * Picks a base folder, makes the private folder below it, then checks what is really there, so a
 * folder that already existed passes the same test as a new one.
 */
#include "jobs/RuntimeDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool IsUsableDir(const std::string& path, std::string* error) {
    struct stat st {};
    // lstat does not follow a symbolic link, so a link in the folder's place fails the directory
    // test below.
    if (lstat(path.c_str(), &st) != 0) {
        if (error)
            *error = path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 0077) != 0) {
        if (error)
            *error = path + " is not a private folder of this user";
        return false;
    }
    return true;
}

bool MakePrivateDir(const std::string& path, std::string* error) {
    // EEXIST is no failure here: later runs find the folder already made.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = path + ": " + std::strerror(errno);
        return false;
    }
    return IsUsableDir(path, error);
}

}  // namespace

std::string VelmRuntimeDir(std::string* error) {
    std::string base;
    // A relative value is ignored, and so is one that names no existing directory.
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && xdg[0] == '/') {
        struct stat st {};
        if (stat(xdg, &st) == 0 && S_ISDIR(st.st_mode)) {
            base = xdg;
        }
    }
    std::string dir = base.empty() ? "/tmp/velmcps-" + std::to_string(getuid()) : base + "/velmcps";
    return MakePrivateDir(dir, error) ? dir : std::string();
}

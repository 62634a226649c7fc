/*
 * Finds the machine settings file by climbing from a folder towards the root and testing the same
 * relative path below each folder. The search beside the program only supplies the start folder.
 * Failures of the file system come back as an empty string, since the calls used take an error
 * code.
 */
#include "settings/MachineSettingsLocator.h"

#include <filesystem>

#include "settings/SettingsStore.h"

namespace {

// The build tree's programs sit at most this deep below the build folder (tests/settings/x).
constexpr int kMaxLevelsUp = 6;

}  // namespace

std::string MachineSettingsFileBelow(const std::string& prefix) {
    // The extension is joined as text, because the path's slash operator would make it a component
    // of its own.
    return (std::filesystem::path(prefix) / "etc" / "xdg" / CSettingsStore::kOrganization /
            (std::string(CSettingsStore::kApplication) + ".ini"))
        .string();
}

std::string FindMachineSettingsFrom(const std::string& startFolder) {
    if (startFolder.empty()) {
        return {};
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(startFolder, error);
    if (error) {
        return {};
    }
    // Level 0 is the start folder itself, so up to seven folders are tested.
    for (int level = 0; level <= kMaxLevelsUp; ++level) {
        const std::string candidate = MachineSettingsFileBelow(folder.string());
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
        // The root is its own parent; without this stop it would be tested again until the levels
        // ran out.
        if (!folder.has_parent_path() || folder.parent_path() == folder) {
            break;
        }
        folder = folder.parent_path();
    }
    return {};
}

std::string FindMachineSettingsBesideProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return FindMachineSettingsFrom(program.parent_path().string());
}

// The udev rules the cable check reads: the program's own rule (where it is installed,
// whether udev reads it there, whether it is the current one) and brltty's rules that claim
// USB devices of the cable's kind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SProgramRule {
    std::filesystem::path path;
    bool readByUdev = false;       // in a folder udev reads
    bool givesStableName = false;  // SYMLINK+="velmcps-cable"
    bool ignoredByModemManager = false;
};

class CUdevRules {
  public:
    static constexpr const char* kRuleName = "99-velmcps-cable.rules";
    static constexpr const char* kStableName = "velmcps-cable";

    // udevDirs in order of precedence (the first file of a name wins); installedDir: where the
    // program installed its rule, which udev may not read.
    CUdevRules(std::vector<std::filesystem::path> udevDirs, std::filesystem::path installedDir);

    // The rule udev uses, else the installed copy udev does not read; none when neither.
    std::optional<SProgramRule> ProgramRule() const;
    // The brltty rule files that udev uses and that claim the USB device vendor:product (hex
    // as sysfs writes them, "0403" and "6001").
    std::vector<std::filesystem::path> BrlttyRulesClaiming(const std::string& vendorId,
                                                           const std::string& productId) const;

  private:
    std::vector<std::filesystem::path> m_udevDirs;
    std::filesystem::path m_installedDir;
};

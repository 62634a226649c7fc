/*
 * Finds the program's own udev rule and the brltty rules that claim a given USB device. Both
 * searches go through the udev folders in their given order, so that a file in an earlier folder
 * hides one of the same name in a later folder. The rules are not evaluated: RuleLines brings each
 * line to a compact lower-case form, and the methods look for fixed pieces of text in it. Whatever
 * is searched for must therefore be lower-case and without blanks too.
 */
#include "doctor/UdevRules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A rule file's lines that are not comments, lower-cased and without blanks, so that
// `ATTRS{idVendor} == "0403"` and `ATTRS{idvendor}=="0403"` read alike.
std::vector<std::string> RuleLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::string compact;
        for (const char c : line) {
            if (!std::isspace(static_cast<unsigned char>(c))) {
                compact += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
        // The test runs on the compacted line, so an indented comment is dropped like one that
        // starts at the margin.
        if (!compact.empty() && compact.front() != '#') {
            lines.push_back(std::move(compact));
        }
    }
    return lines;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Gives the form of the kernel's PRODUCT value: "0403" becomes "403", and "0000" becomes "0"
// instead of an empty text.
std::string WithoutLeadingZeros(std::string hex) {
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto first = hex.find_first_not_of('0');
    return first == std::string::npos ? "0" : hex.substr(first);
}

}  // namespace

CUdevRules::CUdevRules(std::vector<fs::path> udevDirs, fs::path installedDir)
    : m_udevDirs(std::move(udevDirs)), m_installedDir(std::move(installedDir)) {}

std::optional<SProgramRule> CUdevRules::ProgramRule() const {
    std::optional<SProgramRule> rule;
    std::error_code error;
    for (const fs::path& dir : m_udevDirs) {
        if (fs::is_regular_file(dir / kRuleName, error)) {
            rule = SProgramRule{dir / kRuleName, true};
            break;
        }
    }
    // The installed copy is looked at only when no udev folder has the rule, so readByUdev false
    // also means that udev has none under this name.
    if (!rule && !m_installedDir.empty() &&
        fs::is_regular_file(m_installedDir / kRuleName, error)) {
        rule = SProgramRule{m_installedDir / kRuleName, false};
    }
    if (!rule) {
        return rule;
    }
    for (const std::string& line : RuleLines(rule->path)) {
        // Both pieces must stand on the same line, while the two flags may come from different
        // lines; once set, a flag stays set.
        rule->givesStableName =
            rule->givesStableName || (Contains(line, "symlink+=") && Contains(line, kStableName));
        rule->ignoredByModemManager =
            rule->ignoredByModemManager || Contains(line, "env{id_mm_device_ignore}=\"1\"");
    }
    return rule;
}

std::vector<fs::path> CUdevRules::BrlttyRulesClaiming(const std::string& vendorId,
                                                      const std::string& productId) const {
    // The file of each name that udev uses: the one in the first folder that has it.
    std::map<std::string, fs::path> files;
    for (const fs::path& dir : m_udevDirs) {
        std::error_code error;
        for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (Contains(name, "brltty") && name.size() > 6 &&
                name.compare(name.size() - 6, 6, ".rules") == 0) {
                // emplace keeps an entry that is already there, which is what lets the earlier
                // folder win.
                files.emplace(name, it->path());
            }
        }
    }
    // brltty names its devices by the kernel's PRODUCT value ("403/6001/*", hex without
    // leading zeros) or by the idVendor and idProduct attributes.
    const std::string product =
        WithoutLeadingZeros(vendorId) + "/" + WithoutLeadingZeros(productId) + "/";
    // The ids keep their leading zeros here, as the sysfs attributes have them: "0403" is searched
    // as idvendor}=="0403".
    std::string vendorAttribute = "idvendor}==\"" + vendorId + "\"";
    std::string productAttribute = "idproduct}==\"" + productId + "\"";
    for (std::string* text : {&vendorAttribute, &productAttribute}) {
        std::transform(text->begin(), text->end(), text->begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    std::vector<fs::path> claiming;
    for (const auto& [name, path] : files) {
        const std::vector<std::string> lines = RuleLines(path);
        const bool claims = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return Contains(l, "\"" + product) ||
                   (Contains(l, vendorAttribute) && Contains(l, productAttribute));
        });
        if (claims) {
            claiming.push_back(path);
        }
    }
    return claiming;
}

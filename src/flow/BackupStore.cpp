/*
 * Names, lists and makes room for time-stamped profile files in one folder. NewPath and List share
 * one name format: the serial reduced to letters, digits and underscores, a UTC stamp, an optional
 * counter and the extension, so a change in NewPath needs the same change in List's pattern.
 * NewPath creates no file, just the folder when needed. List takes serial and time from the name
 * and only the model from the file's text.
 */
#include "flow/BackupStore.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>
#include <system_error>

#include "settings/ProductFileReader.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".mrs";

// "20270102T201507Z" of time.
std::string StampOf(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The model attribute of the profile's factory settings, "" when none is found.
std::string ModelOfFile(const std::string& path) {
    std::string text;
    try {
        if (ReadProfileTextFile(path, text) != 0) {
            return {};
        }
    } catch (...) {
        // A file that cannot be read is still listed, with an empty model, and does not end the
        // whole listing.
        return {};
    }
    // [^>]* keeps the match inside the one opening tag, and the word boundary keeps a name such as
    // "submodel" from matching.
    static const std::regex kModel("<factory_setting\\b[^>]*\\bmodel=\"([^\"]*)\"");
    std::smatch match;
    return std::regex_search(text, match, kModel) ? match[1].str() : std::string();
}

}  // namespace

std::string CBackupStore::DefaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    fs::path base;
    // The XDG rules accept absolute paths only, so a relative value counts as unset.
    if (data != nullptr && data[0] == '/') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home != nullptr ? home : ".") / ".local" / "share";
    }
    return (base / "velmcps" / "backups").string();
}

CBackupStore::CBackupStore(std::string folder) : m_folder(std::move(folder)) {}

std::string CBackupStore::SerialForName(const std::string& serial) {
    std::string name;
    for (const char c : serial) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name.empty() ? std::string("unknown") : name;
}

std::string CBackupStore::NewPath(const std::string& serial,
                                  std::chrono::system_clock::time_point time,
                                  std::string& error) const {
    std::error_code code;
    if (!fs::is_directory(m_folder, code)) {
        fs::create_directories(m_folder, code);
        if (code) {
            error = code.message();
            return {};
        }
        // Reached only for a folder made just now; one that already exists keeps its permissions.
        fs::permissions(m_folder, fs::perms::owner_all, code);
    }
    const std::string stem = SerialForName(serial) + "-" + StampOf(time);
    fs::path path = fs::path(m_folder) / (stem + kExtension);
    // symlink_status does not follow links, so a link to nowhere also counts as a taken name. The
    // second backup within one second ends in "-2".
    for (int n = 2; fs::exists(fs::symlink_status(path, code)); ++n) {
        path = fs::path(m_folder) / (stem + "-" + std::to_string(n) + kExtension);
    }
    return path.string();
}

std::vector<SBackupEntry> CBackupStore::List(const std::string& serial) const {
    static const std::regex kName(
        "([A-Za-z0-9_]+)-([0-9]{4})([0-9]{2})([0-9]{2})T([0-9]{2})([0-9]{2})([0-9]{2})Z"
        "(-[0-9]+)?\\.mrs");
    std::vector<std::pair<std::string, SBackupEntry>> found;
    std::error_code code;
    // A missing or unreadable folder sets code at once and gives an empty list.
    for (fs::directory_iterator it(m_folder, code), end; !code && it != end; it.increment(code)) {
        const std::string name = it->path().filename().string();
        std::smatch match;
        if (!std::regex_match(name, match, kName) || !it->is_regular_file(code)) {
            continue;
        }
        // Names hold the reduced serial, so the one asked for is reduced the same way before
        // comparing.
        if (!serial.empty() && match[1].str() != SerialForName(serial)) {
            continue;
        }
        SBackupEntry entry;
        entry.serial = match[1].str();
        entry.time = match[2].str() + "-" + match[3].str() + "-" + match[4].str() + " " +
                     match[5].str() + ":" + match[6].str() + ":" + match[7].str() + " UTC";
        entry.path = it->path().string();
        entry.model = ModelOfFile(entry.path);
        // Newest first; several of one second in the order they were taken.
        const std::string suffix = match[8].matched ? match[8].str().substr(1) : "1";
        // The counter is padded to six digits so that text order is number order: "2" becomes
        // "000002" and "10" becomes "000010", while unpadded "10" would compare below "2". A name
        // without a counter counts as 1.
        const std::string key = match[2].str() + match[3].str() + match[4].str() + match[5].str() +
                                match[6].str() + match[7].str() +
                                std::string(6 - std::min<size_t>(6, suffix.size()), '0') + suffix;
        found.emplace_back(key, std::move(entry));
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<SBackupEntry> entries;
    for (auto& [key, entry] : found) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

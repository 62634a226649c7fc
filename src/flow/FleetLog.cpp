/*
 * Turns fleet results into CSV text and appends it to the log at m_path. Open and Append both
 * write through AppendLine, which opens the stream anew for each line, so no handle stays open
 * between radios. Open belongs before the first Append, since it alone writes the header.
 */
#include "flow/FleetLog.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/StringTable.h"
#include "flow/SafetyMessageIds.h"

std::string CFleetLog::Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    // Inner quotes are doubled: a"b becomes "a""b". A comma or line break stands unchanged inside
    // the outer quotes.
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string CFleetLog::UtcTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

bool CFleetLog::AppendLine(const std::string& line, std::string& error) {
    std::ofstream out(m_path, std::ios::binary | std::ios::app);
    if (out) {
        out << line << "\r\n";
        out.flush();
    }
    // Tested after the flush, so a failed open and a failed write both end here; EIO stands in
    // when errno is 0.
    if (!out) {
        error = std::strerror(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

bool CFleetLog::Open(std::string& error) {
    std::error_code code;
    const auto size = std::filesystem::file_size(m_path, code);
    // A missing file sets code and an empty one fails the size test; both go on to the header.
    if (!code && size > 0) {
        // An existing log goes on; it must still take lines.
        std::ofstream out(m_path, std::ios::binary | std::ios::app);
        if (!out) {
            error = std::strerror(errno != 0 ? errno : EACCES);
            return false;
        }
        return true;
    }
    return AppendLine(LoadString(kMsgFleetLogHeader), error);
}

bool CFleetLog::Append(const SFleetEntry& entry, std::string& error) {
    return AppendLine(Field(entry.time) + "," + Field(entry.serial) + "," + Field(entry.model) +
                          "," + Field(entry.result) + "," + Field(entry.message),
                      error);
}

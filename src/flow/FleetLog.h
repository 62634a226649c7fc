// The log of fleet programming: a CSV file with one line per radio (time, serial, model,
// result, message), the header written when the file is new or empty, every line appended
// and flushed at once so that an interrupted run keeps what it did.
#pragma once

#include <chrono>
#include <string>

struct SFleetEntry {
    std::string time;  // UTC, "2027-01-02T20:15:07Z"
    std::string serial;
    std::string model;
    std::string result;
    std::string message;
};

class CFleetLog {
  public:
    explicit CFleetLog(std::string path) : m_path(std::move(path)) {}

    // The header when the file is new or empty; false with the system's reason in error
    // when the file cannot be written.
    bool Open(std::string& error);
    bool Append(const SFleetEntry& entry, std::string& error);
    const std::string& Path() const { return m_path; }

    // One CSV field: as it is, or in double quotes (inner quotes doubled) when it holds a
    // comma, a quote or a line break.
    static std::string Field(const std::string& text);
    // "2027-01-02T20:15:07Z"
    static std::string UtcTime(std::chrono::system_clock::time_point time);

  private:
    bool AppendLine(const std::string& line, std::string& error);

    std::string m_path;
};

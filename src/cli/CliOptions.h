// The command line of velmcps-cli parsed into plain values: the command, where the radio is,
// and the command's options and files. Raises CCliError (exit status 2) on a malformed line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class ECliCommand {
    None,
    Cables,
    Info,
    Read,
    Write,
    Reset,
    Export,
    Import,
    Validate,
    Report,
    Doctor,
    Backups,
    Diff,
};

struct SCliOptions {
    static constexpr const char* kDefaultSimulatedModel = "WVD51922";

    ECliCommand command = ECliCommand::None;
    bool help = false;
    std::string port;                     // --port: the serial device path
    std::optional<std::string> simulate;  // --simulate[=MODEL]: the model to simulate
    std::optional<std::string> password;  // --password PIN
    bool yes = false;                     // --yes: answer yes to every question
    bool json = false;                    // --json
    std::string reportKind;               // report --kind: "handout" or "detailed"
    std::optional<std::string> language;  // report --language KEY
    bool csv = false;                     // --csv: export and import the channels as CSV
    std::vector<std::string> files;
    // write: the safety net and fleet programming.
    bool noBackup = false;          // --no-backup
    bool verify = false;            // --verify
    bool fleet = false;             // --fleet
    bool fromRadio = false;         // --from-radio (with --fleet)
    std::string log;                // --log FILE.csv (with --fleet)
    std::optional<uint32_t> count;  // --count N (with --fleet)
    std::string serial;             // backups --serial S

    bool UsesRadio() const {
        return command == ECliCommand::Info || command == ECliCommand::Read ||
               command == ECliCommand::Write || command == ECliCommand::Reset ||
               (command == ECliCommand::Diff && files.size() == 1);
    }
};

// args without the program name.
SCliOptions ParseCliOptions(const std::vector<std::string>& args);
// The command's name as typed ("read"), "" for None.
std::string CommandName(ECliCommand command);
// Whether path names a file the report command writes: ".htm" or ".pdf".
bool IsReportOutput(const std::string& path);
// The help text of a command (the general usage for None).
std::string CommandHelp(ECliCommand command);

// The command line of velmcps-cli parsed into plain values: the command, where the radio is,
// and the command's options and files. Raises CCliError (exit status 2) on a malformed line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class ECliCommand { None, Cables, Info, Read, Write, Reset, Export, Import, Validate, Report };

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
    std::vector<std::string> files;

    bool UsesRadio() const {
        return command == ECliCommand::Info || command == ECliCommand::Read ||
               command == ECliCommand::Write || command == ECliCommand::Reset;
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

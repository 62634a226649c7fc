/*
 * Turns the words of a command line into SCliOptions in one pass, driven by a table with a row per
 * command. The row found for the first word decides which options may follow and how many files
 * must be left over. Each option is checked as the loop meets it, and the checks that need the
 * whole line come after the loop. Refusals leave through Usage as a CCliError with exit status 2.
 * The name and help lookups read the same table.
 */
#include "cli/CliOptions.h"

#include <array>
#include <utility>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "core/StringTable.h"

namespace {

struct SCommandRule {
    ECliCommand command;
    const char* name;
    uint32_t helpId;
    bool radio;     // --port, --simulate
    bool json;      // --json
    bool password;  // --password
    bool yes;       // --yes
    size_t minFiles;
    size_t maxFiles;
};

constexpr size_t kAnyNumber = static_cast<size_t>(-1);

// The array size must match the rows: a missing row would be filled with zeros, and its null name
// would reach the string comparison in ParseCliOptions. A new command also needs its case in
// CCliProgram::Run.
constexpr std::array<SCommandRule, 9> kRules{{
    {ECliCommand::Cables, "cables", kCliHelpCables, false, true, false, false, 0, 0},
    {ECliCommand::Info, "info", kCliHelpInfo, true, true, false, false, 0, 0},
    {ECliCommand::Read, "read", kCliHelpRead, true, false, true, true, 1, 1},
    {ECliCommand::Write, "write", kCliHelpWrite, true, false, true, true, 1, 1},
    {ECliCommand::Reset, "reset", kCliHelpReset, true, false, false, false, 0, 0},
    {ECliCommand::Export, "export", kCliHelpExport, false, false, false, true, 2, 2},
    {ECliCommand::Import, "import", kCliHelpImport, false, false, false, true, 2, 2},
    {ECliCommand::Validate, "validate", kCliHelpValidate, false, false, false, false, 1,
     kAnyNumber},
    {ECliCommand::Report, "report", kCliHelpReport, false, false, false, true, 2, 2},
}};

// Returns a pointer into the static table, or null for None, which has no row; callers outside the
// parser must handle the null.
const SCommandRule* RuleOf(ECliCommand command) {
    for (const SCommandRule& rule : kRules) {
        if (rule.command == command) {
            return &rule;
        }
    }
    return nullptr;
}

[[noreturn]] void Usage(uint32_t id, std::vector<std::string> arguments) {
    throw CCliError(id, std::move(arguments), CCliError::kExitUsage);
}

// "--name=value" or "--name value"; args[i] is the option, i moves past a separate value.
std::string ValueOf(const std::string& option, const std::string& name,
                    const std::vector<std::string>& args, size_t& i) {
    // Is has already matched the option, so anything longer than the name continues with "=". For
    // "--port=/dev/ttyUSB0" the name has 6 characters and the value starts at 7; "--port=" gives
    // an empty string, which the caller judges.
    if (option.size() > name.size()) {
        return option.substr(name.size() + 1);
    }
    if (i + 1 >= args.size()) {
        Usage(kCliOptionNeedsValue, {name});
    }
    return args[++i];
}

bool Is(const std::string& option, const std::string& name, bool takesValue) {
    // The "=" belongs to the prefix so that a longer word such as "--portable" does not pass for
    // "--port".
    return option == name || (takesValue && option.rfind(name + "=", 0) == 0);
}

}  // namespace

bool IsReportOutput(const std::string& path) {
    // The comparison is case-sensitive and takes the exact ending: "a.pdf" passes, "a.PDF" and
    // "a.html" do not.
    return path.ends_with(".htm") || path.ends_with(".pdf");
}

std::string CommandName(ECliCommand command) {
    const SCommandRule* rule = RuleOf(command);
    return rule != nullptr ? rule->name : "";
}

std::string CommandHelp(ECliCommand command) {
    const SCommandRule* rule = RuleOf(command);
    return LoadString(rule != nullptr ? rule->helpId : kCliUsage);
}

SCliOptions ParseCliOptions(const std::vector<std::string>& args) {
    SCliOptions options;
    if (args.empty()) {
        options.help = true;
        return options;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        options.help = true;
        return options;
    }
    const SCommandRule* rule = nullptr;
    for (const SCommandRule& candidate : kRules) {
        if (args[0] == candidate.name) {
            rule = &candidate;
        }
    }
    if (rule == nullptr) {
        Usage(kCliUnknownCommand, {args[0]});
    }
    options.command = rule->command;

    bool onlyFiles = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The empty test must precede arg[0]. A lone "-" counts as a file, and after "--" so does
        // everything else, which lets a file name begin with a dash.
        if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
            options.files.push_back(arg);
            continue;
        }
        const auto foreign = [&] { Usage(kCliForeignOption, {arg, rule->name}); };
        if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (Is(arg, "--port", true)) {
            if (!rule->radio) {
                foreign();
            }
            options.port = ValueOf(arg, "--port", args, i);
            if (options.port.empty()) {
                Usage(kCliOptionNeedsValue, {"--port"});
            }
        } else if (arg == "--simulate" || arg.rfind("--simulate=", 0) == 0) {
            if (!rule->radio) {
                foreign();
            }
            // The model is optional, so it is read only after "=" (11 characters in); in `info
            // --simulate X` the X becomes a file and fails the count.
            options.simulate =
                arg == "--simulate" ? SCliOptions::kDefaultSimulatedModel : arg.substr(11);
        } else if (Is(arg, "--password", true)) {
            if (!rule->password) {
                foreign();
            }
            options.password = ValueOf(arg, "--password", args, i);
            // The length is counted in bytes, so a character outside ASCII may use up more than
            // one of the four.
            if (options.password->size() > 4) {
                Usage(kCliPasswordTooLong, {});
            }
        } else if (arg == "--yes" || arg == "-y") {
            if (!rule->yes) {
                foreign();
            }
            options.yes = true;
        } else if (rule->command == ECliCommand::Report && Is(arg, "--kind", true)) {
            // Under another command this condition is false and the option falls through to the
            // last branch, which refuses it as foreign.
            options.reportKind = ValueOf(arg, "--kind", args, i);
            if (options.reportKind != "handout" && options.reportKind != "detailed") {
                Usage(kCliUnknownReportKind, {options.reportKind});
            }
        } else if (rule->command == ECliCommand::Report && Is(arg, "--language", true)) {
            options.language = ValueOf(arg, "--language", args, i);
            if (options.language->empty()) {
                Usage(kCliOptionNeedsValue, {"--language"});
            }
        } else if (arg == "--json") {
            if (!rule->json) {
                foreign();
            }
            options.json = true;
        } else {
            foreign();
        }
    }
    // Help skips the checks below, so `read --help` needs no file; an option refused in the loop
    // has raised already.
    if (options.help) {
        return options;
    }
    if (!options.port.empty() && options.simulate) {
        Usage(kCliPortAndSimulate, {});
    }
    // With kAnyNumber as the maximum the second test can't be true, so validate has only its lower
    // limit of one file.
    if (options.files.size() < rule->minFiles || options.files.size() > rule->maxFiles) {
        Usage(kCliWrongFileCount, {rule->name});
    }
    if (rule->command == ECliCommand::Report) {
        if (options.reportKind.empty()) {
            Usage(kCliReportNeedsKind, {});
        }
        // files[1] exists because the count check above has required exactly two files for a
        // report.
        if (!IsReportOutput(options.files[1])) {
            Usage(kCliReportExtension, {options.files[1]});
        }
    }
    return options;
}

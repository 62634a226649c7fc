#include "cli/CliOptions.h"

#include <array>
#include <utility>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "core/StringTable.h"
#include "doctor/DoctorIds.h"
#include "flow/SafetyMessageIds.h"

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

constexpr std::array<SCommandRule, 12> kRules{{
    {ECliCommand::Cables, "cables", kCliHelpCables, false, true, false, false, 0, 0},
    {ECliCommand::Info, "info", kCliHelpInfo, true, true, false, false, 0, 0},
    {ECliCommand::Read, "read", kCliHelpRead, true, false, true, true, 1, 1},
    {ECliCommand::Write, "write", kCliHelpWrite, true, false, true, true, 0, 1},
    {ECliCommand::Reset, "reset", kCliHelpReset, true, false, false, false, 0, 0},
    {ECliCommand::Export, "export", kCliHelpExport, false, false, false, true, 2, 2},
    {ECliCommand::Import, "import", kCliHelpImport, false, false, false, true, 2, 2},
    {ECliCommand::Validate, "validate", kCliHelpValidate, false, false, false, false, 1,
     kAnyNumber},
    {ECliCommand::Report, "report", kCliHelpReport, false, false, false, true, 2, 2},
    {ECliCommand::Doctor, "doctor", kDocHelp, false, false, false, false, 0, 0},
    {ECliCommand::Backups, "backups", kCliHelpBackups, false, true, false, false, 0, 0},
    {ECliCommand::Diff, "diff", kCliHelpDiff, true, true, true, false, 1, 2},
}};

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
    if (option.size() > name.size()) {
        return option.substr(name.size() + 1);
    }
    if (i + 1 >= args.size()) {
        Usage(kCliOptionNeedsValue, {name});
    }
    return args[++i];
}

bool Is(const std::string& option, const std::string& name, bool takesValue) {
    return option == name || (takesValue && option.rfind(name + "=", 0) == 0);
}

}  // namespace

bool IsReportOutput(const std::string& path) {
    return path.ends_with(".htm") || path.ends_with(".pdf");
}

std::string CommandName(ECliCommand command) {
    const SCommandRule* rule = RuleOf(command);
    return rule != nullptr ? rule->name : "";
}

std::string CommandHelp(ECliCommand command) {
    const SCommandRule* rule = RuleOf(command);
    if (rule == nullptr) {
        return LoadString(kCliUsage) + "\n\n" + LoadString(kDocExitStatuses);
    }
    return LoadString(rule->helpId);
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
            options.simulate =
                arg == "--simulate" ? SCliOptions::kDefaultSimulatedModel : arg.substr(11);
        } else if (Is(arg, "--password", true)) {
            if (!rule->password) {
                foreign();
            }
            options.password = ValueOf(arg, "--password", args, i);
            if (options.password->size() > 4) {
                Usage(kCliPasswordTooLong, {});
            }
        } else if (arg == "--yes" || arg == "-y") {
            if (!rule->yes) {
                foreign();
            }
            options.yes = true;
        } else if (rule->command == ECliCommand::Report && Is(arg, "--kind", true)) {
            options.reportKind = ValueOf(arg, "--kind", args, i);
            if (options.reportKind != "handout" && options.reportKind != "detailed") {
                Usage(kCliUnknownReportKind, {options.reportKind});
            }
        } else if (rule->command == ECliCommand::Report && Is(arg, "--language", true)) {
            options.language = ValueOf(arg, "--language", args, i);
            if (options.language->empty()) {
                Usage(kCliOptionNeedsValue, {"--language"});
            }
        } else if (rule->command == ECliCommand::Write &&
                   (arg == "--no-backup" || arg == "--verify" || arg == "--fleet" ||
                    arg == "--from-radio")) {
            (arg == "--no-backup" ? options.noBackup
             : arg == "--verify"  ? options.verify
             : arg == "--fleet"   ? options.fleet
                                  : options.fromRadio) = true;
        } else if (rule->command == ECliCommand::Write && Is(arg, "--log", true)) {
            options.log = ValueOf(arg, "--log", args, i);
            if (options.log.empty()) {
                Usage(kCliOptionNeedsValue, {"--log"});
            }
        } else if (rule->command == ECliCommand::Write && Is(arg, "--count", true)) {
            const std::string text = ValueOf(arg, "--count", args, i);
            if (text.empty() || text.size() > 6 ||
                text.find_first_not_of("0123456789") != std::string::npos ||
                std::stoul(text) == 0) {
                Usage(kCliOptionNeedsValue, {"--count"});
            }
            options.count = static_cast<uint32_t>(std::stoul(text));
        } else if (rule->command == ECliCommand::Backups && Is(arg, "--serial", true)) {
            options.serial = ValueOf(arg, "--serial", args, i);
        } else if (arg == "--csv") {
            if (rule->command != ECliCommand::Export && rule->command != ECliCommand::Import) {
                foreign();
            }
            options.csv = true;
        } else if (arg == "--json") {
            if (!rule->json) {
                foreign();
            }
            options.json = true;
        } else {
            foreign();
        }
    }
    if (options.help) {
        return options;
    }
    if (options.command == ECliCommand::Diff && options.files.size() == 2 &&
        (!options.port.empty() || options.simulate)) {
        Usage(kCliDiffTwoFilesNoDevice, {});
    }
    if (!options.port.empty() && options.simulate) {
        Usage(kCliPortAndSimulate, {});
    }
    // import --csv CHANNELS.csv PROFILE.mrs [OUT.mrs]: the profile is changed in place without OUT.
    const size_t maxFiles =
        options.csv && rule->command == ECliCommand::Import ? 3 : rule->maxFiles;
    if (options.files.size() < rule->minFiles || options.files.size() > maxFiles) {
        Usage(kCliWrongFileCount, {rule->name});
    }
    if (rule->command == ECliCommand::Report) {
        if (options.reportKind.empty()) {
            Usage(kCliReportNeedsKind, {});
        }
        if (!IsReportOutput(options.files[1])) {
            Usage(kCliReportExtension, {options.files[1]});
        }
    }
    if (options.command == ECliCommand::Write) {
        if (!options.fleet && (options.fromRadio || !options.log.empty() || options.count)) {
            Usage(kCliFleetOnlyOptions, {});
        }
        if (options.fromRadio != options.files.empty()) {
            Usage(options.fleet ? kCliFleetAndFiles : kCliWrongFileCount, {rule->name});
        }
    }
    return options;
}

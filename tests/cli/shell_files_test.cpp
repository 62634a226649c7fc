// What the shell offers around velmcps-cli: the bash completion (sourced in a real bash and
// asked as bash asks it) and the manual page name every command of the command line and
// every model of --simulate.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "cli/CliOptions.h"
#include "sim/RadioModel.h"

namespace fs = std::filesystem;

namespace {

fs::path SourceDir() {
    return fs::path(VELM_TEST_DATA_DIR).parent_path().parent_path();
}

struct SPipeCloser {
    void operator()(std::FILE* pipe) const { ::pclose(pipe); }
};

// The words bash's completion offers for the words of a command line, the last one being
// completed ("" for a new word).
std::set<std::string> Complete(const std::vector<std::string>& words) {
    std::string script = "source '" + (SourceDir() / "dist/bash-completion/velmcps-cli").string() +
                         "' || exit 1; COMP_WORDS=(";
    for (const std::string& word : words) {
        script += " '" + word + "'";
    }
    script +=
        " ); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _velmcps_cli;"
        " printf '%s\\n' \"${COMPREPLY[@]}\"";
    const std::string command = "bash --norc --noprofile -c \"$VELM_COMPLETION_SCRIPT\"";
    ::setenv("VELM_COMPLETION_SCRIPT", script.c_str(), 1);
    std::unique_ptr<std::FILE, SPipeCloser> pipe(::popen(command.c_str(), "r"));
    std::set<std::string> offered;
    if (!pipe) {
        ADD_FAILURE() << "bash did not start";
        return offered;
    }
    std::string text;
    char buffer[4096];
    while (const size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
        text.append(buffer, got);
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) {
            offered.insert(line);
        }
    }
    return offered;
}

// Every command of the command line, by its name.
std::vector<std::string> Commands() {
    std::vector<std::string> names;
    for (int i = 1; !CommandName(static_cast<ECliCommand>(i)).empty(); ++i) {
        names.push_back(CommandName(static_cast<ECliCommand>(i)));
    }
    return names;
}

TEST(ShellFiles, CompletionOffersTheCommandsOptionsAndModels) {
    const std::set<std::string> commands = Complete({"velmcps-cli", ""});
    ASSERT_FALSE(Commands().empty());
    for (const std::string& command : Commands()) {
        EXPECT_EQ(commands.count(command), 1u) << command;
    }
    EXPECT_EQ(Complete({"velmcps-cli", "re"}), (std::set<std::string>{"read", "reset", "report"}));
    EXPECT_EQ(Complete({"velmcps-cli", "info", "--j"}), std::set<std::string>{"--json"});
    // Options belong to their command: export has no device.
    EXPECT_EQ(Complete({"velmcps-cli", "export", "--p"}), std::set<std::string>{});
    EXPECT_EQ(Complete({"velmcps-cli", "write", "--f"}),
              (std::set<std::string>{"--fleet", "--from-radio"}));
    EXPECT_EQ(Complete({"velmcps-cli", "report", "--kind", "d"}),
              std::set<std::string>{"detailed"});
    EXPECT_EQ(Complete({"velmcps-cli", "backups", "--s"}), std::set<std::string>{"--serial"});
    const std::set<std::string> readOptions = Complete({"velmcps-cli", "read", "--"});
    for (const char* option : {"--port", "--simulate", "--password", "--yes", "--help"}) {
        EXPECT_EQ(readOptions.count(option), 1u) << option;
    }

    std::set<std::string> models;
    std::set<std::string> modelWords;
    for (const SRadioModel& model : RadioModels()) {
        models.insert(std::string(model.id));
        modelWords.insert("--simulate=" + std::string(model.id));
    }
    // bash splits "--simulate=WV" at "=" by default; without "=" in COMP_WORDBREAKS it is one word.
    EXPECT_EQ(Complete({"velmcps-cli", "info", "--simulate", "=", ""}), models);
    EXPECT_EQ(Complete({"velmcps-cli", "info", "--simulate="}), modelWords);
    EXPECT_EQ(Complete({"velmcps-cli", "write", "--simulate", "=", "WVD5197"}),
              std::set<std::string>{"WVD51970"});
}

TEST(ShellFiles, ManualPageNamesEveryCommandAndModel) {
    std::ifstream in(SourceDir() / "dist/man/velmcps-cli.1");
    std::stringstream page;
    page << in.rdbuf();
    ASSERT_FALSE(page.str().empty());
    for (const std::string& command : Commands()) {
        EXPECT_NE(page.str().find("\n.It Cm " + command), std::string::npos) << command;
    }
    for (const SRadioModel& model : RadioModels()) {
        EXPECT_NE(page.str().find(model.id), std::string::npos) << model.id;
    }
    EXPECT_NE(page.str().find(".Sh EXIT STATUS"), std::string::npos);
}

}  // namespace

// velmcps-cli on bad profile files (each refused with its message, nothing written, no crash)
// and a save cut short by a write error (the previous file stays byte for byte).
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "common/ProfileText.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "support/CliProcess.h"

namespace {

// A profile file read from the simulated radio, exported to XML text beside it.
struct SGoodProfile {
    SGoodProfile() {
        EXPECT_EQ(RunCli({"read", "--simulate", mrs}).status, 0);
        EXPECT_EQ(RunCli({"export", mrs, xml}).status, 0);
    }
    CTempFolder folder;
    std::string mrs = folder.Path("good.mrs");
    std::string xml = folder.Path("good.xml");
};

TEST(CliFiles, BadProfilesAreRefusedAndNothingIsWritten) {
    SGoodProfile good;
    const std::string xml = ReadFile(good.xml);
    const std::string mrs = ReadFile(good.mrs);
    struct SCase {
        const char* name;
        std::string bytes;
        uint32_t message;
        const char* detail;  // expected in the messages too, "" for none
    };
    const std::vector<SCase> cases{
        {"empty.mrs", "", kMsgInvalidProfile, ""},
        {"garbage.mrs", std::string("\x01\xfe\x7f garbage \x80\x81\x00\x13", 17),
         kMsgInvalidProfile, ""},
        {"truncated.mrs", mrs.substr(0, mrs.size() / 2), kMsgInvalidProfile, ""},
        {"schema.xml", Replaced(xml, "maxChannels=\"19\"", "maxChannels=\"abc\""),
         kMsgInvalidProfile, "Line: 4"},
        {"region.xml", Replaced(xml, "model=\"WVD51922\"", "model=\"WVD51999\""),
         kMsgProfileRegionUnsupported, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = good.folder.Path(c.name);
        WriteFile(path, c.bytes);
        const std::string target = good.folder.Path(std::string(c.name) + ".out");

        const SCliRun validate = RunCli({"validate", path});
        EXPECT_EQ(validate.status, 1) << validate.err;
        EXPECT_NE(validate.err.find(LoadString(c.message)), std::string::npos) << validate.err;
        EXPECT_NE(validate.err.find(c.detail), std::string::npos) << validate.err;

        for (const char* command : {"import", "export"}) {
            const SCliRun run = RunCli({command, path, target});
            EXPECT_EQ(run.status, 1) << command << run.err;
            EXPECT_FALSE(std::filesystem::exists(target)) << command;
        }
        const SCliRun write = RunCli({"write", "--simulate", "--yes", path});
        EXPECT_EQ(write.status, 1) << write.err;
        EXPECT_EQ(write.err.find(LoadString(kMsgWritingToRadio)), std::string::npos)
            << "a transfer started: " << write.err;
    }
}

TEST(CliFiles, InterruptedSaveKeepsThePreviousFile) {
    CTempFolder folder;
    const std::string target = folder.Path("kept.mrs");
    const std::string previous = "the previous content, not a profile, kept as it is\n";
    WriteFile(target, previous);

    // Profile files are several kilobytes; writes beyond 1 KiB fail part way.
    SCliRunOptions limited;
    limited.fileLimit = 1024;
    const SCliRun run = RunCli({"read", "--simulate", "--yes", target}, limited);
    EXPECT_NE(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(LoadString(kMsgReadSuccessfully)), std::string::npos)
        << "the radio was read; only the save failed: " << run.err;
    EXPECT_EQ(ReadFile(target), previous);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(folder.Path(""))) {
        ++files;
    }
    EXPECT_EQ(files, 1u) << "a temporary file was left behind";
}

TEST(CliFiles, ExistingFilesAreReplacedOnlyWhenThePersonAgrees) {
    SGoodProfile good;
    const std::string previous = "a file the dealer wants to keep\n";
    const std::string mrs = good.folder.Path("existing.mrs");
    const std::string xml = good.folder.Path("existing.xml");
    struct SCase {
        std::vector<std::string> args;
        std::string target;
    };
    for (const SCase& c :
         {SCase{{"read", "--simulate", mrs}, mrs}, SCase{{"import", good.xml, mrs}, mrs},
          SCase{{"export", good.mrs, xml}, xml}}) {
        SCOPED_TRACE(c.args.front());
        WriteFile(c.target, previous);
        const SCliRun refused = RunCli(c.args);  // no terminal, no --yes
        EXPECT_NE(refused.status, 0);
        EXPECT_EQ(ReadFile(c.target), previous);
        EXPECT_NE(refused.err.find(FillPlaceholders(LoadString(kCliFileKept), {c.target})),
                  std::string::npos)
            << refused.err;
        EXPECT_EQ(refused.err.find(LoadString(kMsgReadingFromRadio)), std::string::npos)
            << "the radio was read for nothing";

        std::vector<std::string> agreed = c.args;
        agreed.insert(agreed.begin() + 1, "--yes");
        const SCliRun replaced = RunCli(agreed);
        EXPECT_EQ(replaced.status, 0) << replaced.err;
        EXPECT_NE(ReadFile(c.target), previous);
    }
}

TEST(CliFiles, ImportOfExportedTextValidates) {
    SGoodProfile good;
    const std::string back = good.folder.Path("back.mrs");
    const SCliRun import = RunCli({"import", good.xml, back});
    ASSERT_EQ(import.status, 0) << import.err;
    const SCliRun validate = RunCli({"validate", good.mrs, back});
    EXPECT_EQ(validate.status, 0) << validate.err;
    EXPECT_EQ(ReadFile(back), ReadFile(good.mrs));
}

}  // namespace

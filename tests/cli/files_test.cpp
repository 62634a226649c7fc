// velmcps-cli on bad profile files (each refused with its message, nothing written, no crash)
// and a save cut short by a write error (the previous file stays byte for byte).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "common/ProfileText.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "settings/ProductFileReader.h"
#include "support/CliProcess.h"

namespace {

// A profile file read from the simulated radio, exported to XML text beside it.
struct SGoodProfile {
    // The bodies use EXPECT because a constructor cannot return from a fatal ASSERT. A failed read
    // or export is therefore recorded, but the test using the fixture still runs on.
    SGoodProfile() {
        EXPECT_EQ(RunCli({"read", "--simulate", mrs}).status, 0);
        EXPECT_EQ(RunCli({"export", mrs, xml}).status, 0);
    }
    // Must stay the first member: the initialisers of mrs and xml call folder.Path, and members
    // are initialised in the order they are declared.
    CTempFolder folder;
    std::string mrs = folder.Path("good.mrs");
    std::string xml = folder.Path("good.xml");
};

// Each case spoils one good profile, or replaces it whole, and goes through validate, import,
// export and a simulated write. Validate has to name the reason; the others have to fail without
// leaving a target or starting a transfer.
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
    // The garbage bytes are built with an explicit length because they contain a zero byte, at
    // which a string made from the plain literal would end. The two XML cases change one attribute
    // each, so the rest of the text stays as exported.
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
        // A fresh name for each case, such as "empty.mrs.out". As nothing exists there, the
        // missing --yes below cannot be what makes import or export fail.
        const std::string target = good.folder.Path(std::string(c.name) + ".out");

        const SCliRun validate = RunCli({"validate", path});
        EXPECT_EQ(validate.status, 1) << validate.err;
        EXPECT_NE(validate.err.find(LoadString(c.message)), std::string::npos) << validate.err;
        // For a case without a detail this holds by itself, since searching for "" succeeds at
        // position 0.
        EXPECT_NE(validate.err.find(c.detail), std::string::npos) << validate.err;

        for (const char* command : {"import", "export"}) {
            const SCliRun run = RunCli({command, path, target});
            EXPECT_EQ(run.status, 1) << command << run.err;
            EXPECT_FALSE(std::filesystem::exists(target)) << command;
        }
        // With --yes no open question can be the cause of the refusal, so status 1 has to come
        // from the profile itself.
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
    // --yes settles the replacement of the existing file beforehand, so the run gets as far as the
    // save instead of stopping at the question.
    const SCliRun run = RunCli({"read", "--simulate", "--yes", target}, limited);
    EXPECT_NE(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(LoadString(kMsgReadSuccessfully)), std::string::npos)
        << "the radio was read; only the save failed: " << run.err;
    EXPECT_EQ(ReadFile(target), previous);
    // Counting the folder's entries catches a leftover under any name; only kept.mrs may be there.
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
    // Each command runs twice on the same target, first without consent and then with it. The
    // first two cases share existing.mrs, so the previous content has to be written again at the
    // start of each round.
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

        // The option goes right after the command word: {"read", "--simulate", mrs} becomes
        // {"read", "--yes", "--simulate", mrs}.
        std::vector<std::string> agreed = c.args;
        agreed.insert(agreed.begin() + 1, "--yes");
        const SCliRun replaced = RunCli(agreed);
        EXPECT_EQ(replaced.status, 0) << replaced.err;
        EXPECT_NE(ReadFile(c.target), previous);
    }
}

// The round trip from .mrs to XML and back has to give the same bytes, so neither direction may
// lose or reorder anything. The import is asserted because the later steps need its file.
TEST(CliFiles, ImportOfExportedTextValidates) {
    SGoodProfile good;
    const std::string back = good.folder.Path("back.mrs");
    const SCliRun import = RunCli({"import", good.xml, back});
    ASSERT_EQ(import.status, 0) << import.err;
    const SCliRun validate = RunCli({"validate", good.mrs, back});
    EXPECT_EQ(validate.status, 0) << validate.err;
    EXPECT_EQ(ReadFile(back), ReadFile(good.mrs));
}

// With --yes too, a read-only file (root's permission aside), a pipe or a broken link is not
// replaced: the command says why, before it reads the radio, and leaves the target alone.
TEST(CliFiles, TargetsThatMayNotBeReplacedAreRefused) {
    namespace fs = std::filesystem;
    SGoodProfile good;
    const std::string kept = "kept\n";
    const std::string readOnly = good.folder.Path("read-only.mrs");
    WriteFile(readOnly, kept);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    const std::string pipe = good.folder.Path("pipe.xml");
    // Opening a pipe for writing normally waits until a reader appears, and there is none here, so
    // the kind of target has to be checked before it is opened.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string dangling = good.folder.Path("dangling.mrs");
    fs::create_symlink(good.folder.Path("nowhere.mrs"), dangling);
    struct SCase {
        std::vector<std::string> args;
        std::string target;
        uint32_t reason;
    };
    for (const SCase& c : {
             SCase{{"export", "--yes", good.mrs, pipe}, pipe, kMsgSaveTargetNotRegular},
             SCase{{"import", "--yes", good.xml, readOnly}, readOnly, kMsgSaveTargetReadOnly},
             SCase{{"read", "--simulate", "--yes", readOnly}, readOnly, kMsgSaveTargetReadOnly},
             SCase{{"export", "--yes", good.mrs, dangling}, dangling, kMsgSaveTargetBrokenLink},
         }) {
        SCOPED_TRACE(c.args.front() + " " + c.target);
        const SCliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(
                      FillPlaceholders(LoadString(kCliNotSaved), {c.target, LoadString(c.reason)})),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find(LoadString(kMsgReadingFromRadio)), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadFile(readOnly), kept);
    // symlink_status looks at the link itself. Plain status would follow the dangling link and
    // report that nothing is found.
    EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::symlink_status(dangling).type(), fs::file_type::symlink);
    // Writing through the link would have created this file.
    EXPECT_FALSE(fs::exists(good.folder.Path("nowhere.mrs")));
}

// Inputs that are no profile are refused at once and say why; a value the message quotes is
// cut to a readable length; a stored profile keeps nothing of the prolog of the text read.
TEST(CliFiles, InputsAreBoundedAndTheStoredTextIsTheProgramsOwn) {
    SGoodProfile good;
    const std::string xml = ReadFile(good.xml);
    const std::string pipe = good.folder.Path("pipe.mrs");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string huge = good.folder.Path("huge.xml");
    // Trailing spaces after the root element are still well-formed XML, so only the size gives a
    // reason to refuse. The file exceeds the limit by exactly the length of the exported text.
    WriteFile(huge, xml + std::string(kMaxProfileFileBytes, ' '));
    const std::string hugeSize = std::to_string(xml.size() + kMaxProfileFileBytes);
    SCliRunOptions quick;
    // Reading from a pipe without a writer can wait forever; the time limit turns such a hang into
    // a failed run.
    quick.timeoutSeconds = 20;
    for (const auto& [path, message] :
         {std::pair{pipe, FillPlaceholders(LoadString(kMsgFileNotRegular), {pipe})},
          std::pair{huge,
                    FillPlaceholders(LoadString(kMsgFileTooLarge),
                                     {huge, hugeSize, std::to_string(kMaxProfileFileBytes)})}}) {
        SCOPED_TRACE(path);
        for (const char* command : {"validate", "export"}) {
            // Validate takes only the input, while export also needs a target. Comparing with a
            // std::string compares the characters, not two pointers.
            const SCliRun run = command == std::string("validate")
                                    ? RunCli({command, path}, quick)
                                    : RunCli({command, path, good.folder.Path("out.xml")}, quick);
            EXPECT_EQ(run.status, 1) << command << run.err;
            EXPECT_NE(run.err.find(message), std::string::npos) << command << run.err;
        }
    }

    const std::string longName(5000, 'N');
    const std::string longValue = good.folder.Path("long.xml");
    WriteFile(longValue, Replaced(xml, "maxChannels=\"19\"", "maxChannels=\"" + longName + "\""));
    const SCliRun invalid = RunCli({"validate", longValue});
    EXPECT_EQ(invalid.status, 1);
    EXPECT_NE(invalid.err.find(LoadString(kMsgInvalidProfile)), std::string::npos) << invalid.err;
    // No unbroken run of 100 N may show, although the value has 5000. The size limit below also
    // catches a value printed in pieces.
    EXPECT_EQ(invalid.err.find(std::string(100, 'N')), std::string::npos) << invalid.err;
    EXPECT_LT(invalid.err.size(), 2000u);

    // Everything before the root element is dropped, so the new declaration and DOCTYPE take the
    // place of the exported prolog. The position is asserted because substr throws when given
    // npos.
    const size_t root = xml.find("<VelmProfile");
    ASSERT_NE(root, std::string::npos);
    const std::string prolog = good.folder.Path("prolog.xml");
    WriteFile(prolog,
              "<?xml version=\"1.0\" standalone=\"yes\"?>\n"
              "<!DOCTYPE VelmProfile SYSTEM \"file:///etc/passwd\">\n" +
                  xml.substr(root));
    const std::string stored = good.folder.Path("prolog.mrs");
    ASSERT_EQ(RunCli({"import", prolog, stored}).status, 0);
    const std::string back = good.folder.Path("back.xml");
    ASSERT_EQ(RunCli({"export", stored, back}).status, 0);
    // Equality with the first export shows that neither the standalone declaration nor the DOCTYPE
    // came through the import.
    EXPECT_EQ(ReadFile(back), xml) << "the stored text is the program's own serialisation";
}

}  // namespace

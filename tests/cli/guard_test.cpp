// velmcps-cli end to end against velmcps-radiosim: a radio swapped while a question is open is
// not written, a port another program holds is named as such, validate refuses what import and
// write refuse, and a read into a folder that cannot take the file stops before the radio.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "cli/CliMessageIds.h"
#include "codeplug/MemoryMap.h"
#include "common/ProductData.h"
#include "common/ProfileText.h"
#include "common/RadiosimProcess.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "sim/RadioImageFactory.h"
#include "support/CliProcess.h"
#include "support/TerminalProcess.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Template(const std::string& model) {
    return (std::filesystem::path(ProductDataDir()) / "profiletemplate" / (model + ".mrs"))
        .string();
}

}  // namespace

TEST(CliGuard, RadioSwappedDuringTheCapacityQuestionIsNotWritten) {
    CTempFolder folder;
    const CRadioImage other = CRadioImageFactory::Build("WVR51622");
    SaveImage(CRadioImageFactory::Build("WTR20822"), folder.Path("small.json"));
    SaveImage(other, folder.Path("other.json"));
    CRadiosimProcess radio({"--image", folder.Path("small.json"), "--swap-image",
                            folder.Path("other.json"), "--dump", folder.Path("dump.json")},
                           CRadiosimProcess::EStderr::Capture);
    ASSERT_FALSE(radio.Port().empty());

    // A 16-channel profile into the 8-channel radio: the question stays open at the terminal.
    CTerminalProcess cli({"write", "--port", radio.Port(), Template("WTR41622")});
    ASSERT_TRUE(cli.Started());
    ASSERT_TRUE(cli.WaitFor(LoadString(kMsgHighToLowTierLoss))) << cli.Transcript();
    radio.Signal(SIGUSR1);
    bool swapped = false;
    for (int i = 0; i < 100 && !swapped; ++i) {
        swapped = Has(radio.Stderr(), "swapped to WVR51622");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(swapped) << radio.Stderr();
    cli.Type("y\r");

    EXPECT_NE(cli.Wait(), 0);
    const std::string& shown = cli.Transcript();
    SCOPED_TRACE(shown);
    EXPECT_TRUE(Has(shown, "it was WTR20822"));
    EXPECT_TRUE(Has(shown, "now it is WVR51622"));
    EXPECT_FALSE(Has(shown, LoadString(kMsgWriteSuccessfully)));
    EXPECT_FALSE(Has(shown, "100%"));
    ASSERT_TRUE(radio.Stop());
    const CRadioImage dumped = LoadImage(folder.Path("dump.json"));
    EXPECT_EQ(dumped.memory.Read(MemoryMap::kConfigAddress, 410),
              other.memory.Read(MemoryMap::kConfigAddress, 410));
    EXPECT_EQ(dumped.memory.Read(MemoryMap::kFrequencyTableAddress, 30),
              other.memory.Read(MemoryMap::kFrequencyTableAddress, 30));
}

// Another program (say, one run by root, which the exclusive mode does not stop) has locked
// the port: nothing is sent, and the person is told why.
TEST(CliGuard, PortLockedByAnotherProgramIsNamedAsSuch) {
    CTempFolder folder;
    CRadiosimProcess radio({"--model", "WVD51922", "--log"}, CRadiosimProcess::EStderr::Capture);
    ASSERT_FALSE(radio.Port().empty());
    const int held = ::open(radio.Port().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    const SCliRun run = RunCli({"read", "--port", radio.Port(), folder.Path("r.mrs")});
    ::close(held);
    SCOPED_TRACE(run.err);
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(Has(run.err, LoadString(kMsgCableInUse)));
    // Told once: not again in the command line's own words.
    EXPECT_FALSE(Has(run.err, FillPlaceholders(LoadString(kCliPortBusy), {radio.Port()})));
    EXPECT_FALSE(Has(run.err, LoadString(kMsgMemoryCorruptedReturn)));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("r.mrs")));
    // Once the other program lets go the port is usable again.
    EXPECT_EQ(RunCli({"read", "--port", radio.Port(), folder.Path("r.mrs")}).status, 0);
}

TEST(CliGuard, ValidateRefusesWhatImportAndWriteRefuse) {
    struct SCase {
        const char* name;
        std::vector<std::pair<std::string, std::string>> edits;
        std::string message;  // empty: valid
    };
    const std::vector<SCase> cases{
        {"template", {}, ""},
        {"channel outside its limit",
         {{"end_freq=\"154600000\"", "end_freq=\"154000000\""}},
         LoadString(kMsgChannelFrequencyOutOfRange)},
        // Whether the row suits the radio is the radio's own range to say, at the write.
        {"limit widened to an out-of-band row",
         {{"start_freq=\"151820000\"", "start_freq=\"100000000\""},
          {"freq=\"151820000\"", "freq=\"120000000\""}},
         ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder folder;
        std::string text = ProfileTemplateText("WVD51922");
        for (const auto& [from, to] : c.edits) {
            text = Replaced(text, from, to);
        }
        WriteFile(folder.Path("p.xml"), text);
        const SCliRun run = RunCli({"validate", folder.Path("p.xml")});
        SCOPED_TRACE(run.err);
        if (c.message.empty()) {
            EXPECT_EQ(run.status, 0);
            continue;
        }
        EXPECT_NE(run.status, 0);
        EXPECT_TRUE(Has(run.err, folder.Path("p.xml") + ": " + c.message));
        EXPECT_FALSE(Has(run.out, LoadString(kCliFileValid).substr(2)));
    }
}

TEST(CliGuard, ReadIntoAFolderThatCannotTakeTheFileStopsBeforeTheRadio) {
    CTempFolder folder;
    CRadiosimProcess radio({"--model", "WVD51922", "--log"}, CRadiosimProcess::EStderr::Capture);
    ASSERT_FALSE(radio.Port().empty());
    const std::string target = folder.Path("missing/r.mrs");

    const SCliRun run = RunCli({"read", "--port", radio.Port(), target});
    SCOPED_TRACE(run.err);
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(Has(run.err, "Nothing was read: " + target));
    EXPECT_FALSE(Has(run.err, LoadString(kMsgReadingFromRadio)));
    ASSERT_TRUE(radio.Stop());
    EXPECT_TRUE(radio.Stderr().find("velmcps-radiosim: WVD51922") == 0 &&
                radio.Stderr().find('\n') + 1 == radio.Stderr().size())
        << "no request reached the radio:\n"
        << radio.Stderr();
}

// velmcps-cli end to end against velmcps-radiosim on a pseudo-terminal: reads, writes, the
// password gate, the radio checks, the capacity conversion, refusals and a pulled cable.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "codeplug/MemoryMap.h"
#include "common/RadiosimProcess.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "sim/RadioImageFactory.h"
#include "support/CliProcess.h"
#include "support/RadioRecord.h"

namespace {

// The password is stored as characters, so "4321" becomes the bytes 0x34 0x33 0x32 0x31. The pin
// may have at most four characters, because all of them are copied into a four-byte array; a
// shorter one leaves zeros at the end.
void SetPassword(CRadioImage& image, const std::string& pin) {
    std::array<uint8_t, 4> bytes{};
    std::copy(pin.begin(), pin.end(), bytes.begin());
    image.memory.Write(MemoryMap::kPasswordAddress, bytes);
}

// A radiosim playing image, dumping its memory to dump when stopped.
struct SRadio {
    // The image is saved before the process starts, since radiosim is given its path. File names
    // are fixed, so two radios running at once need separate folders.
    SRadio(const CTempFolder& folder, const CRadioImage& image, std::vector<std::string> extra = {})
        : imagePath(folder.Path("radio.json")), dumpPath(folder.Path("dump.json")) {
        SaveImage(image, imagePath);
        std::vector<std::string> args{"--image", imagePath, "--dump", dumpPath};
        args.insert(args.end(), extra.begin(), extra.end());
        process.emplace(args, CRadiosimProcess::EStderr::Discard);
    }
    const std::string& Port() const { return process->Port(); }
    // Stopping the radio is what makes it write the dump, so this comes after the last run against
    // it. The check is an EXPECT because ASSERT works only in functions that return nothing.
    CRadioImage Dumped() {
        EXPECT_TRUE(process->Stop());
        return LoadImage(dumpPath);
    }

    std::string imagePath;
    std::string dumpPath;
    // Optional because the process can start only in the constructor's body, once the image is
    // saved and the arguments are put together.
    std::optional<CRadiosimProcess> process;
};

TEST(CliTransfer, ReadThenExportGivesTheProfileTextOfTheRadio) {
    CTempFolder folder;
    // Kept as the reference: the expected text is made straight from this image, while the tested
    // one passes through the cable, the saved profile and the export.
    const CRadioImage image = CRadioImageFactory::Build("WVD51922");
    SRadio radio(folder, image);
    ASSERT_FALSE(radio.Port().empty());

    const SCliRun read = RunCli({"read", "--port", radio.Port(), folder.Path("r.mrs")});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_NE(read.err.find(LoadString(kMsgReadSuccessfully)), std::string::npos);
    const SCliRun exported = RunCli({"export", folder.Path("r.mrs"), folder.Path("r.xml")});
    ASSERT_EQ(exported.status, 0) << exported.err;

    // The file holds the writer's text of the radio's record, attribute for attribute.
    EXPECT_EQ(Attributes(ReadFile(folder.Path("r.xml"))),
              Attributes(WriterText(ReadRecord(image))));
}

TEST(CliTransfer, WriteOfAnEditedProfileChangesTheRadio) {
    CTempFolder folder;
    const CRadioImage image = CRadioImageFactory::Build("WVD51922");
    SRadio radio(folder, image);
    ASSERT_EQ(RunCli({"read", "--port", radio.Port(), folder.Path("r.mrs")}).status, 0);
    ASSERT_EQ(RunCli({"export", folder.Path("r.mrs"), folder.Path("r.xml")}).status, 0);
    std::string xml = ReadFile(folder.Path("r.xml"));
    const size_t at = xml.find("name=\"MURS 1\"");
    ASSERT_NE(at, std::string::npos);
    // The 13 characters replaced are name="MURS 1" with both quotes. Only the first match is
    // changed, which the last check expects to be channel 0.
    xml.replace(at, 13, "name=\"DEALER\"");
    WriteFile(folder.Path("edited.xml"), xml);
    // The edited text has to go back into a profile file, the form that write is given.
    ASSERT_EQ(RunCli({"import", folder.Path("edited.xml"), folder.Path("edited.mrs")}).status, 0);

    const SCliRun write = RunCli({"write", "--port", radio.Port(), folder.Path("edited.mrs")});
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_NE(write.err.find(LoadString(kMsgWriteSuccessfully)), std::string::npos);
    EXPECT_EQ(ChannelName(ReadRecord(radio.Dumped()), 0), "DEALER");
}

TEST(CliTransfer, PasswordGate) {
    struct SCase {
        std::vector<std::string> options;
        int status;
        uint32_t message;  // 0: none expected
    };
    const std::vector<SCase> cases{
        {{"--password", "4321"}, 0, 0},
        {{"--password", "1111"}, 1, kMsgWrongPassword},
        {{}, 1, 0},  // no terminal and no --password: refused
    };
    // A fresh folder for each case, so a profile saved by an earlier one cannot be taken for this
    // one's.
    for (const SCase& c : cases) {
        CTempFolder folder;
        CRadioImage image = CRadioImageFactory::Build("WVD51922");
        // Set before the radio is built, because its constructor saves the image and starts the
        // process from that file.
        SetPassword(image, "4321");
        SRadio radio(folder, image);
        std::vector<std::string> args{"read", "--port", radio.Port()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(folder.Path("r.mrs"));
        const SCliRun run = RunCli(args);
        SCOPED_TRACE(run.err);
        EXPECT_EQ(run.status, c.status);
        if (c.message != 0) {
            const std::string text = LoadString(c.message);
            const size_t first = run.err.find(text);
            EXPECT_NE(first, std::string::npos);
            // Looks for a second showing behind the first. If the text is missing altogether,
            // first + 1 wraps round to 0 and this search also finds nothing, so only the check
            // above fails.
            EXPECT_EQ(run.err.find(text, first + 1), std::string::npos) << "said twice";
        }
        // The file must exist exactly when the read succeeded: a refused password leaves no
        // profile behind.
        EXPECT_EQ(std::filesystem::exists(folder.Path("r.mrs")), c.status == 0);
    }
}

TEST(CliTransfer, RadioOfAnotherRegionIsNotRead) {
    CTempFolder folder;
    CRadioImage image = CRadioImageFactory::Build("WVD51922");
    const std::array<uint8_t, 2> region{9, 9};
    // The two region bytes lie 6 bytes into the factory identity; the rest of the image stays that
    // of a supported radio, so the region alone causes the refusal.
    image.memory.Write(MemoryMap::kFactoryIdentityAddress + 6, region);
    SRadio radio(folder, image);
    const SCliRun run = RunCli({"read", "--port", radio.Port(), folder.Path("r.mrs")});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find(LoadString(kMsgRadioRegionUnsupported)), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder.Path("r.mrs")));
}

TEST(CliTransfer, SixteenChannelProfileIntoAnEightChannelRadio) {
    CTempFolder folder;
    {
        // The enclosing block ends this radio as soon as its profile is exported; the small one is
        // started later in a folder of its own.
        SRadio big(folder, CRadioImageFactory::Build("WTR41622"));
        ASSERT_EQ(RunCli({"read", "--port", big.Port(), folder.Path("big.mrs")}).status, 0);
        ASSERT_EQ(RunCli({"export", folder.Path("big.mrs"), folder.Path("big.xml")}).status, 0);
    }
    // Preset channels 9 and 10 lie beyond the small radio.
    std::string xml = ReadFile(folder.Path("big.xml"));
    for (const char* preset : {"9", "10"}) {
        // Finds the first preset not yet changed. The replacement has two blanks after "preset",
        // which XML allows, so the second pass no longer matches the first element and goes on to
        // the next: the presets become 9 and then 10.
        const size_t at = xml.find("<preset channel=\"");
        ASSERT_NE(at, std::string::npos);
        // 17 is the length of the searched text, so this finds the quote that closes the old
        // value, however many digits it has.
        const size_t end = xml.find('"', at + 17);
        xml.replace(at, end - at + 1, std::string("<preset  channel=\"") + preset + "\"");
    }
    WriteFile(folder.Path("big-presets.xml"), xml);
    ASSERT_EQ(RunCli({"import", folder.Path("big-presets.xml"), folder.Path("big2.mrs")}).status,
              0);

    CTempFolder smallFolder;
    // One radio serves both writes, so the dump at the end shows its memory after the refused and
    // the accepted one.
    SRadio small(smallFolder, CRadioImageFactory::Build("WTR20822"));
    // Without a terminal the question is refused unless --yes answers it.
    const SCliRun refused = RunCli({"write", "--port", small.Port(), folder.Path("big2.mrs")});
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.err.find(LoadString(kMsgHighToLowTierLoss)), std::string::npos)
        << refused.err;

    const SCliRun accepted =
        RunCli({"write", "--port", small.Port(), "--yes", folder.Path("big2.mrs")});
    ASSERT_EQ(accepted.status, 0) << accepted.err;
    // Taken last, as it stops the radio.
    const VirtualCP record = ReadRecord(small.Dumped());
    EXPECT_LE(record.numberChannels, 8);
    // Neither 9 nor 10 exists on eight channels, so the conversion puts 0 and 1 in their place.
    EXPECT_EQ(record.presetChannel[0], 0);
    EXPECT_EQ(record.presetChannel[1], 1);
}

TEST(CliTransfer, RefusalAndPulledCableFail) {
    // Each case pairs radiosim options with the message they must lead to. The messages differ, so
    // a radio that refuses is told apart from one that falls silent.
    struct SCase {
        std::vector<std::string> radiosim;
        uint32_t message;
    };
    const std::vector<SCase> cases{
        {{"--status", "8"}, kMsgMemoryCorruptedFactoryReset},
        {{"--silence-after", "4"}, kMsgCommunicationError},
    };
    for (const SCase& c : cases) {
        CTempFolder folder;
        SRadio radio(folder, CRadioImageFactory::Build("WVD51922"), c.radiosim);
        const SCliRun run = RunCli({"read", "--port", radio.Port(), folder.Path("r.mrs")});
        SCOPED_TRACE(run.err);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find(LoadString(c.message)), std::string::npos);
        // A read that fails part of the way must not leave a file that looks like a complete
        // profile.
        EXPECT_FALSE(std::filesystem::exists(folder.Path("r.mrs")));
    }
}

}  // namespace

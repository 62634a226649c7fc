// velmcps-cli against velmcps-radiosim on a pseudo-terminal: what a radio of every shipped
// model holds, read, writes back to it unchanged; and a write holds its port from its first
// job to its last against an instance of another runtime folder.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "codeplug/FrequencyCodec.h"
#include "codeplug/FrequencyEntryCodec.h"
#include "codeplug/MemoryMap.h"
#include "common/ProductData.h"
#include "common/RadiosimProcess.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "link/TtyHandle.h"
#include "sim/RadioImageFactory.h"
#include "support/CliProcess.h"
#include "support/RadioRecord.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::vector<uint8_t> RangeBytes(uint32_t startHz, uint32_t endHz) {
    std::vector<uint8_t> bytes;
    for (uint32_t value : {startHz, endHz}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<uint8_t>(value >> shift));
        }
    }
    return bytes;
}

// The shipped models: one profile template each.
std::vector<std::string> ShippedModels() {
    std::vector<std::string> models;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(ProductDataDir()) / "profiletemplate")) {
        if (entry.path().extension() == ".mrs") {
            models.push_back(entry.path().stem().string());
        }
    }
    std::sort(models.begin(), models.end());
    return models;
}

// Reads the radio behind image into a profile and writes that profile back: the radio then
// holds the same frequency entries and reads as the same profile.
void ExpectWritesBack(const std::string& name, const CRadioImage& image) {
    SCOPED_TRACE(name);
    CTempFolder folder;
    SaveImage(image, folder.Path("radio.json"));
    CRadiosimProcess radio(
        {"--image", folder.Path("radio.json"), "--dump", folder.Path("dump.json")},
        CRadiosimProcess::EStderr::Discard);
    ASSERT_FALSE(radio.Port().empty());
    const std::vector<std::string> password = image.model == "WVR51622"
                                                  ? std::vector<std::string>{"--password", "1234"}
                                                  : std::vector<std::string>{};

    std::vector<std::string> read{"read", "--port", radio.Port(), folder.Path("r.mrs")};
    read.insert(read.end(), password.begin(), password.end());
    const SCliRun readRun = RunCli(read);
    ASSERT_EQ(readRun.status, 0) << readRun.err;
    std::vector<std::string> write{"write", "--port", radio.Port(), folder.Path("r.mrs")};
    write.insert(write.end(), password.begin(), password.end());
    const SCliRun writeRun = RunCli(write);
    EXPECT_EQ(writeRun.status, 0) << writeRun.err;
    EXPECT_TRUE(Has(writeRun.err, LoadString(kMsgWriteSuccessfully))) << writeRun.err;

    ASSERT_TRUE(radio.Stop());
    const CRadioImage after = LoadImage(folder.Path("dump.json"));
    EXPECT_EQ(after.memory.Read(MemoryMap::kFrequencyTableAddress, 6 * 5),
              image.memory.Read(MemoryMap::kFrequencyTableAddress, 6 * 5));
    // A read of the radio gives the profile it gave before.
    EXPECT_EQ(Attributes(WriterText(ReadRecord(after))), Attributes(WriterText(ReadRecord(image))));
}

}  // namespace

TEST(CliWriteBack, EveryShippedModelTakesBackWhatWasReadFromIt) {
    const std::vector<std::string> models = ShippedModels();
    ASSERT_FALSE(models.empty());
    for (const std::string& model : models) {
        ExpectWritesBack(model, CRadioImageFactory::Build(model));
    }
}

// Radios whose own range is wider than the MURS channels, holding an entry outside them.
TEST(CliWriteBack, RadioWiderThanTheRegionsBandTakesBackItsOwnEntries) {
    struct SCase {
        const char* name;
        uint32_t startHz;
        uint32_t endHz;
        uint32_t entryHz;
    };
    for (const SCase& c :
         std::vector<SCase>{{"150-156 MHz, 151.625", 150000000, 156000000, 151625000},
                            {"136-174 MHz, 173.2", 136000000, 174000000, 173200000}}) {
        CRadioImage image = CRadioImageFactory::Build("WVD51922");
        image.memory.Write(MemoryMap::kFrequencyRangeAddress, RangeBytes(c.startHz, c.endHz));
        const auto entry = EncodeFrequencyEntry(EncodeFrequency(c.entryHz, 140));
        image.memory.Write(MemoryMap::kFrequencyTableAddress + 6 * 2,
                           std::vector<uint8_t>(entry.begin(), entry.end()));
        ExpectWritesBack(c.name, image);
    }
}

// Another instance, with a runtime folder of its own (so neither the busy word nor the cable
// lock of the writing one reaches it), asks for the radio information again and again while
// a paced write runs: the port is never its own until the write has ended.
TEST(CliWriteBack, AnotherInstanceNeverGetsThePortDuringAWrite) {
    CTempFolder folder;
    {
        CRadiosimProcess source({"--model", "WVD51922"}, CRadiosimProcess::EStderr::Discard);
        ASSERT_EQ(RunCli({"read", "--port", source.Port(), folder.Path("r.mrs")}).status, 0);
    }
    CRadiosimProcess radio({"--model", "WVD51922", "--pace", "--log"},
                           CRadiosimProcess::EStderr::Capture);
    ASSERT_FALSE(radio.Port().empty());

    std::atomic<bool> writing{true};
    SCliRun write;
    std::thread writer([&] {
        write = RunCli({"write", "--port", radio.Port(), folder.Path("r.mrs")});
        writing = false;
    });
    // The other instance starts once the write has reached the radio.
    const auto started = std::chrono::steady_clock::now();
    while (writing && radio.Stderr().find("\nF2") == std::string::npos &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Besides the other instance, the port is tried every two milliseconds as any program
    // takes it (its own lock, no waiting): the gaps between the write's jobs are short. The
    // write's operation has ended once its restart reached the radio (the restart job keeps
    // the port until it ends, and no job follows it).
    std::atomic<int> taken{0};
    std::atomic<int> tried{0};
    std::thread prober([&] {
        while (writing) {
            std::unique_ptr<ICableHandle> handle;
            int error = 0;
            if (CTtyHandle::Open(radio.Port(), handle, error) == kCableOk &&
                radio.Stderr().find("FF 10 00 01 EF") == std::string::npos) {
                ++taken;
            }
            handle.reset();
            ++tried;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    int asked = 0;
    int answered = 0;
    std::string refusal;
    while (writing) {
        const SCliRun info = RunCli({"info", "--port", radio.Port()});
        if (!writing) {
            break;  // it may have begun after the write ended
        }
        ++asked;
        if (info.status == 0) {
            ++answered;
        } else if (refusal.empty()) {
            refusal = info.err;
        }
    }
    writer.join();
    prober.join();

    EXPECT_EQ(write.status, 0) << write.err;
    EXPECT_TRUE(Has(write.err, LoadString(kMsgWriteSuccessfully))) << write.err;
    EXPECT_GT(asked, 0);
    EXPECT_GT(tried, 100);
    EXPECT_EQ(taken, 0) << "of " << tried;
    EXPECT_EQ(answered, 0) << "of " << asked;
    EXPECT_TRUE(Has(refusal, "held by another program")) << refusal;
}

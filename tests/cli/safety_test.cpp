// The write's safety net end to end against velmcps-radiosim: the backup before a write (one
// that cannot be stored stops the write with the radio untouched; a stored one reopens as the
// radio's previous contents and is listed), the verify after a write (a radio that drops a
// block is named by page and field) and fleet programming (radio after radio, a clone).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "codeplug/MemoryMap.h"
#include "common/RadiosimProcess.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "flow/SafetyMessageIds.h"
#include "sim/RadioImageFactory.h"
#include "support/CliProcess.h"
#include "support/RadioRecord.h"

namespace fs = std::filesystem;

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Byte 8 of the settings lies within their first block, bytes 0 to 31, which is the one the verify
// test has the radio drop.
constexpr uint32_t kTimeoutTimerAddress = MemoryMap::kConfigAddress + 8;

// A factory radio with serial prefix and the transmit timeout timer byte timer.
CRadioImage Radio(const std::string& serialPrefix, uint8_t timer) {
    CRadioImage image = CRadioImageFactory::Build("WVD51922");
    // Only as many bytes as the prefix has are overwritten; the rest of the factory serial stays.
    // With "222" the radio answers to 222VWC3703, the serial the backup listing is asked for
    // below.
    image.memory.Write(MemoryMap::kFactoryAddress,
                       std::vector<uint8_t>(serialPrefix.begin(), serialPrefix.end()));
    image.memory.Write(kTimeoutTimerAddress, std::vector<uint8_t>{timer});
    return image;
}

// A profile read from a radio playing image.
std::string ProfileOf(const CTempFolder& folder, const CRadioImage& image,
                      const std::string& name) {
    SaveImage(image, folder.Path(name + ".json"));
    // The simulator plays the image from the file just saved and lives until the function returns,
    // so it is present for the whole read.
    CRadiosimProcess radio({"--image", folder.Path(name + ".json")},
                           CRadiosimProcess::EStderr::Discard);
    const SCliRun read = RunCli({"read", "--port", radio.Port(), folder.Path(name + ".mrs")});
    // A failed read does not stop the caller: the path is returned even if no profile was stored
    // there.
    EXPECT_EQ(read.status, 0) << read.err;
    return folder.Path(name + ".mrs");
}

// Splits at line feeds and drops one carriage return before each. A closing line feed adds no
// empty last line, and empty text gives no lines: "a\r\nb\n" becomes "a" and "b". Tests can
// therefore compare the number of lines directly.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its line feed; it then runs to the end of the text, and the next
        // start lies past the end and stops the loop.
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The search resumes one character after each hit, so overlapping hits count as well: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Puts the next radio on the cable each time the radio has been restarted once more (the end
// of a read or a write), after the fleet's polls have seen the radio still there.
void SwapAfterRestarts(CRadiosimProcess& radio, int swaps, const bool& running) {
    for (int done = 0; done < swaps && running;) {
        // The captured log keeps growing, so restarts are counted from its beginning. With done at
        // 0 one restart is enough for the first swap; with done at 1 a second one must appear, so
        // a restart is not used twice.
        if (Count(radio.Stderr(), "\nFF 10 00 01 EF") > static_cast<size_t>(done)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            // The signal makes the simulator go on to its next --swap-image, in the order of its
            // command line.
            radio.Signal(SIGUSR1);
            ++done;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

TEST(CliWriteBackup, ABackupThatCannotBeStoredStopsTheWriteWithTheRadioUntouched) {
    CTempFolder folder;
    // Source and target differ in serial and timer (60 against 120), so even a partial write would
    // show in the target's memory.
    const std::string profile = ProfileOf(folder, Radio("111", 60), "source");
    const CRadioImage target = Radio("222", 120);
    SaveImage(target, folder.Path("target.json"));

    struct SCase {
        const char* what;
        // Set for the case that relies on permission bits, which do not hold root back.
        bool needsNonRoot;
        void (*block)(const fs::path& dataHome);
    };
    const SCase cases[] = {
        {"backup folder read-only", true,
         [](const fs::path& home) {
             fs::create_directories(home / "velmcps" / "backups");
             // Read and execute let the program find and enter the folder, but without the write
             // bit it cannot create a file there.
             fs::permissions(home / "velmcps" / "backups",
                             fs::perms::owner_read | fs::perms::owner_exec);
         }},
        {"a file where the folder must be", false,
         [](const fs::path& home) {
             fs::create_directories(home);
             // A regular file takes the place of a parent folder, so no backup folder can be
             // created beneath it. This also stops root, so the case runs for every user.
             std::ofstream(home / "velmcps") << "not a folder";
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && ::geteuid() == 0) {
            continue;
        }
        // Each case gets its own data folder, so the obstacle of one does not affect the next.
        const fs::path home = fs::path(folder.Path(std::string("home-") + c.what));
        c.block(home);
        CRadiosimProcess radio(
            {"--image", folder.Path("target.json"), "--dump", folder.Path("dump.json"), "--log"},
            CRadiosimProcess::EStderr::Capture);
        SCliRunOptions options;
        options.dataHome = home.string();
        const SCliRun write = RunCli({"write", "--port", radio.Port(), profile}, options);
        // The radio is stopped before its log and its dumped memory are judged.
        ASSERT_TRUE(radio.Stop());
        EXPECT_NE(write.status, 0);
        // Only the first 40 characters are compared, so text that the program fills in further on
        // does not matter.
        EXPECT_TRUE(Has(write.err, LoadString(kMsgBackupFailed).substr(0, 40))) << write.err;
        EXPECT_FALSE(Has(write.err, LoadString(kMsgRadioPartlyWritten))) << write.err;
        // The leading line feed ties the match to the start of a log line, so the same bytes
        // inside a longer line do not count.
        EXPECT_FALSE(Has(radio.Stderr(), "\nFF 17")) << "no block may be written";
        EXPECT_FALSE(Has(radio.Stderr(), "\nFF 9A")) << "no frequency entry may be written";
        // Compares the whole memory, which would also reveal a change that the two log checks do
        // not look for.
        EXPECT_EQ(LoadImage(folder.Path("dump.json")).memory, target.memory);
        fs::permissions(home, fs::perms::owner_all, fs::perm_options::add);
        // In the second case velmcps is a regular file, so this is false and there are no folder
        // permissions to restore.
        if (fs::exists(home / "velmcps" / "backups")) {
            fs::permissions(home / "velmcps" / "backups", fs::perms::owner_all);
        }
    }
}

TEST(CliWriteBackup, TheBackupIsTheRadiosPreviousProfileAndIsListed) {
    CTempFolder folder;
    const std::string profile = ProfileOf(folder, Radio("111", 60), "source");
    const CRadioImage target = Radio("222", 120);
    SaveImage(target, folder.Path("target.json"));
    SCliRunOptions options;
    // The writes, the listing and the export all get this same data folder; otherwise each run
    // would have a fresh one and the listing would find nothing.
    options.dataHome = folder.Path("home");
    {
        // The radio lives only in this block, so the listing and the export below work without
        // one.
        CRadiosimProcess radio({"--image", folder.Path("target.json")},
                               CRadiosimProcess::EStderr::Discard);
        const SCliRun write = RunCli({"write", "--port", radio.Port(), profile}, options);
        ASSERT_EQ(write.status, 0) << write.err;
        // The program reports the stored path, whose file or folder name begins with the serial of
        // the radio written to, not that of the profile's source.
        EXPECT_TRUE(Has(write.err, folder.Path("home") + "/velmcps/backups/222")) << write.err;
        // --no-backup stores none.
        const SCliRun plain =
            RunCli({"write", "--no-backup", "--port", radio.Port(), profile}, options);
        ASSERT_EQ(plain.status, 0) << plain.err;
    }
    const SCliRun listed = RunCli({"backups", "--serial", "222VWC3703"}, options);
    ASSERT_EQ(listed.status, 0) << listed.err;
    const std::vector<std::string> lines = Lines(listed.out);
    // Two writes were made, so a single entry also proves that --no-backup stored nothing.
    ASSERT_EQ(lines.size(), 2u) << listed.out;  // the header and one backup
    EXPECT_EQ(lines[0], LoadString(kMsgBackupsHeader));
    EXPECT_TRUE(Has(lines[1], " UTC\t222")) << lines[1];
    EXPECT_TRUE(Has(lines[1], "\tWVD51922\t")) << lines[1];
    // The path is the last tab-separated column, so everything after the last tab is taken.
    const std::string backup = lines[1].substr(lines[1].rfind('\t') + 1);
    // For a serial without backups not even the header is printed.
    EXPECT_EQ(Lines(RunCli({"backups", "--serial", "999"}, options).out).size(), 0u);

    // The backup opens as a profile holding what the radio held before the write.
    const SCliRun exported = RunCli({"export", backup, folder.Path("backup.xml")}, options);
    ASSERT_EQ(exported.status, 0) << exported.err;
    // The expected side is made in process from the target's image. Attribute names and values are
    // compared in document order, so text before the root element plays no part.
    EXPECT_EQ(Attributes(ReadFile(folder.Path("backup.xml"))),
              Attributes(WriterText(ReadRecord(target))));
}

TEST(CliWriteVerify, ARadioThatDropsABlockIsNamedByPageAndField) {
    CTempFolder folder;
    const std::string profile = ProfileOf(folder, Radio("111", 60), "source");
    SaveImage(Radio("222", 120), folder.Path("target.json"));
    {
        // First the same write to a radio that stores everything, to show that a later verify
        // failure comes from the dropped block alone.
        CRadiosimProcess radio({"--image", folder.Path("target.json")},
                               CRadiosimProcess::EStderr::Discard);
        const SCliRun write =
            RunCli({"write", "--no-backup", "--verify", "--port", radio.Port(), profile});
        EXPECT_EQ(write.status, 0) << write.err;
        EXPECT_TRUE(Has(write.err, LoadString(kMsgVerifySucceeded))) << write.err;
    }
    // The first block (settings bytes 0-31, the timer among them) is acknowledged and dropped.
    CRadiosimProcess radio({"--image", folder.Path("target.json"), "--drop-write", "1"},
                           CRadiosimProcess::EStderr::Discard);
    const SCliRun write =
        RunCli({"write", "--no-backup", "--verify", "--port", radio.Port(), profile});
    EXPECT_NE(write.status, 0);
    EXPECT_TRUE(Has(write.err, LoadString(kMsgVerifyFailed))) << write.err;
    // The profile carries 60 from its source radio, while the target keeps its old 120 because the
    // block holding the timer was dropped.
    EXPECT_TRUE(Has(write.err, "General Settings: timeoutTimer written 60, the radio has 120"))
        << write.err;
    EXPECT_FALSE(Has(write.err, "Channels")) << "only the dropped block differs: " << write.err;
}

TEST(CliFleet, ThreeRadiosInTurnLogThreeLinesWithTheirResults) {
    CTempFolder folder;
    const std::string profile = ProfileOf(folder, Radio("111", 60), "source");
    CRadioImage refusing = Radio("777", 120);
    // This status makes the third radio the one that is refused; its memory is otherwise built
    // like that of the other two.
    refusing.status = 8;
    SaveImage(Radio("555", 120), folder.Path("a.json"));
    SaveImage(Radio("666", 120), folder.Path("b.json"));
    SaveImage(refusing, folder.Path("c.json"));
    CRadiosimProcess radio({"--image", folder.Path("a.json"), "--swap-image", folder.Path("b.json"),
                            "--swap-image", folder.Path("c.json"), "--log"},
                           CRadiosimProcess::EStderr::Capture);
    // Checked before the thread starts: a failed assertion returns from the test, and destroying a
    // thread that was not joined would end the whole test program.
    ASSERT_FALSE(radio.Port().empty());
    SCliRun fleet;
    bool running = true;
    // Three radios need two swaps: the first is on the cable from the start, and each finished
    // write brings the next. The swaps need their own thread because RunCli blocks until the fleet
    // run ends.
    std::thread swapper([&] { SwapAfterRestarts(radio, 2, running); });
    SCliRunOptions options;
    options.timeoutSeconds = 90;
    options.dataHome = folder.Path("home");
    fleet = RunCli({"write", "--fleet", "--port", radio.Port(), "--log", folder.Path("log.csv"),
                    "--count", "3", profile},
                   options);
    // Lets the swapper leave its loop even if the fleet ended early and an awaited restart never
    // came.
    running = false;
    // Joined before the assertions, since the thread uses radio and running, which belong to this
    // test.
    swapper.join();

    // One refusal makes the whole run fail, although the two radios before it were written.
    EXPECT_NE(fleet.status, 0) << "one radio refused";
    EXPECT_EQ(Count(fleet.out, "Done: serial "), 2u) << fleet.out;
    EXPECT_TRUE(Has(fleet.out, "Done: serial 555")) << fleet.out;
    const std::vector<std::string> lines = Lines(ReadFile(folder.Path("log.csv")));
    ASSERT_EQ(lines.size(), 4u) << ReadFile(folder.Path("log.csv"));
    EXPECT_EQ(lines[0], "time,serial,model,result,message");
    // Cuts at the first four commas only and keeps the rest whole as the fifth part. A line
    // t,s,m,r,"a, b" gives t, s, m, r and "a, b" with its quotes, so commas in the message do no
    // harm.
    const auto fields = [](const std::string& line) {
        // time, serial, model, result: the message may be quoted.
        std::vector<std::string> parts;
        size_t start = 0;
        for (int i = 0; i < 4; ++i) {
            const size_t comma = line.find(',', start);
            parts.push_back(line.substr(start, comma - start));
            start = comma + 1;
        }
        parts.push_back(line.substr(start));
        return parts;
    };
    const std::vector<std::vector<std::string>> expected = {{"555", "WVD51922", "written"},
                                                            {"666", "WVD51922", "written"},
                                                            {"777", "WVD51922", "refused"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto parts = fields(lines[i + 1]);
        // Only the three characters set by the test are compared; the rest of the serial comes
        // from the factory image.
        EXPECT_EQ(parts[1].substr(0, 3), expected[i][0]) << lines[i + 1];
        EXPECT_EQ(parts[2], expected[i][1]) << lines[i + 1];
        EXPECT_EQ(parts[3], expected[i][2]) << lines[i + 1];
        EXPECT_EQ(parts[0].size(), 20u) << lines[i + 1];
    }
    // The refusal's message is quoted: it holds a colon and a comma-free sentence, or more.
    EXPECT_TRUE(Has(lines[3], "Warning")) << lines[3];
    // Each written radio left a backup.
    EXPECT_EQ(Count(RunCli({"backups"}, options).out, "\tWVD51922\t"), 2u);
}

TEST(CliFleet, CloneWritesTheFirstRadioToTheNextOnes) {
    CTempFolder folder;
    // The three timers differ (60, 120, 180), so the value found at the end tells which radio it
    // came from.
    SaveImage(Radio("555", 60), folder.Path("a.json"));
    SaveImage(Radio("666", 120), folder.Path("b.json"));
    SaveImage(Radio("777", 180), folder.Path("c.json"));
    CRadiosimProcess radio(
        {"--image", folder.Path("a.json"), "--swap-image", folder.Path("b.json"), "--swap-image",
         folder.Path("c.json"), "--log", "--dump", folder.Path("dump.json")},
        CRadiosimProcess::EStderr::Capture);
    ASSERT_FALSE(radio.Port().empty());
    bool running = true;
    // The first swap follows the restart that ends the reading of the source, the second the
    // restart after the write to 666.
    std::thread swapper([&] { SwapAfterRestarts(radio, 2, running); });
    SCliRunOptions options;
    options.timeoutSeconds = 90;
    // --count 2 means radios written: the source is read first and is not counted, so three radios
    // pass over the cable.
    const SCliRun fleet = RunCli({"write", "--fleet", "--from-radio", "--no-backup", "--port",
                                  radio.Port(), "--log", folder.Path("log.csv"), "--count", "2"},
                                 options);
    running = false;
    swapper.join();
    // Stopped first so that the dump loaded below is that of the last radio on the cable.
    ASSERT_TRUE(radio.Stop());

    EXPECT_EQ(fleet.status, 0) << fleet.err;
    EXPECT_TRUE(Has(fleet.out, "Done: serial 666")) << fleet.out;
    EXPECT_TRUE(Has(fleet.out, "Done: serial 777")) << fleet.out;
    EXPECT_FALSE(Has(fleet.out, "Done: serial 555")) << "the source is not written";
    // The header and one line for each of the two written radios; the source gets none.
    EXPECT_EQ(Lines(ReadFile(folder.Path("log.csv"))).size(), 3u);
    // The last radio holds the first one's settings, and keeps its own serial.
    const CRadioImage last = LoadImage(folder.Path("dump.json"));
    // An untouched third radio would still hold its own 180 here.
    EXPECT_EQ(last.memory.Read(kTimeoutTimerAddress, 1), std::vector<uint8_t>{60});
    EXPECT_EQ(last.memory.Read(MemoryMap::kFactoryAddress, 3),
              (std::vector<uint8_t>{'7', '7', '7'}));
}

TEST(CliFleet, OptionsThatBelongToTheFleetAreRefusedAlone) {
    // The cases are --from-radio and --log without --fleet, a fleet given both a source radio and
    // a profile, a fleet given neither, and a count of zero.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"write", "--from-radio"},
          std::vector<std::string>{"write", "--log", "x.csv", "p.mrs"},
          std::vector<std::string>{"write", "--fleet", "--from-radio", "p.mrs"},
          std::vector<std::string>{"write", "--fleet"},
          std::vector<std::string>{"write", "--fleet", "--count", "0", "p.mrs"}}) {
        const SCliRun run = RunCli(args);
        // Status 2 sets a refused command line apart from the status 1 of a run that fails later.
        EXPECT_EQ(run.status, 2) << args.back() << ": " << run.err;
    }
}

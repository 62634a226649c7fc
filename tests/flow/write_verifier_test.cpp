// The verify's comparison of what a write sent with what the radio holds: each field the write
// owns is named by page and attribute, fields it does not own are never named; the backups'
// file names and the fleet log's CSV fields.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "codeplug/VirtualCP.h"
#include "common/TempFolder.h"
#include "flow/BackupStore.h"
#include "flow/FleetLog.h"
#include "flow/WriteVerifier.h"

namespace {

// The baseline that every case alters. Its limits are set below the size of the arrays, so a case
// can change an entry past them: channels count up to index 4 and frequency rows up to index 7.
// Fields not set here keep the values VirtualCP starts with.
VirtualCP Written() {
    VirtualCP cp;
    cp.maxChannels = 5;
    cp.max_valid_freqs = 8;
    cp.maxCodes = 213;
    cp.timeoutTimer = 60;
    for (size_t i = 0; i < 5; ++i) {
        cp.channels[i].rx_freq_ndx = static_cast<uint8_t>(i);
        // Adding i to the character '1' gives the names MURS 1 to MURS 5, padded with zero bytes.
        cp.channels[i].name = {'M', 'U', 'R', 'S', ' ', static_cast<char>('1' + i), 0, 0};
    }
    for (size_t i = 0; i < 8; ++i) {
        cp.frequencies[i].N = static_cast<uint8_t>(10 + i);
        cp.frequencies[i].power_level = 1;
    }
    cp.customTones[0] = 0x1234;
    return cp;
}

}  // namespace

TEST(WriteVerifier, NamesEachOwnedFieldThatDiffersAndNothingElse) {
    // change alters a copy that stands for what the radio returned. named is the complete list
    // expected, so an empty one means that the difference must be ignored.
    struct SCase {
        const char* what;
        std::function<void(VirtualCP&)> change;
        std::vector<std::pair<std::string, std::string>> named;  // page, field
    };
    // Page numbers are one-based: channels[2] is reported as Channels 3 and frequencies[7] as RF
    // Frequency 8. The limits in the baseline decide what counts, so channels[7] is skipped with
    // maxChannels 5 and frequencies[9] with max_valid_freqs 8.
    const std::vector<SCase> cases = {
        {"nothing", [](VirtualCP&) {}, {}},
        {"a setting",
         [](VirtualCP& r) { r.timeoutTimer = 120; },
         {{"General Settings", "timeoutTimer"}}},
        {"an audio setting",
         [](VirtualCP& r) { r.microphoneGain = 2; },
         {{"Audio Settings", "microphoneGain"}}},
        {"the password",
         [](VirtualCP& r) {
             r.password = {'1', '2', '3', '4'};
         },
         {{"General Settings", "password"}}},
        {"a channel's code",
         [](VirtualCP& r) { r.channels[2].rx_code = 7; },
         {{"Channels 3", "rx_code"}}},
        {"a channel's name",
         [](VirtualCP& r) { r.channels[0].name[0] = 'X'; },
         {{"Channels 1", "name"}}},
        {"a flag beside the name",
         [](VirtualCP& r) { r.channels[1].disable_channel = 1; },
         {{"Channels 2", "disable_channel"}}},
        {"a channel past maxChannels", [](VirtualCP& r) { r.channels[7].rx_code = 7; }, {}},
        {"a frequency row's power",
         [](VirtualCP& r) { r.frequencies[1].power_level = 0; },
         {{"RF Frequency 2", "power_level"}}},
        {"a frequency row's frequency",
         [](VirtualCP& r) { r.frequencies[7].N = 99; },
         {{"RF Frequency 8", "frequency"}}},
        {"a row past max_valid_freqs", [](VirtualCP& r) { r.frequencies[9].N = 99; }, {}},
        {"a custom tone",
         [](VirtualCP& r) { r.customTones[0] = 0x4321; },
         {{"Custom Tones", "TSQcode124"}}},
        {"a custom digital code the radio lacks", [](VirtualCP& r) { r.customTones[6] = 1; }, {}},
        {"the radio's own identity and limits",
         [](VirtualCP& r) {
             // Three unowned fields change at once; a single one of them being reported would make
             // the list non-empty.
             r.serial[0] = '9';
             r.start_freq = 1;
             r.disable_scan_mode = 1;
         },
         {}},
    };
    const VirtualCP written = Written();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so changes do not add up from one to the next.
        VirtualCP read = written;
        c.change(read);
        std::vector<std::pair<std::string, std::string>> named;
        for (const SFieldDifference& d : CompareWrittenFields(written, read)) {
            // Only page and field are kept here; the values of a difference are checked through
            // the description after the loop.
            named.emplace_back(d.page, d.field);
        }
        EXPECT_EQ(named, c.named);
    }
    VirtualCP read = written;
    read.timeoutTimer = 120;
    // The order of the arguments matters: the first record supplies the "written" value and the
    // second what the radio has.
    EXPECT_EQ(DescribeDifferences(CompareWrittenFields(written, read)),
              "General Settings: timeoutTimer written 60, the radio has 120\n");
}

TEST(FleetLog, FieldsAreQuotedWhereCsvNeedsIt) {
    EXPECT_EQ(CFleetLog::Field("484VWC3703"), "484VWC3703");
    EXPECT_EQ(CFleetLog::Field("a, b"), "\"a, b\"");
    // Inner quotes are doubled and the whole field is wrapped, so say "hi" gains two characters
    // inside and two around it.
    EXPECT_EQ(CFleetLog::Field("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CFleetLog::Field("two\nlines"), "\"two\nlines\"");
    EXPECT_EQ(CFleetLog::UtcTime(std::chrono::system_clock::from_time_t(0)),
              "1970-01-01T00:00:00Z");

    CTempFolder folder;
    CFleetLog log(folder.Path("log.csv"));
    std::string error;
    ASSERT_TRUE(log.Open(error)) << error;
    // The values follow the header's order: time, serial, model, result, message. Only the last
    // contains a comma and quotes, so it alone comes out quoted.
    ASSERT_TRUE(log.Append({"t", "s", "m", "written", "x, \"y\""}, error)) << error;
    CFleetLog again(folder.Path("log.csv"));
    ASSERT_TRUE(again.Open(error)) << error;  // an existing log gets no second header
    // Binary mode keeps the CR LF line ends as they are in the file; text mode on Windows would
    // turn them into LF and the comparison would fail.
    std::ifstream in(folder.Path("log.csv"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "time,serial,model,result,message\r\nt,s,m,written,\"x, \"\"y\"\"\"\r\n");
}

TEST(BackupStore, NamesCarryOnlySafeCharactersAndNeverReplaceABackup) {
    EXPECT_EQ(CBackupStore::SerialForName("484VWC3703"), "484VWC3703");
    // Each unsuitable character becomes one underscore, so the two dots and the slash give three.
    // Without the slash the serial cannot lead out of the backup folder.
    EXPECT_EQ(CBackupStore::SerialForName("../x y"), "___x_y");
    EXPECT_EQ(CBackupStore::SerialForName(""), "unknown");

    CTempFolder folder;
    const CBackupStore store(folder.Path("backups"));
    const auto time = std::chrono::system_clock::from_time_t(1'800'000'000);
    std::string error;
    const std::string first = store.NewPath("../484", time, error);
    ASSERT_FALSE(first.empty()) << error;
    EXPECT_EQ(std::filesystem::path(first).parent_path(), folder.Path("backups"));
    EXPECT_EQ(std::filesystem::path(first).filename(), "___484-20270115T080000Z.mrs");
    // Creating the file is what makes the name taken. The next call with the same serial and
    // second then has to add -2.
    std::ofstream(first) << "x";
    const std::string second = store.NewPath("../484", time, error);
    EXPECT_EQ(std::filesystem::path(second).filename(), "___484-20270115T080000Z-2.mrs");
    std::ofstream(second) << "x";
    // A file that is not a backup in the same folder must not appear in the listing.
    std::ofstream(folder.Path("backups/notes.txt")) << "not a backup";

    const std::vector<SBackupEntry> listed = store.List();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].path, second) << "the later of one second first";
    // The files hold just an x, so the time and serial must come from the names. The serial is
    // therefore the cleaned form.
    EXPECT_EQ(listed[0].time, "2027-01-15 08:00:00 UTC");
    EXPECT_EQ(listed[0].serial, "___484");
    EXPECT_TRUE(store.List("999").empty());
    // The filter accepts the raw serial and cleans it in the same way as the names, so ../484
    // finds both files stored under ___484.
    EXPECT_EQ(store.List("../484").size(), 2u);
}

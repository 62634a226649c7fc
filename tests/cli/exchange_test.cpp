// velmcps-cli diff, export --csv and import --csv as a dealer uses them: equal and differing
// profiles with their lines and JSON, the radio on a pseudo-terminal against a profile, a CSV
// round trip that changes nothing, and a CSV with a bad row refused with its row and column.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "common/ProfileText.h"
#include "common/RadiosimProcess.h"
#include "support/CliProcess.h"

namespace {

// A profile read from the simulated radio (a.mrs) and its XML text (a.xml).
struct SProfiles {
    // Both steps must succeed for a test to mean anything: the first makes a.mrs and the second
    // turns it into the text that Changed edits. A failure here is recorded, but the test carries
    // on.
    SProfiles() {
        EXPECT_EQ(RunCli({"read", "--simulate", a}).status, 0);
        EXPECT_EQ(RunCli({"export", a, xml}).status, 0);
    }
    // b.mrs: a.xml with the replacements made, imported as a profile file.
    std::string Changed(const std::vector<std::pair<std::string, std::string>>& replacements) {
        // Each call starts again from a.xml, so replacements from an earlier call do not add up;
        // b.xml and b.mrs are simply overwritten.
        std::string text = ReadFile(xml);
        for (const auto& [from, to] : replacements) {
            const std::string before = text;
            text = Replaced(text, from, to);
            // A pattern that no longer occurs in the exported text would leave the profile
            // unchanged and make a later comparison misleading, so the edit that did nothing is
            // named here.
            EXPECT_NE(text, before) << from;
        }
        WriteFile(folder.Path("b.xml"), text);
        EXPECT_EQ(RunCli({"import", "--yes", folder.Path("b.xml"), b}).status, 0);
        return b;
    }
    // Must stay declared before the paths: members are initialised in this order, and each path
    // below calls folder.Path.
    CTempFolder folder;
    std::string a = folder.Path("a.mrs");
    std::string b = folder.Path("b.mrs");
    std::string xml = folder.Path("a.xml");
};

// Channel 3 receives on 154.570 MHz instead of 151.940 and is renamed, and the transmit
// timeout goes from 60 to 180 s.
const std::vector<std::pair<std::string, std::string>> kChanges{
    {"timeoutTimer=\"60\"", "timeoutTimer=\"180\""},
    {"rx_freq_ndx=\"2\" rx_code=\"0\" tx_freq_ndx=\"2\"",
     "rx_freq_ndx=\"3\" rx_code=\"0\" tx_freq_ndx=\"3\""},
    {"name=\"MURS 3\"", "name=\"CH3 MURS\""},
};

// Three replacements give four lines, because the second one moves both the receive and the
// transmit frequency. The place names channel 3 as the first profile has it, MURS 3, even though
// the name itself changes. The order counts, since the whole vector is compared.
const std::vector<std::string> kChangedLines{
    "General settings: Transmit Timeout Timer (Sec.) 60 -> 180",
    "Channel 3 (MURS 3): Name \"MURS 3\" -> \"CH3 MURS\"",
    "Channel 3 (MURS 3): Receive Frequency (MHz) 151.940 MHz -> 154.570 MHz",
    "Channel 3 (MURS 3): Transmit Frequency (MHz) 151.940 MHz -> 154.570 MHz",
};

// Splits at each line feed and drops whatever follows the last one: "a\nb\n" gives a and b, but
// "a\nb" gives only a. Output whose last line is not ended therefore fails the comparison.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

}  // namespace

TEST(CliDiff, EqualProfilesEndWithZeroAndDifferencesWithOne) {
    SProfiles profiles;
    const SCliRun same = RunCli({"diff", profiles.a, profiles.a});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "");

    const std::string b = profiles.Changed(kChanges);
    const SCliRun differ = RunCli({"diff", profiles.a, b});
    EXPECT_EQ(differ.status, 1) << differ.err;
    EXPECT_EQ(Lines(differ.out), kChangedLines);

    const SCliRun json = RunCli({"diff", "--json", profiles.a, b});
    EXPECT_EQ(json.status, 1) << json.err;
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    EXPECT_FALSE(parsed.at("equal").get<bool>());
    // Asserted, not expected, because at(2) below throws on a shorter array.
    ASSERT_EQ(parsed.at("differences").size(), kChangedLines.size());
    // Index 2 is the receive frequency, the same position as in kChangedLines. The attribute is an
    // index into the frequency table, yet before and after are given in MHz.
    const nlohmann::json& frequency = parsed.at("differences").at(2);
    EXPECT_EQ(frequency.at("kind"), "changed");
    EXPECT_EQ(frequency.at("place"), "Channel 3 (MURS 3)");
    EXPECT_EQ(frequency.at("attribute"), "rx_freq_ndx");
    EXPECT_EQ(frequency.at("before"), "151.940 MHz");
    EXPECT_EQ(frequency.at("after"), "154.570 MHz");
    EXPECT_EQ(frequency.at("text"), kChangedLines[2]);
}

TEST(CliDiff, TroubleEndsWithTwo) {
    SProfiles profiles;
    // Status 1 already means that the profiles differ, so a missing file, a simulated radio beside
    // two profiles and absent arguments must all end with another number.
    EXPECT_EQ(RunCli({"diff", profiles.a, profiles.folder.Path("missing.mrs")}).status, 2);
    EXPECT_EQ(RunCli({"diff", "--simulate", profiles.a, profiles.a}).status, 2);
    EXPECT_EQ(RunCli({"diff"}).status, 2);
}

TEST(CliDiff, TheRadioOnAPseudoTerminalAgainstAProfile) {
    SProfiles profiles;
    CRadiosimProcess radio({"--model", "WVD51922"}, CRadiosimProcess::EStderr::Discard);
    ASSERT_TRUE(radio.Started());
    // The profile came from the simulated radio of the command line itself, so equality also shows
    // that both simulations hold the same settings.
    const SCliRun same = RunCli({"diff", "--port", radio.Port(), profiles.a});
    EXPECT_EQ(same.status, 0) << same.err;

    const std::string b = profiles.Changed(kChanges);
    // The radio takes the first place, as the "before" side, so the lines expected are the same as
    // for two files.
    const SCliRun differ = RunCli({"diff", "--port", radio.Port(), b});
    EXPECT_EQ(differ.status, 1) << differ.err;
    EXPECT_EQ(Lines(differ.out), kChangedLines);
}

TEST(CliCsv, ExportThenImportChangesNothing) {
    SProfiles profiles;
    const std::string csv = profiles.folder.Path("channels.csv");
    ASSERT_EQ(RunCli({"export", "--csv", profiles.a, csv}).status, 0);
    const std::string text = ReadFile(csv);
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "Channel,name,disable_channel,rx_freq_ndx,rx_bw,talkaround_power,rx_code,"
              "tx_freq_ndx,tx_bw,repeater_power,tx_code,scramble_code,repeater,talkaround_scan,"
              "autoScan,in_scanlist");
    // The line break in front ties the match to the start of a row, so that channel 13 cannot pass
    // for channel 3.
    EXPECT_NE(text.find("\r\n3,MURS 3,off,151.940,"), std::string::npos) << text;

    const std::string copy = profiles.folder.Path("copy.mrs");
    // With three paths the result goes to the last one; with two, as further down, the CSV is put
    // into the profile named second.
    const SCliRun run = RunCli({"import", "--csv", csv, profiles.a, copy});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(RunCli({"diff", profiles.a, copy}).status, 0);

    // The channels of a changed profile put into the first make the two equal in channels.
    const std::string b = profiles.Changed({kChanges[1], kChanges[2]});
    // The timeout change, kChanges[0], is left out above because the CSV has only channel columns:
    // it could not travel, and the last diff would end with 1.
    const std::string changedCsv = profiles.folder.Path("changed.csv");
    ASSERT_EQ(RunCli({"export", "--csv", b, changedCsv}).status, 0);
    ASSERT_EQ(RunCli({"import", "--csv", changedCsv, copy}).status, 0);
    const SCliRun diff = RunCli({"diff", b, copy});
    EXPECT_EQ(diff.status, 0) << diff.out;
}

TEST(CliCsv, ABadRowIsNamedWithItsColumnAndChangesNothing) {
    SProfiles profiles;
    const std::string csv = profiles.folder.Path("channels.csv");
    ASSERT_EQ(RunCli({"export", "--csv", profiles.a, csv}).status, 0);
    const std::string good = ReadFile(csv);
    const std::string before = ReadFile(profiles.a);
    struct SCase {
        const char* name;
        std::string text;
        // Null when only the row and column are checked, not the wording after them.
        const char* message;
    };
    const std::vector<SCase> cases{
        // A name the radio cannot show, on the fourth channel (row 5 under the header).
        {"name", Replaced(good, "\r\n4,MURS 4,", "\r\n4,\"mu,rs\","), nullptr},
        {"code",
         Replaced(good, "\r\n2,MURS 2,off,151.880,12.5,High,Disabled",
                  "\r\n2,MURS 2,off,151.880,12.5,High,Bogus"),
         "Row 3, column \"rx_code\": \"Bogus\" is not a value of this column."},
        // 150 MHz lies outside the radio's range, and the table is full anyway.
        {"frequency", Replaced(good, "\r\n5,MURS 5,off,154.600", "\r\n5,MURS 5,off,150.000"),
         "Row 6, column \"rx_freq_ndx\": 150.000 MHz is not in the frequency table"},
        {"quote", good + "20,\"open", "Line 21: a quoted field is not closed"},
        {"column", Replaced(good, ",in_scanlist\r\n", ",colour\r\n"),
         "Column \"colour\" is not a channel setting."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bad = profiles.folder.Path(std::string(c.name) + ".csv");
        WriteFile(bad, c.text);
        // The import targets a.mrs itself, so a partly applied table would show in the byte
        // comparison at the end of the loop. A replacement that matched nothing would show too, as
        // the good table imports with status 0.
        const SCliRun run = RunCli({"import", "--csv", bad, profiles.a});
        EXPECT_EQ(run.status, 1) << run.err;
        if (c.message != nullptr) {
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        } else {
            EXPECT_NE(run.err.find("Row 5, column \"name\": "), std::string::npos) << run.err;
        }
        EXPECT_EQ(ReadFile(profiles.a), before);
    }
}

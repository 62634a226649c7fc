// The compatibility checks on their own: the profile check of File Open, and the capacity
// conversion on a record.
#include <gtest/gtest.h>

#include <fstream>

#include "codeplug/ButtonMap.h"
#include "settings/ProductFileReader.h"
#include "support/FlowFixture.h"

namespace {

// Uses the fixture's own ui, the one whose messages the tests compare.
CModelEnvironment Environment(SFlowFixture& fixture) {
    return fixture.installation->ModelEnvironment(fixture.ui);
}

}  // namespace

TEST(CompatibilityChecks, ProfileCheckOfRegionAndCodeplugVersion) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> edits;
        bool accepted;
        std::string message;
    };
    // Each row edits the shipped WTR41622 template. The two region rows differ only in the last
    // two digits, 31 and 99: for 31 the message can name the region's product, for 99 it cannot.
    // Version 9 in phase R is refused as too new, while version 4 in phase D gets past that check
    // and is refused with another message. The version 2 row also drops the two voice attributes,
    // each with its leading space so that the rest of the tag stays as it was.
    const Case cases[] = {
        {"shipped", {}, true, ""},
        {"known unsupported region",
         {{"model=\"WTR41622\"", "model=\"WTR41631\""}},
         false,
         "The CPS does not support this profile's region. Please use the \"Export\"."},
        {"unknown region",
         {{"model=\"WTR41622\"", "model=\"WTR41699\""}},
         false,
         "The CPS does not support this profile's region."},
        {"newer codeplug",
         {{"codeplug_version=\"3\"", "codeplug_version=\"9\""}},
         false,
         "Codeplug version of CPS and profile are incompatible! Please update your CPS."},
        {"phase D of a version the product data describes",
         {{"codeplug_version=\"3\"", "codeplug_version=\"2\""},
          {"codeplug_phase=\"R\"", "codeplug_phase=\"D\""},
          {" voice_language=\"0\"", ""},
          {" voice_chip_enable=\"0\"", ""}},
         true,
         ""},
        // The codeplug check lets any version of phase D through; the loader cannot tell which
        // fields such a profile has, so it would overwrite and strip them.
        {"phase D of a version the product data does not describe",
         {{"codeplug_version=\"3\"", "codeplug_version=\"4\""},
          {"codeplug_phase=\"R\"", "codeplug_phase=\"D\""}},
         false,
         "This CPS does not know the codeplug version of this profile or radio, so it cannot tell "
         "which of its settings exist: opening it could change or lose them. Please update your "
         "CPS."},
        // A version 1 file has no frequency table: valid, yet it could never be saved or written.
        {"version 1 without a frequency table",
         {{"codeplug_version=\"3\"", "codeplug_version=\"1\""}},
         false,
         "This profile cannot be used: channel 1 uses frequency row 1, but the profile holds 0 "
         "frequency rows, so it could be neither saved nor written to a radio. Profiles of "
         "codeplug version 1 keep no frequency table; please read the radio or start a new "
         "profile from a template."},
        {"unreadable", {{"<VelmProfile", "<Broken"}}, false, "Invalid profile."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row, so that the list of messages starts empty and can be
        // compared whole.
        SFlowFixture fixture("WVD51922");
        std::string text = SFlowFixture::TemplateText("WTR41622");
        for (const auto& [from, to] : c.edits) {
            text = Replaced(text, from, to);
        }
        // The closing tag has 14 characters; the count of 16 also takes the two after it, the room
        // of a CR LF line end.
        if (text.find("codeplug_version=\"1\"") != std::string::npos) {
            // As a version 1 file is stored: without the frequency table.
            text.erase(text.find("\t<frequencies>"),
                       text.find("</frequencies>") + 16 - text.find("\t<frequencies>"));
        }
        const auto path = fixture.folders.Root() / "checked.xml";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before CheckProfile opens it.
        std::ofstream(path, std::ios::binary) << text;

        EXPECT_EQ(fixture.checks->CheckProfile(path.string(), Environment(fixture)), c.accepted);
        // A refused profile gives exactly one message and an accepted one gives none.
        EXPECT_EQ(fixture.ui.messages, c.message.empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.message});
    }
    SFlowFixture fixture("WVD51922");
    // A file that cannot be opened is told apart from one that does not parse, which gives
    // "Invalid profile." above.
    EXPECT_FALSE(fixture.checks->CheckProfile("/nonexistent/profile.mrs", Environment(fixture)));
    EXPECT_EQ(fixture.ui.messages, std::vector<std::string>{"Failed to load profile."});
}

TEST(CompatibilityChecks, CapacityConversionOfTheRecord) {
    SFlowFixture fixture("WVD51922");
    VirtualCP record;
    record.modelChars = {'W', 'T', 'R'};
    // The second and third digits give the capacity: 1 and 6 make 16 here, and the radio's 0 and 8
    // below make 8. The record uses 12 of its 16 channels, so the conversion has to drop some.
    record.modelNumbers = {4, 1, 6, 2, 2};
    record.numberChannels = 12;
    // Both presets lie beyond the radio's 8 channels, so neither can stay as it is.
    record.presetChannel = {9, 10};
    for (auto& channel : record.channels) {
        channel.rx_freq_ndx = 1;
        // With the radio's limit of 122, the receive code 125 is too high and the transmit code
        // 100 still fits.
        channel.rx_code = 125;
        channel.tx_code = 100;
    }
    SetButtonEntry(record, kButtonLowerLeft, 7);
    RadioInfo radio;
    radio.modelChars = {'W', 'T', 'R'};
    radio.modelNumbers = {2, 0, 8, 2, 2};
    radio.maxCodes = 122;
    // One Yes is enough, as the conversion asks a single question; the count of questions below
    // confirms it.
    fixture.ui.yesNo = {true};

    ASSERT_TRUE(fixture.checks->ConvertCapacity(record, radio, fixture.ui));
    EXPECT_EQ(fixture.ui.questions.size(), 1u);
    EXPECT_EQ(record.numberChannels, 8);
    EXPECT_EQ(record.presetChannel[0], 0);
    EXPECT_EQ(record.presetChannel[1], 1);
    for (int c = 0; c < kMaxChannelRecords; ++c) {
        SCOPED_TRACE(c);
        const ChannelRecord& channel = record.channels[static_cast<size_t>(c)];
        // Records 8 to 15 are cleared, from the radio's capacity up to that of the record's model
        // and not just up to the 12 channels in use. Records from 16 on lie outside both
        // capacities and keep their place, though their codes are limited like the others.
        const bool kept = c < 8 || c >= 16;
        EXPECT_EQ(channel.rx_freq_ndx, kept ? 1 : 0);
        EXPECT_EQ(channel.rx_code, kept ? 1 : 0) << "codes above the radio's become 1";
        EXPECT_EQ(channel.tx_code, kept ? 100 : 0);
    }
    // Both kinds are 'R': the buttons stay.
    EXPECT_EQ(GetButtonEntry(record, kButtonLowerLeft), 7);

    // Record adjustment: the radio's identity, the smaller maxCodes.
    record.maxCodes = 219;
    radio.firmwarePhase = 'R';
    CCompatibilityChecks::AdjustRecord(record, radio);
    EXPECT_EQ(record.modelNumbers, radio.modelNumbers);
    EXPECT_EQ(record.firmwarePhase, 'R');
    EXPECT_EQ(record.maxCodes, 122u);
}

TEST(CompatibilityChecks, RegionAndCapacityDigits) {
    RadioInfo radio;
    // The region code is the last two digits as text, here 7 and 0, so a leading zero would not be
    // lost as it would in a number.
    radio.modelNumbers = {5, 1, 9, 7, 0};
    EXPECT_EQ(CCompatibilityChecks::RadioRegionCode(radio), "70");
    // Capacity reads its arguments as tens and units: 0 and 8 give 8, 1 and 6 give 16.
    EXPECT_EQ(CCompatibilityChecks::Capacity(0, 8), 8);
    EXPECT_EQ(CCompatibilityChecks::Capacity(1, 6), 16);
}

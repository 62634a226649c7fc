// Writing profiles into a simulated radio through the whole flow: the change reaches the
// radio's memory, the capacity conversion with its one question, the write match checks in
// order, the frequency limits, the codeplug notice and a refusal.
#include <gtest/gtest.h>

#include "codeplug/ButtonMap.h"
#include "codeplug/MemoryMap.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "jobs/SharedCableState.h"
#include "support/FlowFixture.h"

namespace {

// Spelled out here instead of loaded from the string table, so a change to the wording the user
// sees fails the tests. Both conversion tests compare against it as the only entry in the list of
// questions.
constexpr const char* kTierQuestion =
    "When converting from high-tier radio to low-tier radio, some data may be lost. Do you want "
    "to continue?";

// Called after success, cancellation, refusal and failure alike, because each of these ends must
// release both marks: the session's own flag and the busy word. The word is read through
// CSharedCableState::Instance() and not through the fixture, so clearing the session alone would
// not satisfy this.
void ExpectIdle(SFlowFixture& fixture) {
    EXPECT_FALSE(fixture.session.jobRunning);
    EXPECT_EQ(CSharedCableState::Instance().Get(kWordBusy), 0u);
}

// The count of block writes at the moment of the call, taken under WithRadio. Zero is how the
// tests below show that a write stopped before its first block. It counts blocks only: the
// simulator keeps separate counters for frequency entries, applies and finishes.
uint32_t WriteBlocks(SFlowFixture& fixture) {
    return fixture.WithRadio([](CRadioSimulator& r) { return r.Counters().writeBlocks; });
}

// Names are stored at a fixed width, so the padding has to go before a comparison with a plain
// literal. The channel index is zero-based.
std::string ChannelName(const VirtualCP& record, int channel) {
    const auto& name = record.channels[static_cast<size_t>(channel)].name;
    std::string text(name.begin(), name.end());
    // The explicit length 2 is needed: without it the string would end at the NUL and only spaces
    // would be trimmed. For "EDITED" followed by padding the last kept index is 5, so 6 characters
    // remain. A name of nothing but padding gives npos, and npos + 1 wraps to 0, which yields an
    // empty string.
    return text.substr(0, text.find_last_not_of(std::string(" \0", 2)) + 1);
}

}  // namespace

// Covers the whole round trip: edit the profile text, write it, then read the radio back, so the
// final checks look at what the radio holds and not at the document that was sent.
TEST(FlowWrite, EditedProfileReachesTheRadio) {
    SFlowFixture fixture("WVD51922");
    std::string text = SFlowFixture::TemplateText("WVD51922");
    text = Replaced(text, "name=\"CHAN 1\"", "name=\"EDITED\"");
    text = Replaced(text, "timeoutTimer=\"60\"", "timeoutTimer=\"90\"");
    auto document = fixture.DocumentFromText(text);

    STransferResult result = fixture.flow->Write(*document);

    ASSERT_EQ(result.outcome, ETransferOutcome::Succeeded)
        << ::testing::PrintToString(fixture.ui.messages);
    EXPECT_TRUE(fixture.ui.messages.empty());
    // The whole list is compared, so a repeated start or end notice would fail too. The digit
    // after "ended" is 1 for a success; the failing write further down ends with 0.
    EXPECT_EQ(fixture.ui.transfers,
              (std::vector<std::string>{"started Write|Writing to the radio ...",
                                        "ended 1|Write Successfully!"}));
    EXPECT_GT(WriteBlocks(fixture), 0u);
    ExpectIdle(fixture);

    // Read the radio again: it holds the edit.
    ASSERT_EQ(fixture.flow->Read(nullptr).outcome, ETransferOutcome::Succeeded);
    // Read has refilled the session's record from the radio. Index 0 is the channel that the
    // template calls CHAN 1.
    EXPECT_EQ(ChannelName(fixture.session.Record(), 0), "EDITED");
    EXPECT_EQ(fixture.session.Record().timeoutTimer, 90);
}

// A 16-channel profile for the 8-channel radio of the same variant: presets 9 and 10 become
// 0 and 1, numberChannels 12 becomes 8, asked once; No abandons before anything is written.
TEST(FlowWrite, CapacityConversionAsksOnceAndCutsTheProfile) {
    std::string text = SFlowFixture::TemplateText("WTR41622");
    text = Replaced(text, "numberChannels=\"5\"", "numberChannels=\"12\"");
    text = Replaced(text, "<preset channel=\"0\" />", "<preset channel=\"9\" />");
    // The closing quote is part of the pattern, so channel 1 cannot be confused with a two-digit
    // channel such as 10.
    text = Replaced(text, "<preset channel=\"1\" />", "<preset channel=\"10\" />");
    // Both answers start from the same edited text, but each gets a new fixture, so the block
    // count and the transfer list in the No run owe nothing to the Yes run.
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        SFlowFixture fixture("WTR20822");
        auto document = fixture.DocumentFromText(text);
        fixture.ui.yesNo = {yes};

        STransferResult result = fixture.flow->Write(*document);

        // Checked before the branch because the question must come exactly once whatever the
        // answer is.
        EXPECT_EQ(fixture.ui.questions, std::vector<std::string>{kTierQuestion});
        ExpectIdle(fixture);
        if (!yes) {
            EXPECT_EQ(result.outcome, ETransferOutcome::Cancelled);
            EXPECT_EQ(WriteBlocks(fixture), 0u);
            // No start notice either: the question is put before the transfer is announced, so a
            // No leaves nothing on screen to be closed.
            EXPECT_TRUE(fixture.ui.transfers.empty());
            continue;
        }
        ASSERT_EQ(result.outcome, ETransferOutcome::Succeeded)
            << ::testing::PrintToString(fixture.ui.messages);
        ASSERT_EQ(fixture.flow->Read(nullptr).outcome, ETransferOutcome::Succeeded);
        // This refers to the session's record, so it is taken after the read that fills it with
        // the converted values.
        const VirtualCP& radio = fixture.session.Record();
        EXPECT_EQ(radio.numberChannels, 8);
        EXPECT_EQ(radio.presetChannel[0], 0);
        EXPECT_EQ(radio.presetChannel[1], 1);
    }
}

// A display profile for a smaller radio without the display-only buttons: one question for
// both conversions, and the three buttons are cleared.
TEST(FlowWrite, DisplayButtonsAreClearedForARadioWithoutThem) {
    SFlowFixture fixture("WVR51622");
    auto document = fixture.DocumentFromText(SFlowFixture::TemplateText("WVD51922"));
    fixture.ui.yesNo = {true};
    // The answer for a password prompt, queued before the write starts. A prompt does not count as
    // a question: the list checked below holds the conversion question alone.
    fixture.ui.passwords = {"1234"};

    ASSERT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::Succeeded)
        << ::testing::PrintToString(fixture.ui.messages);
    EXPECT_EQ(fixture.ui.questions, std::vector<std::string>{kTierQuestion});

    ASSERT_EQ(fixture.flow->Read(nullptr).outcome, ETransferOutcome::Succeeded);
    const VirtualCP& radio = fixture.session.Record();
    // An entry of 0 is a cleared button. The entry number is printed on failure because the three
    // share one check.
    for (int entry : {kButtonLowerLeft, kButtonUpperRight, kButtonLowerRight}) {
        EXPECT_EQ(GetButtonEntry(radio, entry), 0) << entry;
    }
}

// Each row changes the profile and leaves the radio at its factory image. The expected list holds
// one message, which proves that the checks stop at the first failure instead of collecting
// several.
TEST(FlowWrite, WriteMatchChecksStopWithTheFirstFailingMessage) {
    const std::string codes =
        "Some profile information is not supported by the host radio and therefore will not be "
        "transferred(TSQ/CSQ Code). ";
    // A profile of another model: the message goes on with the two models and the way on.
    const auto otherModel = [](const std::string& message, const std::string& profile) {
        // The radio's model is fixed in this text, so the helper fits only rows whose radio is a
        // WVD51922.
        return message + "\nThis radio is a WVD51922; the profile is made for a " + profile +
               ". Read this radio into a new profile, or open a profile made for a WVD51922, "
               "and write that one.";
    };
    // The profile names the template to start from, edits are applied to it in order, and message
    // is the complete text expected. Each row needs at least one edit, because the trace line
    // reads the first one.
    struct Case {
        const char* radio;
        const char* profile;
        std::vector<std::pair<std::string, std::string>> edits;
        std::string message;
    };
    // In the two code rows the first edit raises the profile's maxCodes to 219, so that the code
    // set by the second lies within the profile's own limit but above the one in the radio's
    // template: 125 against 122, and 215 against 213.
    const Case cases[] = {
        {"WVD51922",
         "WVD51922",
         {{"model=\"WVD51922\"", "model=\"WVD51970\""}},
         otherModel("The radio being programmed does not match the model in the current profile.",
                    "WVD51970")},
        {"WVD51922",
         "WVD51922",
         {{"serial_clone_compatibility=\"1\"", "serial_clone_compatibility=\"2\""}},
         "The current profile is not compatible with the radio."},
        // Region and clone byte match, the variant does not.
        {"WVD51922",
         "WVD51922",
         {{"model=\"WVD51922\"", "model=\"WTD51922\""}},
         otherModel("Invalid frequency: This frequency is not supported by this radio.",
                    "WTD51922")},
        // A custom tone code for a radio of the standard code list.
        {"WTR41622",
         "WTR41622",
         {{"maxCodes=\"122\"", "maxCodes=\"219\""}, {"rx_code=\"0\"", "rx_code=\"125\""}},
         codes},
        // A custom digital code for a radio of the extended list.
        {"WVD51970",
         "WVD51970",
         {{"maxCodes=\"213\"", "maxCodes=\"219\""}, {"tx_code=\"0\"", "tx_code=\"215\""}},
         codes},
    };
    for (const Case& c : cases) {
        // The message alone does not identify a row, since the two code rows expect the same one;
        // the first replacement text tells them apart.
        SCOPED_TRACE(c.message + " / " + c.edits.front().second);
        SFlowFixture fixture(c.radio);
        std::string text = SFlowFixture::TemplateText(c.profile);
        for (const auto& [from, to] : c.edits) {
            text = Replaced(text, from, to);
        }
        auto document = fixture.DocumentFromText(text);
        // Drops anything reported while the edited text was loaded, so the exact comparison below
        // covers the write alone.
        fixture.ui.messages.clear();

        EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::CheckFailed);
        EXPECT_EQ(fixture.ui.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(WriteBlocks(fixture), 0u);
        EXPECT_TRUE(fixture.ui.transfers.empty());
        ExpectIdle(fixture);
    }
}

TEST(FlowWrite, FrequencyOutsideTheLimitsStartsNothing) {
    SFlowFixture fixture("WVD51922");
    std::string text = SFlowFixture::TemplateText("WVD51922");
    // With the end lowered to 154.0 MHz, the template's rows at 154.57 and 154.6 MHz fall outside
    // the profile's own limits.
    text = Replaced(text, "end_freq=\"154600000\"", "end_freq=\"154000000\"");
    auto document = fixture.DocumentFromText(text);

    EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::CheckFailed);
    EXPECT_EQ(fixture.ui.messages,
              std::vector<std::string>{
                  "At least one channel frequency is out of the valid frequency range. Please "
                  "correct it before programming. If there is no valid frequency to select, "
                  "please edit the frequency table first."});
    // Requests include reads, so zero is stricter than no blocks written: the profile is rejected
    // on its own data before the radio is asked for anything.
    EXPECT_EQ(fixture.WithRadio([](CRadioSimulator& r) { return r.Counters().requests; }), 0u);
    ExpectIdle(fixture);
}

// The factory bytes are poked after the document is built, so the radio changes and the profile
// does not. Each block has its own fixture because a poke stays in the radio's memory.
TEST(FlowWrite, RadioRegionAndCodeplugChecks) {
    {
        SFlowFixture fixture("WVD51922");
        auto document = fixture.DocumentFromText(SFlowFixture::TemplateText("WVD51922"));
        fixture.Poke(MemoryMap::kFactoryAddress + 16, {3, 1});
        EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::CheckFailed);
        EXPECT_EQ(fixture.ui.messages,
                  std::vector<std::string>{"The CPS does not support this radio model."});
        ExpectIdle(fixture);
    }
    {
        // Codeplug version 9 is newer than this installation's.
        SFlowFixture fixture("WVD51922");
        auto document = fixture.DocumentFromText(SFlowFixture::TemplateText("WVD51922"));
        fixture.Poke(MemoryMap::kFactoryAddress + 19, {9});
        EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::CheckFailed);
        EXPECT_EQ(fixture.ui.messages,
                  std::vector<std::string>{
                      "Codeplug version of CPS and radio are incompatible! Please update your "
                      "CPS."});
    }
    {
        // A radio of an older codeplug than the profile is written after the notice.
        SFlowFixture fixture("WVD51922");
        auto document = fixture.DocumentFromText(SFlowFixture::TemplateText("WVD51922"));
        fixture.Poke(MemoryMap::kFactoryAddress + 19, {2});
        EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::Succeeded);
        // A message does not mean failure here: the notice is shown and the write still succeeds,
        // unlike the newer codeplug above, which stops it.
        EXPECT_EQ(fixture.ui.messages,
                  std::vector<std::string>{
                      "The radio you are programing has a lower version codeplug, some new "
                      "features can not be used after writing."});
    }
}

// Two ways the radio turns a write down. A bad status is found before any block goes out and ends
// as Refused; a radio that rejects the write requests themselves ends as Failed, with a second
// message about its state.
TEST(FlowWrite, RefusalAndPulledCable) {
    {
        SFlowFixture fixture("WVD51922");
        auto document = fixture.DocumentFromText(SFlowFixture::TemplateText("WVD51922"));
        fixture.WithRadio([](CRadioSimulator& r) { r.Image().status = 8; });
        EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::Refused);
        EXPECT_EQ(fixture.ui.messages,
                  std::vector<std::string>{"Warning: Radio's memory is corrupted. Please perform "
                                           "factory reset to correct the error."});
        EXPECT_EQ(WriteBlocks(fixture), 0u);
        ExpectIdle(fixture);
    }
    {
        SFlowFixture fixture("WVD51922");
        auto document = fixture.DocumentFromText(SFlowFixture::TemplateText("WVD51922"));
        fixture.WithRadio([](CRadioSimulator& r) { r.Faults().refuseAllWrites = true; });
        EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::Failed);
        // The failure, then what it means for the radio: writing had begun.
        ASSERT_EQ(fixture.ui.messages.size(), 2u);
        EXPECT_EQ(fixture.ui.messages[1], LoadString(kMsgRadioPartlyWritten));
        EXPECT_EQ(fixture.ui.transfers.back(), "ended 0|Write Failed!");
        ExpectIdle(fixture);
    }
}

TEST(FlowWrite, ProfileMissingFrequencyRowsNeverReachesTheRadio) {
    SFlowFixture fixture("WVD51922");
    // The profile claims six entries but holds five rows: the sixth would go out empty.
    const std::string text = Replaced(SFlowFixture::TemplateText("WVD51922"),
                                      "max_valid_freqs=\"5\"", "max_valid_freqs=\"6\"");
    auto document = fixture.DocumentFromText(text);
    EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::CheckFailed);
    EXPECT_EQ(fixture.ui.messages,
              std::vector<std::string>{LoadString(kMsgFrequencyTableIncomplete)});
    // As with the frequency limits, the row count is checked on the profile alone, before the
    // first request.
    EXPECT_EQ(fixture.WithRadio([](CRadioSimulator& r) { return r.Counters().requests; }), 0u);
    ExpectIdle(fixture);
}

// Reset is judged by the simulator's restart counter, which must be exactly 1, and not just by the
// outcome. The second block pulls the cable at the driver before the call and expects a single
// error message.
TEST(FlowReset, RestartsOrReportsThePulledCable) {
    {
        SFlowFixture fixture("WVD51922");
        EXPECT_EQ(fixture.flow->Reset().outcome, ETransferOutcome::Succeeded);
        EXPECT_EQ(fixture.WithRadio([](CRadioSimulator& r) { return r.Counters().restarts; }), 1u);
        EXPECT_TRUE(fixture.ui.messages.empty());
        ExpectIdle(fixture);
    }
    {
        SFlowFixture fixture("WVD51922");
        fixture.driver->SetPulled(true);
        EXPECT_EQ(fixture.flow->Reset().outcome, ETransferOutcome::Failed);
        EXPECT_EQ(fixture.ui.messages, std::vector<std::string>{"Error: Communication Error."});
        ExpectIdle(fixture);
    }
}

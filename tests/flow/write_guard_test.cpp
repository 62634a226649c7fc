// What keeps a write from going where it must not: the radio on the cable confirmed before
// anything is written, every frequency inside the radio's own range, the
// outcome taken from the job however slow the radio, and no progress shown once a transfer
// has failed.
#include <gtest/gtest.h>

#include <algorithm>

#include "codeplug/MemoryMap.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "jobs/SharedCableState.h"
#include "sim/RadioImageFactory.h"
#include "support/FlowFixture.h"

namespace {

uint32_t WriteBlocks(SFlowFixture& fixture) {
    return fixture.WithRadio([](CRadioSimulator& r) { return r.Counters().writeBlocks; });
}

void ExpectIdle(SFlowFixture& fixture) {
    EXPECT_FALSE(fixture.session.jobRunning);
    EXPECT_EQ(CSharedCableState::Instance().Get(kWordBusy), 0u);
}

bool Contains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

}  // namespace

// A 16-channel profile for the 8-channel WTR20822 asks the capacity question; while it is
// open another radio is put on the cable. Answering yes must not write into it.
TEST(FlowWriteGuard, RadioPutOnTheCableDuringTheQuestionIsNotWritten) {
    struct SCase {
        const char* name;
        CRadioImage swapped;
        const char* foundText;  // how the message names the radio found
    };
    CRadioImage sameModelOtherSerial = CRadioImageFactory::Build("WTR20822");
    sameModelOtherSerial.memory.Write(MemoryMap::kFactoryAddress,
                                      std::vector<uint8_t>{'9', '9', '9', '9'});
    const std::vector<SCase> cases{
        {"another model", CRadioImageFactory::Build("WVR51622"), "now it is WVR51622"},
        {"same model, other serial", sameModelOtherSerial, "now it is WTR20822, serial 9999"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SFlowFixture fixture("WTR20822");
        auto document = fixture.DocumentFromText(SFlowFixture::TemplateText("WTR41622"));
        const CRadioImage swapped = c.swapped;
        fixture.ui.onQuestion = [&](const std::string&) {
            fixture.WithRadio([&](CRadioSimulator& r) { r.Image() = swapped; });
        };
        fixture.ui.yesNo = {true};

        EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::Failed);
        EXPECT_EQ(fixture.ui.questions.size(), 1u);
        EXPECT_EQ(WriteBlocks(fixture), 0u);
        const bool untouched = fixture.WithRadio([&](CRadioSimulator& r) {
            return r.Image().memory.Read(MemoryMap::kConfigAddress, 410) ==
                   swapped.memory.Read(MemoryMap::kConfigAddress, 410);
        });
        EXPECT_TRUE(untouched);
        SCOPED_TRACE(::testing::PrintToString(fixture.ui.messages));
        EXPECT_TRUE(Contains(fixture.ui.messages, "it was WTR20822"));
        EXPECT_TRUE(Contains(fixture.ui.messages, c.foundText));
        EXPECT_FALSE(Contains(fixture.ui.messages, LoadString(kMsgRadioPartlyWritten)));
        EXPECT_EQ(fixture.ui.transfers.back(), "ended 0|Write Failed!");
        ExpectIdle(fixture);
    }
}

// The profile's own limit range is part of the file: widening it lets an out-of-band row
// past the limit check, never past the radio's own range.
TEST(FlowWriteGuard, FrequenciesOutsideTheBandOrTheRadioStartNothing) {
    struct SCase {
        const char* name;
        std::vector<std::pair<std::string, std::string>> edits;
        std::vector<uint8_t> radioRange;  // the radio's own range, poked when not empty
        std::string message;
    };
    const std::vector<SCase> cases{
        {"below the band, limit widened",
         {{"start_freq=\"151820000\"", "start_freq=\"100000000\""},
          {"freq=\"151820000\"", "freq=\"120000000\""}},
         {},
         FormatMessage(kMsgFrequencyOutsideRadio, {"120.000", "1", "151.820", "154.600"})},
        {"above the band, limit widened",
         {{"end_freq=\"154600000\"", "end_freq=\"170000000\""},
          {"freq=\"154600000\"", "freq=\"160000000\""}},
         {},
         FormatMessage(kMsgFrequencyOutsideRadio, {"160.000", "5", "151.820", "154.600"})},
        {"inside the band, outside the radio",
         {},
         // 151.820 - 152.000 MHz, in Hz as the radio stores them.
         {0x09, 0x0C, 0x96, 0xE0, 0x09, 0x0F, 0x56, 0x00},
         FormatMessage(kMsgFrequencyOutsideRadio, {"154.570", "4", "151.820", "152.000"})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SFlowFixture fixture("WVD51922");
        std::string text = SFlowFixture::TemplateText("WVD51922");
        for (const auto& [from, to] : c.edits) {
            text = Replaced(text, from, to);
        }
        auto document = fixture.DocumentFromText(text);
        ASSERT_TRUE(document);
        if (!c.radioRange.empty()) {
            fixture.Poke(MemoryMap::kFrequencyRangeAddress, c.radioRange);
        }

        EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::CheckFailed);
        EXPECT_EQ(fixture.ui.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(WriteBlocks(fixture), 0u);
        EXPECT_TRUE(fixture.ui.transfers.empty());
        ExpectIdle(fixture);
    }
}

// A radio slower than the owner's look-ups is a working radio: the write succeeds.
TEST(FlowWriteGuard, SlowRadioIsNotCalledFailed) {
    SFlowFixture fixture("WVD51922");
    fixture.WithRadio([](CRadioSimulator& r) { r.Faults().extraTurnaroundUs = 20000; });
    CBlockingJobMessagePump impatient(std::chrono::milliseconds(2));
    CTransferFlow flow({fixture.session, fixture.ui, *fixture.checks,
                        [&] { return std::shared_ptr<ICableDriver>(fixture.driver); },
                        [&] { return fixture.NewDocument(); }, &impatient, &fixture.clock});
    std::string text =
        Replaced(SFlowFixture::TemplateText("WVD51922"), "name=\"CHAN 1\"", "name=\"SLOW\"");
    auto document = fixture.DocumentFromText(text);

    EXPECT_EQ(flow.Write(*document).outcome, ETransferOutcome::Succeeded)
        << ::testing::PrintToString(fixture.ui.messages);
    EXPECT_TRUE(fixture.ui.messages.empty()) << ::testing::PrintToString(fixture.ui.messages);
    EXPECT_EQ(fixture.ui.transfers.back(), "ended 1|Write Successfully!");
    ExpectIdle(fixture);
}

// After a failure the restart that follows still reports; none of it reaches the person.
TEST(FlowWriteGuard, NoProgressAfterAFailedTransfer) {
    {
        SFlowFixture fixture("WVD51922");
        auto document = fixture.DocumentFromText(SFlowFixture::TemplateText("WVD51922"));
        fixture.WithRadio([](CRadioSimulator& r) { r.Faults().refuseAllWrites = true; });
        EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::Failed);
        EXPECT_EQ(fixture.WithRadio([](CRadioSimulator& r) { return r.Counters().restarts; }), 1u);
        EXPECT_EQ(fixture.ui.progress, std::vector<int>{10}) << "the write failed after 10";
    }
    {
        // No frequency entries: the read fails at 70 with result 0, the restart succeeds.
        SFlowFixture fixture("WVD51922");
        fixture.Poke(MemoryMap::kLimitsFreqsAddress, {0});
        EXPECT_EQ(fixture.flow->Read(nullptr).outcome, ETransferOutcome::Failed);
        EXPECT_EQ(fixture.WithRadio([](CRadioSimulator& r) { return r.Counters().restarts; }), 1u);
        ASSERT_FALSE(fixture.ui.progress.empty());
        EXPECT_EQ(fixture.ui.progress.back(), 70);
        EXPECT_EQ(std::count(fixture.ui.progress.begin(), fixture.ui.progress.end(), 100), 0);
    }
}

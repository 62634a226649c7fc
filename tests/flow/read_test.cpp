// Reading a simulated radio through the whole flow: into a new profile or the open one, the
// password gate, the radio region check, refusals and a pulled cable.
#include <gtest/gtest.h>

#include <QString>

#include <chrono>
#include <thread>

#include "codeplug/MemoryMap.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "jobs/SharedCableState.h"
#include "support/FlowFixture.h"

namespace {

using Target = ITransferUi::ReadTarget;

// Tells whose data a profile holds. The tests compare it with the model of the simulated radio or
// of the template the profile was opened from.
std::string ModelOf(CProfileDocument& document) {
    return document.RootItem()
        .Child("factory_setting")
        .GetAttributeValue("model")
        .toString()
        .toStdString();
}

// Both marks of a running job must be down, the session's own flag and the busy word shared
// between instances. A busy word left at 1 makes the next Read end with CheckFailed.
void ExpectIdle(SFlowFixture& fixture) {
    EXPECT_FALSE(fixture.session.jobRunning);
    EXPECT_EQ(CSharedCableState::Instance().Get(kWordBusy), 0u);
}

}  // namespace

TEST(FlowRead, WithoutOpenProfileBecomesANewModifiedProfile) {
    SFlowFixture fixture("WVD51922");
    // A null document means that no profile is open, so there is nothing to overwrite and the flow
    // must not ask for a target.
    STransferResult result = fixture.flow->Read(nullptr);

    ASSERT_EQ(result.outcome, ETransferOutcome::Succeeded)
        << ::testing::PrintToString(fixture.ui.messages);
    EXPECT_EQ(result.target, Target::NewProfile);
    // An assertion, because the checks below dereference the document.
    ASSERT_TRUE(result.document);
    EXPECT_EQ(ModelOf(*result.document), "WVD51922");
    EXPECT_TRUE(result.document->IsModified());
    EXPECT_TRUE(result.document->PathName().empty());
    EXPECT_TRUE(fixture.ui.messages.empty());
    EXPECT_EQ(fixture.ui.readTargetQuestions, 0);
    EXPECT_EQ(fixture.ui.passwordPrompts, 0);
    // CScriptedUi writes these entries as "started title|text" and "ended 1|text", with 0 for a
    // failure. Comparing the whole list also proves that there was just one transfer.
    EXPECT_EQ(fixture.ui.transfers,
              (std::vector<std::string>{"started Read|Reading from the radio ...",
                                        "ended 1|Read Successfully!"}));
    ASSERT_FALSE(fixture.ui.progress.empty());
    EXPECT_EQ(fixture.ui.progress.back(), 100);
    ExpectIdle(fixture);
}

TEST(FlowRead, WithOpenProfileAsksWhereTheReadGoes) {
    for (Target answer : {Target::NewProfile, Target::ActiveProfile, Target::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        SFlowFixture fixture("WVD51970");
        // The open profile is of another model than the radio, so the model alone shows afterwards
        // whether the read replaced it.
        auto active = fixture.DocumentFromText(SFlowFixture::TemplateText("WTR41622"));
        const std::string before = active->Model().ProfileText();
        fixture.ui.readTarget = answer;

        STransferResult result = fixture.flow->Read(active.get());

        EXPECT_EQ(fixture.ui.readTargetQuestions, 1);
        EXPECT_EQ(fixture.ui.questions.back(),
                  "Do you want to create a new profile (Yes), overwrite the currently selected "
                  "profile (No) or cancel it?");
        EXPECT_EQ(result.target, answer);
        switch (answer) {
            case Target::NewProfile:
                EXPECT_EQ(result.outcome, ETransferOutcome::Succeeded);
                ASSERT_TRUE(result.document);
                EXPECT_EQ(ModelOf(*result.document), "WVD51970");
                EXPECT_EQ(ModelOf(*active), "WTR41622");
                break;
            case Target::ActiveProfile:
                EXPECT_EQ(result.outcome, ETransferOutcome::Succeeded);
                // No new document is handed out here, since the data went into the profile the
                // caller already owns.
                EXPECT_FALSE(result.document);
                EXPECT_EQ(ModelOf(*active), "WVD51970");
                EXPECT_TRUE(active->IsModified());
                break;
            // The question comes after the transfer. Cancelling therefore leaves the open
            // profile's text unchanged and unmodified, although the radio has already been read.
            case Target::Cancel:
                EXPECT_EQ(result.outcome, ETransferOutcome::Cancelled);
                EXPECT_FALSE(result.document);
                EXPECT_EQ(active->Model().ProfileText(), before);
                EXPECT_FALSE(active->IsModified());
                // The record stays with the session.
                EXPECT_EQ(fixture.session.Record().maxChannels, 19);
                break;
        }
        ExpectIdle(fixture);
    }
}

// WVR51622 leaves the factory with the password 1234.
TEST(FlowRead, PasswordGateAsksUntilRightOrCancelled) {
    // The answers are given to the prompts in order, and a prompt that finds none left counts as
    // cancelled. With the single answer 4321, the first prompt gets the wrong password and one
    // message follows, then the second prompt is cancelled: 2 prompts, 1 message.
    struct Case {
        std::vector<std::string> answers;
        ETransferOutcome outcome;
        int prompts;
        int wrongMessages;
    };
    const Case cases[] = {
        {{"1234"}, ETransferOutcome::Succeeded, 1, 0},
        {{"1111", "12345", "1234"}, ETransferOutcome::Succeeded, 3, 2},
        {{}, ETransferOutcome::Cancelled, 1, 0},
        {{"4321"}, ETransferOutcome::Cancelled, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.answers));
        SFlowFixture fixture("WVR51622");
        fixture.ui.passwords.assign(c.answers.begin(), c.answers.end());

        STransferResult result = fixture.flow->Read(nullptr);

        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(fixture.ui.passwordPrompts, c.prompts);
        // Counts this one text instead of comparing the whole list, as the number of wrong answers
        // differs from case to case.
        EXPECT_EQ(std::count(fixture.ui.messages.begin(), fixture.ui.messages.end(),
                             "The password is not correct. Please check it!"),
                  c.wrongMessages);
        // The gate stands before the transfer, so cancelling leaves no "started" entry. A wrong
        // password is not remembered either, while the accepted one stays with the session.
        if (c.outcome == ETransferOutcome::Cancelled) {
            EXPECT_TRUE(fixture.ui.transfers.empty()) << "no transfer after a cancelled password";
            EXPECT_EQ(fixture.session.RememberedPassword(), "");
        } else {
            EXPECT_EQ(fixture.session.RememberedPassword(), "1234");
        }
        ExpectIdle(fixture);
    }
}

TEST(FlowRead, RememberedPasswordIsNotAskedAgainInTheSameSession) {
    SFlowFixture fixture("WVR51622");
    fixture.ui.passwords = {"1234"};
    ASSERT_EQ(fixture.flow->Read(nullptr).outcome, ETransferOutcome::Succeeded);
    // Only one password was scripted. If the flow asked again, the prompt would find no answer and
    // this read would end as Cancelled.
    ASSERT_EQ(fixture.flow->Read(nullptr).outcome, ETransferOutcome::Succeeded);
    EXPECT_EQ(fixture.ui.passwordPrompts, 1);
}

// The region code is the radio's model numbers 4 and 5 (factory bytes 16 and 17).
TEST(FlowRead, UnsupportedRadioRegionStopsBeforeTheTransfer) {
    struct Case {
        uint8_t tens, ones;
        std::string message;
    };
    // Both codes are refused, but with different texts: the digits 3 and 1 bring the hint to use
    // the Export, 9 and 9 the plain refusal.
    const Case cases[] = {
        {3, 1, "The CPS does not support this radio's region. Please use the \"Export\"."},
        {9, 9, "The CPS does not support this radio's region."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SFlowFixture fixture("WVD51922");
        // Written straight into the simulated radio's memory before the read starts, the first
        // digit to byte 16 and the second to byte 17.
        fixture.Poke(MemoryMap::kFactoryAddress + 16, {c.tens, c.ones});

        STransferResult result = fixture.flow->Read(nullptr);

        EXPECT_EQ(result.outcome, ETransferOutcome::CheckFailed);
        EXPECT_EQ(fixture.ui.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(fixture.ui.transfers.empty());
        ExpectIdle(fixture);
    }
}

// Each block has its own fixture, so the message lists start empty and can be compared whole.
TEST(FlowRead, RefusalAndPulledCableGiveTheirMessages) {
    {
        SFlowFixture fixture("WVD51922");
        fixture.WithRadio([](CRadioSimulator& r) { r.Image().status = 8; });
        EXPECT_EQ(fixture.flow->Read(nullptr).outcome, ETransferOutcome::Refused);
        EXPECT_EQ(fixture.ui.messages,
                  std::vector<std::string>{"Warning: Radio's memory is corrupted. Please perform "
                                           "factory reset to correct the error."});
        ExpectIdle(fixture);
    }
    {
        SFlowFixture fixture("WVD51922");
        // Status 3 is refused with the same outcome as status 8, and only the advice in the
        // message tells them apart.
        fixture.WithRadio([](CRadioSimulator& r) { r.Image().status = 3; });
        EXPECT_EQ(fixture.flow->Read(nullptr).outcome, ETransferOutcome::Refused);
        EXPECT_EQ(fixture.ui.messages,
                  std::vector<std::string>{"Warning: Radio's memory is corrupted. Please return "
                                           "to manufacture for correction."});
    }
    {
        SFlowFixture fixture("WVD51922");
        // With the cable out before the start the outcome is Failed, not Refused, because no radio
        // answers at all.
        fixture.driver->SetPulled(true);
        EXPECT_EQ(fixture.flow->Read(nullptr).outcome, ETransferOutcome::Failed);
        EXPECT_EQ(fixture.ui.messages, std::vector<std::string>{"Error: Communication Error."});
        ExpectIdle(fixture);
    }
}

// The radio falls silent in the middle of the read: the transfer fails with the communication
// error once, and the busy state is cleared.
TEST(FlowRead, CablePulledDuringTheTransferFailsTheRead) {
    SFlowFixture fixture("WVD51922");
    // The limit is set relative to the requests already counted, so the silence begins 12 requests
    // from here whatever the radio has answered before. With a count of 3 the limit would be 15.
    fixture.WithRadio(
        [](CRadioSimulator& r) { r.Faults().silenceAfterRequests = r.Counters().requests + 12; });
    STransferResult result = fixture.flow->Read(nullptr);
    EXPECT_EQ(result.outcome, ETransferOutcome::Failed);
    ASSERT_FALSE(fixture.ui.transfers.empty());
    // The transfer had already started, so the UI must also be told that it ended, with 0 for
    // failure.
    EXPECT_EQ(fixture.ui.transfers.back(), "ended 0|Read Failed!");
    EXPECT_EQ(fixture.ui.messages, std::vector<std::string>{"Error: Communication Error."});
    EXPECT_FALSE(result.document);
    ExpectIdle(fixture);
}

namespace {

// Pumps the way an event loop does: looks at the queue without blocking, between other work.
class CPollingPump : public IJobMessagePump {
  public:
    // Returns as soon as TryNext reports anything but TimedOut. Otherwise it sleeps 100
    // microseconds and looks again, up to 20000 times, so it gives up after 2 seconds at the
    // earliest and a stalled job can't hang the test.
    CJobMessageQueue::EWait Next(CJobMessageQueue& queue, SJobMessage& message) override {
        for (int i = 0; i < 20000; ++i) {
            ++looks;
            const CJobMessageQueue::EWait wait = queue.TryNext(message);
            if (wait != CJobMessageQueue::EWait::TimedOut) {
                return wait;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return CJobMessageQueue::EWait::TimedOut;
    }
    // Counts the calls of TryNext, which lets the test prove that the flow used this pump.
    int looks = 0;
};

}  // namespace

TEST(FlowRead, RunsWithAnInjectedPump) {
    SFlowFixture fixture("WVD51922");
    CPollingPump pump;
    // Wired like the fixture's own flow, except that the pump takes the place of the null pointer.
    // The flow keeps only its address, so the pump is declared first and outlives it.
    CTransferFlow flow({fixture.session, fixture.ui, *fixture.checks,
                        [&] { return std::shared_ptr<ICableDriver>(fixture.driver); },
                        [&] { return fixture.NewDocument(); }, &pump, &fixture.clock});
    STransferResult result = flow.Read(nullptr);
    EXPECT_EQ(result.outcome, ETransferOutcome::Succeeded);
    EXPECT_TRUE(result.document);
    EXPECT_GT(pump.looks, 0);
}

TEST(FlowRead, OperationOfAnotherInstanceKeepsTheRadioUntouched) {
    SFlowFixture fixture("WVD51922");
    CSharedCableState::Instance().Set(kWordBusy, 1);  // another instance is transferring
    // Taken before the refused calls. An equal count afterwards shows that neither Read nor Reset
    // sent the radio a request.
    const uint32_t requestsBefore =
        fixture.WithRadio([](CRadioSimulator& r) { return r.Counters().requests; });

    EXPECT_EQ(fixture.flow->Read(nullptr).outcome, ETransferOutcome::CheckFailed);
    EXPECT_EQ(fixture.flow->Reset().outcome, ETransferOutcome::CheckFailed);
    // One message for each of the two refused operations.
    EXPECT_EQ(fixture.ui.messages,
              std::vector<std::string>(2, LoadString(kMsgDeviceOperationRunning)));
    EXPECT_EQ(fixture.WithRadio([](CRadioSimulator& r) { return r.Counters().requests; }),
              requestsBefore);
    // The other instance's busy word is its own to clear.
    EXPECT_EQ(CSharedCableState::Instance().Get(kWordBusy), 1u);
    EXPECT_FALSE(fixture.session.jobRunning);

    // Plays the other instance finishing. Without it the read below would be refused too, and the
    // shared word would stay set after this test.
    CSharedCableState::Instance().Set(kWordBusy, 0);
    EXPECT_TRUE(fixture.flow->Read(nullptr).Succeeded());
}

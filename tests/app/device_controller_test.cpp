// The desktop program's device side: command enabling by cable count and by an operation in
// another process, the count message shown once while it is open, reads into a new and into
// the active profile on the simulated radio, a write refused by the frequency limits, the
// password asked until right or cancelled, the progress window that cannot be closed during a
// transfer, and the pause after a restart.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/device/TransferProgressDialog.h"
#include "common/ProfileText.h"
#include "common/gui/WidgetApplication.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "jobs/SharedCableState.h"
#include "jobs/support/DeviceInstanceProcess.h"
#include "settings/SettingsStore.h"
#include "sim/RadioSimulator.h"
#include "sim/SimulatedCableDriver.h"
#include "support/DeviceBench.h"

namespace {

using namespace std::chrono_literals;
using Answer = IUserQuestions::Answer;

const std::string kConnected = "USB Cable Connected";
const std::string kNotConnected = "USB Cable Not Connected";

uint32_t RadioRequests(CDeviceController& controller) {
    return controller.SimulatedDriver()->WithRadio(
        [](CRadioSimulator& radio) { return radio.Counters().requests; });
}

// Starts the controller and waits until its commands are enabled.
void StartAndWaitForCable(SDeviceBench& bench) {
    bench.controller->Start();
    ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
}

}  // namespace

TEST(DeviceController, CommandsNeedExactlyOneCable) {
    SDeviceBench bench(std::nullopt, 0);
    CDeviceController& controller = *bench.controller;
    EXPECT_FALSE(controller.CanOperate());
    EXPECT_EQ(controller.CableStateText(), kNotConnected);
    controller.Start();

    struct SCase {
        uint32_t cables;
        bool enabled;
        std::string text;
    };
    for (const SCase& c : {SCase{1, true, kConnected}, SCase{0, false, kNotConnected},
                           SCase{1, true, kConnected}, SCase{2, false, kNotConnected}}) {
        SCOPED_TRACE(c.cables);
        bench.cables->SetCables(c.cables);
        EXPECT_TRUE(SDeviceBench::WaitUntil([&] {
            return controller.CableCount() == c.cables && controller.CanOperate() == c.enabled &&
                   controller.CableStateText() == c.text;
        }));
    }
    EXPECT_EQ(bench.questions.messages.front(),
              "There are 2 USB connections. Please remove the unused one and keep one "
              "connection only.");
    controller.Stop();
}

TEST(DeviceController, CountMessageIsShownOnceWhileItIsOpen) {
    SDeviceBench bench(std::nullopt, 2);
    int open = 0;
    int shownWhileOpen = 0;
    bench.questions.whileMessageOpen = [&](const std::string&) {
        shownWhileOpen += open;
        ++open;
        // The person reads the box for a few seconds; reports keep arriving meanwhile.
        QTest::qWait(2500);
        --open;
    };
    bench.controller->Start();
    ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.questions.messages.size() >= 2; }));
    EXPECT_EQ(shownWhileOpen, 0);
    EXPECT_FALSE(bench.controller->CanOperate());
    bench.controller->Stop();
}

TEST(DeviceController, OperationInAnotherProcessDisablesCommandsAndKeepsTheText) {
    SDeviceBench bench(std::nullopt, 1);
    StartAndWaitForCable(bench);
    CDeviceInstanceProcess other(1);
    ASSERT_TRUE(other.Started());
    ASSERT_TRUE(other.WaitForLine([](const std::string& l) { return l == "report 1 1 0"; }));

    other.Send("busy");
    EXPECT_TRUE(SDeviceBench::WaitUntil([&] { return !bench.controller->CanOperate(); }));
    EXPECT_EQ(bench.controller->CableStateText(), kConnected);
    EXPECT_FALSE(bench.controller->IsBusy());
    // A command now starts nothing.
    bench.controller->Reset();
    EXPECT_TRUE(bench.questions.messages.empty());

    other.Send("idle");
    EXPECT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
    bench.controller->Stop();
}

TEST(DeviceController, SimulatedRadioReadsIntoANewProfile) {
    SDeviceBench bench("");
    EXPECT_EQ(bench.controller->CableStateText(), kConnected);
    bench.ConfirmTransfers();
    std::vector<std::string> texts;
    QObject::connect(bench.controller.get(), &CDeviceController::StateChanged,
                     [&] { texts.push_back(bench.controller->CableStateText()); });
    StartAndWaitForCable(bench);

    CTransferProgressDialog& dialog = bench.controller->ProgressDialog();
    bool closedDuringTransfer = false;
    QObject::connect(dialog.ProgressBar(), &QProgressBar::valueChanged, [&](int value) {
        if (value == 0) {
            return;  // set before the window shows
        }
        // Neither the window's close nor Escape ends a running transfer.
        dialog.close();
        dialog.reject();
        closedDuringTransfer = closedDuringTransfer || !dialog.isVisible();
    });

    bench.controller->Read();

    EXPECT_FALSE(closedDuringTransfer);
    ASSERT_EQ(bench.documents.adopted.size(), 1u)
        << ::testing::PrintToString(bench.questions.messages);
    EXPECT_EQ(SDeviceBench::ModelOf(*bench.documents.adopted[0]), "WVD51922");
    EXPECT_TRUE(bench.documents.adopted[0]->IsModified());
    EXPECT_TRUE(bench.questions.messages.empty());
    EXPECT_TRUE(bench.questions.questions.empty());  // no open profile: nothing to ask
    EXPECT_EQ(dialog.TextLine()->text().toStdString(), "Read Successfully!");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Read");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Transferring..."), texts.end());
    EXPECT_FALSE(bench.controller->IsBusy());
    EXPECT_EQ(CSharedCableState::Instance().Get(kWordBusy), 0u);
    // Enabled again by the next cable state.
    EXPECT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
    EXPECT_EQ(bench.controller->CableStateText(), kConnected);
    bench.controller->Stop();
}

TEST(DeviceController, ReadWithAnOpenProfileGoesWhereThePersonSays) {
    for (Answer answer : {Answer::No, Answer::Yes, Answer::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        SDeviceBench bench("WVD51970");
        bench.ConfirmTransfers();
        bench.documents.active = bench.Document(ProfileTemplateText("WTR41622"));
        bench.questions.yesNoCancel = {answer};
        StartAndWaitForCable(bench);

        bench.controller->Read();

        ASSERT_EQ(bench.questions.questions.size(), 1u);
        EXPECT_EQ(bench.questions.questions[0], LoadString(kMsgNewOrOverwriteProfile));
        const std::string activeModel = SDeviceBench::ModelOf(*bench.documents.active);
        switch (answer) {
            case Answer::No:
                EXPECT_EQ(activeModel, "WVD51970");
                EXPECT_TRUE(bench.documents.active->IsModified());
                EXPECT_EQ(bench.documents.reloads, 1);
                EXPECT_TRUE(bench.documents.adopted.empty());
                break;
            case Answer::Yes:
                EXPECT_EQ(activeModel, "WTR41622");
                ASSERT_EQ(bench.documents.adopted.size(), 1u);
                EXPECT_EQ(SDeviceBench::ModelOf(*bench.documents.adopted[0]), "WVD51970");
                EXPECT_EQ(bench.documents.reloads, 0);
                break;
            case Answer::Cancel:
                EXPECT_EQ(activeModel, "WTR41622");
                EXPECT_FALSE(bench.documents.active->IsModified());
                EXPECT_EQ(bench.documents.reloads, 0);
                EXPECT_TRUE(bench.documents.adopted.empty());
                break;
        }
        EXPECT_TRUE(bench.questions.messages.empty());
        EXPECT_FALSE(bench.controller->IsBusy());
        bench.controller->Stop();
    }
}

TEST(DeviceController, WriteCommitsThePageAndHonoursTheFrequencyLimits) {
    SDeviceBench bench("");
    bench.ConfirmTransfers();
    StartAndWaitForCable(bench);

    // No profile open: Write does nothing.
    bench.controller->Write();
    EXPECT_EQ(bench.documents.commits, 0);

    // A channel frequency beyond the limits: message 511, and not one byte to the radio.
    bench.documents.active = bench.Document(Replaced(
        ProfileTemplateText("WVD51922"), "end_freq=\"154600000\"", "end_freq=\"154000000\""));
    bench.controller->Write();
    EXPECT_EQ(bench.documents.commits, 1);
    EXPECT_EQ(bench.questions.messages,
              std::vector<std::string>{LoadString(kMsgChannelFrequencyOutOfRange)});
    EXPECT_EQ(RadioRequests(*bench.controller), 0u);
    EXPECT_FALSE(bench.controller->IsBusy());
    EXPECT_EQ(CSharedCableState::Instance().Get(kWordBusy), 0u);

    // The page refuses its pending edit: nothing more happens.
    ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
    bench.questions.messages.clear();
    bench.documents.commitAccepted = false;
    bench.controller->Write();
    EXPECT_EQ(bench.documents.commits, 2);
    EXPECT_TRUE(bench.questions.messages.empty());
    EXPECT_EQ(RadioRequests(*bench.controller), 0u);

    // A sound profile is written, with the progress window's text at the end.
    ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
    bench.documents.commitAccepted = true;
    // Not a copy of this radio: the comparison before the write would ask first.
    bench.installation->Settings().SetCompareBeforeWrite(false);
    bench.documents.active = bench.Document(ProfileTemplateText("WVD51922"));
    bench.controller->Write();
    EXPECT_TRUE(bench.questions.messages.empty()) << bench.questions.messages.front();
    EXPECT_GT(RadioRequests(*bench.controller), 0u);
    EXPECT_EQ(bench.controller->ProgressDialog().TextLine()->text().toStdString(),
              "Write Successfully!");
    bench.controller->Stop();
}

// WVR51622 leaves the factory with the password 1234.
TEST(DeviceController, PasswordIsAskedUntilRightOrCancelled) {
    {
        SDeviceBench bench("WVR51622");
        bench.ConfirmTransfers();
        bench.questions.passwords = {"1111", "1234"};
        StartAndWaitForCable(bench);
        bench.controller->Read();
        EXPECT_EQ(bench.questions.passwordPrompts, 2);
        EXPECT_EQ(bench.questions.messages,
                  std::vector<std::string>{LoadString(kMsgWrongPassword)});
        EXPECT_EQ(bench.documents.adopted.size(), 1u);

        // Remembered for this run: the next read does not ask.
        ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
        bench.controller->Read();
        EXPECT_EQ(bench.questions.passwordPrompts, 2);
        EXPECT_EQ(bench.documents.adopted.size(), 2u);
        bench.controller->Stop();
    }
    {
        SDeviceBench bench("WVR51622");
        StartAndWaitForCable(bench);
        const uint32_t before = RadioRequests(*bench.controller);
        bench.controller->Read();  // the password dialog is cancelled
        EXPECT_EQ(bench.questions.passwordPrompts, 1);
        EXPECT_TRUE(bench.questions.messages.empty());
        EXPECT_TRUE(bench.documents.adopted.empty());
        EXPECT_FALSE(bench.controller->ProgressDialog().isVisible());
        // Only the radio information was read; the busy state is clear and Read comes back.
        EXPECT_GT(RadioRequests(*bench.controller), before);
        EXPECT_EQ(CSharedCableState::Instance().Get(kWordBusy), 0u);
        EXPECT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
        bench.controller->Stop();
    }
}

TEST(DeviceController, ResetRestartsTheRadioAndPausesTheCommands) {
    SDeviceBench bench("");
    StartAndWaitForCable(bench);
    bench.controller->Reset();
    EXPECT_TRUE(bench.questions.messages.empty());
    EXPECT_GT(RadioRequests(*bench.controller), 0u);
    EXPECT_FALSE(bench.controller->IsBusy());
    // Disabled through the pause, enabled after it.
    EXPECT_FALSE(bench.controller->CanOperate());
    EXPECT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
    bench.controller->Stop();
}

TEST(DeviceController, FailedReadClosesTheProgressWindowAndTells) {
    SDeviceBench bench("");
    StartAndWaitForCable(bench);
    // The radio falls silent in the middle of the read.
    bench.controller->SimulatedDriver()->WithRadio([](CRadioSimulator& radio) {
        radio.Faults().silenceAfterRequests = radio.Counters().requests + 12;
    });
    bench.controller->Read();
    EXPECT_FALSE(bench.controller->ProgressDialog().isVisible());
    EXPECT_EQ(bench.controller->ProgressDialog().TextLine()->text().toStdString(), "Read Failed!");
    ASSERT_FALSE(bench.questions.messages.empty());
    EXPECT_EQ(bench.questions.messages.front(), LoadString(kMsgCommunicationError));
    EXPECT_TRUE(bench.documents.adopted.empty());
    EXPECT_FALSE(bench.controller->IsBusy());
    bench.controller->Stop();
}

TEST(TransferProgressDialog, ClosesOnlyOnceTheTransferHasEndedWell) {
    EnsureWidgetApplication();
    CTransferProgressDialog dialog(nullptr);
    dialog.Begin("Read", "Reading");
    dialog.close();
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    // After a success the window's close (or Escape) stands for OK.
    QObject::connect(&dialog, &CTransferProgressDialog::WaitingForOk, &dialog,
                     [&dialog] { QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); }); });
    dialog.SucceedAndWaitForOk("Read Successfully!");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // A failure closes the window by itself; nothing waits for OK.
    dialog.Begin("Read", "Reading");
    dialog.Fail("Read Failed!");
    EXPECT_FALSE(dialog.isVisible());
    dialog.reject();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The desktop program's safety net on the simulated radio: a write stores the radio's previous
// configuration first, Restore Previous Configuration writes a chosen backup of the radio on
// the cable back, the write options are the user's settings, and the fleet window writes the
// profile to the radio on the cable once until it leaves, its log a table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "app/device/FleetDialog.h"
#include "app/device/TransferProgressDialog.h"
#include "app/device/WriteOptionsDialog.h"
#include "codeplug/MemoryMap.h"
#include "common/ProfileText.h"
#include "common/gui/WidgetApplication.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "flow/BackupStore.h"
#include "flow/SafetyMessageIds.h"
#include "settings/SettingsStore.h"
#include "sim/RadioSimulator.h"
#include "sim/SimulatedCableDriver.h"
#include "support/DeviceBench.h"

namespace {

using Answer = IUserQuestions::Answer;
constexpr uint32_t kTimeoutTimerAddress = MemoryMap::kConfigAddress + 8;

uint8_t RadioTimer(CDeviceController& controller) {
    return controller.SimulatedDriver()->WithRadio([](CRadioSimulator& radio) {
        return radio.Image().memory.Read(kTimeoutTimerAddress, 1).at(0);
    });
}

void StartAndWaitForCable(SDeviceBench& bench) {
    bench.controller->Start();
    ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
}

std::string ChangedTimerProfile() {
    return Replaced(ProfileTemplateText("WVD51922"), "timeoutTimer=\"60\"", "timeoutTimer=\"120\"");
}

}  // namespace

TEST(DeviceSafety, WriteKeepsTheRadiosPreviousConfigurationAndRestoreWritesItBack) {
    SDeviceBench bench("");
    bench.ConfirmTransfers();
    StartAndWaitForCable(bench);
    const uint8_t before = RadioTimer(*bench.controller);
    ASSERT_NE(before, 120);

    // The profile was made from no copy of this radio: the comparison before the write would
    // ask (device_prewrite_test), and this test is about the backup.
    bench.installation->Settings().SetCompareBeforeWrite(false);
    bench.documents.active = bench.Document(ChangedTimerProfile());
    bench.controller->Write();
    EXPECT_EQ(RadioTimer(*bench.controller), 120);
    const std::vector<SBackupEntry> backups = CBackupStore().List();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].model, "WVD51922");

    // The radio's backups are offered; the one chosen is written back with the usual checks.
    bench.questions.messages.clear();
    bench.questions.choices = {size_t{0}};
    ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
    bench.controller->RestorePrevious();
    EXPECT_EQ(bench.questions.choiceTexts.size(), 1u);
    ASSERT_EQ(bench.questions.offered.size(), 1u);
    EXPECT_NE(bench.questions.offered[0].find(backups[0].path), std::string::npos);
    EXPECT_EQ(RadioTimer(*bench.controller), before);
    // That write left a backup of its own: the radio as the first write made it.
    EXPECT_EQ(CBackupStore().List().size(), 2u);

    // With the backup turned off in the options, a write stores none.
    bench.installation->Settings().SetBackupBeforeWrite(false);
    ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
    bench.controller->Write();
    EXPECT_EQ(CBackupStore().List().size(), 2u);
    bench.controller->Stop();
}

TEST(DeviceSafety, RestoreWithoutABackupOfTheRadioTellsSoAndWritesNothing) {
    SDeviceBench bench("");
    StartAndWaitForCable(bench);
    bench.controller->RestorePrevious();
    ASSERT_EQ(bench.questions.messages.size(), 1u);
    EXPECT_EQ(bench.questions.messages[0].rfind("There is no backup of the radio", 0), 0u)
        << bench.questions.messages[0];
    EXPECT_TRUE(bench.questions.choiceTexts.empty());
    bench.controller->Stop();
}

TEST(DeviceSafety, WriteOptionsAreTheUsersSettings) {
    SDeviceBench bench("");
    CSettingsStore& settings = bench.installation->Settings();
    EXPECT_TRUE(settings.IsBackupBeforeWrite());
    EXPECT_FALSE(settings.IsVerifyAfterWrite());
    EXPECT_TRUE(settings.IsCompareBeforeWrite());
    CWriteOptionsDialog dialog(settings, nullptr);
    EXPECT_TRUE(dialog.BackupBox()->isChecked());
    EXPECT_TRUE(dialog.CompareBox()->isChecked());
    dialog.BackupBox()->setChecked(false);
    dialog.VerifyBox()->setChecked(true);
    dialog.CompareBox()->setChecked(false);
    dialog.accept();
    EXPECT_FALSE(settings.IsBackupBeforeWrite());
    EXPECT_TRUE(settings.IsVerifyAfterWrite());
    EXPECT_FALSE(settings.IsCompareBeforeWrite());
}

TEST(DeviceSafety, FleetWindowWritesTheRadioOnTheCableOnceUntilItLeaves) {
    SDeviceBench bench("");
    bench.ConfirmTransfers();
    StartAndWaitForCable(bench);
    bench.documents.active = bench.Document(ChangedTimerProfile());
    bench.questions.choices = {size_t{0}};
    bench.installation->Settings().SetVerifyAfterWrite(true);

    // Once the first radio is logged, the loop polls a few times more, then Stop is pressed.
    QTimer watch;
    CFleetDialog* window = nullptr;
    int rowsWhenStopped = -1;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (window == nullptr) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* fleet = qobject_cast<CFleetDialog*>(top); fleet && fleet->isVisible()) {
                    window = fleet;
                }
            }
        }
        if (window != nullptr && window->Table()->rowCount() > 0 && rowsWhenStopped < 0) {
            QTimer::singleShot(1500, window, [&] {
                rowsWhenStopped = window->Table()->rowCount();
                window->StopButton()->click();
            });
            rowsWhenStopped = 0;
        }
    });
    watch.start(20);
    bench.controller->Fleet();
    watch.stop();

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(rowsWhenStopped, 1) << "the radio still on the cable is not written again";
    ASSERT_EQ(window->Table()->rowCount(), 1);
    EXPECT_EQ(window->Table()->item(0, 2)->text().toStdString(), "WVD51922");
    EXPECT_EQ(window->Table()->item(0, 3)->text().toStdString(),
              LoadString(kMsgFleetResultWritten));
    EXPECT_EQ(RadioTimer(*bench.controller), 120);
    EXPECT_EQ(window->StopButton()->text().toStdString(), LoadString(kMsgFleetOk));
    // The verified write told nobody in a box: its line in the log says it.
    EXPECT_TRUE(bench.questions.messages.empty()) << bench.questions.messages.front();
    window->StopButton()->click();
    bench.controller->Stop();
}

namespace {

// What a fleet run over two radios in turn left: the window (still open, its loop ended), the
// boxes the progress window waited on and the second radio's serial.
struct SFleetRun {
    CFleetDialog* window = nullptr;
    int progressWaits = 0;
    std::string secondSerial = "999";
};

// Runs Device > Fleet Programming: once the first radio is logged, another one takes its place
// on the cable (refusing programming when secondRefuses); once it is logged too, Stop is
// pressed. The progress window's OK is pressed and counted should it ever wait.
SFleetRun RunFleetOverTwoRadios(SDeviceBench& bench, bool secondRefuses) {
    SFleetRun run;
    CTransferProgressDialog& progress = bench.controller->ProgressDialog();
    const QMetaObject::Connection waits =
        QObject::connect(&progress, &CTransferProgressDialog::WaitingForOk, &progress, [&] {
            ++run.progressWaits;
            QTimer::singleShot(0, progress.OkButton(), &QPushButton::click);
        });
    QTimer watch;
    bool swapped = false;
    bool stopped = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (run.window == nullptr) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* fleet = qobject_cast<CFleetDialog*>(top); fleet && fleet->isVisible()) {
                    run.window = fleet;
                }
            }
            return;
        }
        const int rows = run.window->Table()->rowCount();
        if (rows == 1 && !swapped) {
            swapped = true;
            bench.controller->SimulatedDriver()->WithRadio([&](CRadioSimulator& radio) {
                CRadioImage& image = radio.Image();
                image.memory.Write(
                    MemoryMap::kFactoryAddress,
                    std::vector<uint8_t>(run.secondSerial.begin(), run.secondSerial.end()));
                image.memory.Write(kTimeoutTimerAddress, std::vector<uint8_t>{60});
                image.status = secondRefuses ? 8 : 0;
            });
        }
        if (rows >= 2 && !stopped) {
            stopped = true;
            run.window->StopButton()->click();
        }
    });
    // Stop at the latest after a while, so that a fault ends the test rather than hanging it.
    QTimer::singleShot(std::chrono::seconds(60), [&] {
        if (run.window != nullptr && !stopped) {
            stopped = true;
            run.window->StopButton()->click();
        }
    });
    watch.start(20);
    bench.controller->Fleet();
    watch.stop();
    QObject::disconnect(waits);
    return run;
}

std::string Cell(const CFleetDialog& window, int row, int column) {
    const QTableWidgetItem* item = window.Table()->item(row, column);
    return item == nullptr ? std::string() : item->text().toStdString();
}

}  // namespace

TEST(DeviceSafety, FleetLoopWritesRadioAfterRadioWithoutABoxBetweenThem) {
    SDeviceBench bench("");
    StartAndWaitForCable(bench);
    bench.installation->Settings().SetCompareBeforeWrite(false);
    bench.documents.active = bench.Document(ChangedTimerProfile());
    bench.questions.choices = {size_t{0}};

    const SFleetRun run = RunFleetOverTwoRadios(bench, false);
    ASSERT_NE(run.window, nullptr);
    EXPECT_EQ(run.progressWaits, 0) << "the progress window waited for OK";
    EXPECT_TRUE(bench.questions.messages.empty()) << bench.questions.messages.front();
    EXPECT_EQ(bench.questions.unexpected, 0);
    ASSERT_EQ(run.window->Table()->rowCount(), 2);
    EXPECT_NE(Cell(*run.window, 0, 1), Cell(*run.window, 1, 1));
    EXPECT_EQ(Cell(*run.window, 1, 1).rfind(run.secondSerial, 0), 0u) << Cell(*run.window, 1, 1);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(Cell(*run.window, row, 3), LoadString(kMsgFleetResultWritten)) << row;
    }
    EXPECT_EQ(RadioTimer(*bench.controller), 120) << "the second radio was written";
    EXPECT_EQ(run.window->StatusLine()->text().toStdString(),
              FormatMessage(kMsgFleetStopped, {"2", "0"}));
    // The single write still waits for its OK.
    int waits = 0;
    QObject::connect(&bench.controller->ProgressDialog(), &CTransferProgressDialog::WaitingForOk,
                     &bench.controller->ProgressDialog(), [&] {
                         ++waits;
                         QTimer::singleShot(0, bench.controller->ProgressDialog().OkButton(),
                                            &QPushButton::click);
                     });
    run.window->StopButton()->click();
    ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
    bench.controller->Write();
    EXPECT_EQ(waits, 1);
    bench.controller->Stop();
}

TEST(DeviceSafety, FleetRadioRefusingProgrammingIsToldInTheLogAndStatusLineNotInABox) {
    SDeviceBench bench("");
    StartAndWaitForCable(bench);
    bench.installation->Settings().SetCompareBeforeWrite(false);
    bench.documents.active = bench.Document(ChangedTimerProfile());
    bench.questions.choices = {size_t{0}};

    const SFleetRun run = RunFleetOverTwoRadios(bench, true);
    ASSERT_NE(run.window, nullptr);
    EXPECT_EQ(run.progressWaits, 0);
    EXPECT_TRUE(bench.questions.messages.empty()) << bench.questions.messages.front();
    ASSERT_EQ(run.window->Table()->rowCount(), 2);
    EXPECT_EQ(Cell(*run.window, 0, 3), LoadString(kMsgFleetResultWritten));
    EXPECT_EQ(Cell(*run.window, 1, 3), LoadString(kMsgFleetResultRefused));
    const std::string message = Cell(*run.window, 1, 4);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(RadioTimer(*bench.controller), 60) << "the refusing radio was not written";
    const std::string status = run.window->StatusLine()->text().toStdString();
    EXPECT_NE(
        status.find(FormatMessage(kMsgFleetRadioNotWritten,
                                  {Cell(*run.window, 1, 1), LoadString(kMsgFleetResultRefused)})),
        std::string::npos)
        << status;
    EXPECT_NE(status.find(message), std::string::npos) << status;
    EXPECT_NE(status.find(FormatMessage(kMsgFleetStopped, {"1", "1"})), std::string::npos)
        << status;
    run.window->StopButton()->click();
    bench.controller->Stop();
}

TEST(DeviceSafety, FleetStartOffersItsTwoModesByNameAndCancel) {
    SDeviceBench bench("");
    StartAndWaitForCable(bench);
    const uint8_t before = RadioTimer(*bench.controller);
    bench.documents.active = bench.Document(ChangedTimerProfile());
    const auto fleetWindow = []() -> CFleetDialog* {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* fleet = qobject_cast<CFleetDialog*>(top); fleet && fleet->isVisible()) {
                return fleet;
            }
        }
        return nullptr;
    };

    // Cancel: no window, nothing written.
    bench.questions.choices = {std::nullopt};
    bench.controller->Fleet();
    ASSERT_EQ(bench.questions.choiceTexts.size(), 1u);
    EXPECT_EQ(bench.questions.choiceTexts[0], LoadString(kMsgFleetStartChoice));
    EXPECT_EQ(bench.questions.offered, (std::vector<std::string>{LoadString(kMsgFleetWriteProfile),
                                                                 LoadString(kMsgFleetCloneFirst)}));
    EXPECT_EQ(fleetWindow(), nullptr);
    EXPECT_EQ(RadioTimer(*bench.controller), before);

    // Clone: the first radio is read (its window not waiting for OK), then the loop waits for
    // another radio; the active profile is written to none.
    bench.questions.choices = {size_t{1}};
    int waits = 0;
    CTransferProgressDialog& progress = bench.controller->ProgressDialog();
    QObject::connect(&progress, &CTransferProgressDialog::WaitingForOk, &progress, [&] {
        ++waits;
        QTimer::singleShot(0, progress.OkButton(), &QPushButton::click);
    });
    CFleetDialog* window = nullptr;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (window == nullptr && (window = fleetWindow()) != nullptr) {
            QTimer::singleShot(1500, window, [&] { window->StopButton()->click(); });
        }
    });
    watch.start(20);
    ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
    bench.controller->Fleet();
    watch.stop();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Table()->rowCount(), 0) << "the source radio is not written again";
    EXPECT_EQ(RadioTimer(*bench.controller), before);
    EXPECT_EQ(waits, 0);
    EXPECT_TRUE(bench.questions.messages.empty()) << bench.questions.messages.front();
    EXPECT_EQ(window->StatusLine()->text().toStdString(),
              FormatMessage(kMsgFleetStopped, {"0", "0"}));
    window->StopButton()->click();
    bench.controller->Stop();
}

// The desktop program's safety net on the simulated radio: a write stores the radio's previous
// configuration first, Restore Previous Configuration writes a chosen backup of the radio on
// the cable back, the write options are the user's settings, and the fleet window writes the
// profile to the radio on the cable once until it leaves, its log a table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "app/device/FleetDialog.h"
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
    bench.questions.yesNoCancel = {Answer::Yes};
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
    EXPECT_NE(std::find(bench.questions.messages.begin(), bench.questions.messages.end(),
                        LoadString(kMsgVerifySucceeded)),
              bench.questions.messages.end());
    window->StopButton()->click();
    bench.controller->Stop();
}

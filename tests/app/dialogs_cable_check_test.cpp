// Help > Check Cable Setup: the menu command opens the cable check, whose dialog lists the
// same findings as velmcps-cli doctor, with their cures, and checks again on request.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include "app/dialogs/CableCheckDlg.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "common/FakeSystem.h"
#include "common/gui/WidgetApplication.h"
#include "doctor/CableDoctor.h"
#include "support/ShellFixture.h"

namespace {

TEST(CableCheckDialog, ListsTheFindingsWithTheirCuresAndChecksAgain) {
    EnsureWidgetApplication();
    CFakeSystem system;
    CCableCheckDlg dialog(system.Environment());
    // No cable yet: the problem and its cure are shown, as the command line prints them.
    ASSERT_TRUE(AnyProblem(dialog.Findings()));
    const QString shown = dialog.FindingsView()->toPlainText();
    for (const SDoctorFinding& finding : CCableDoctor(system.Environment()).Run()) {
        EXPECT_TRUE(shown.contains(QString::fromStdString(finding.Text())))
            << finding.Text() << "\n"
            << shown.toStdString();
        if (!finding.Cure().empty()) {
            EXPECT_TRUE(shown.contains(QString::fromStdString(finding.Cure())));
        }
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("PROBLEM")));
    EXPECT_EQ(dialog.Summary()->text().toStdString(),
              "Problems found: 1. The cure of each is given above.");

    // The person plugs the cable in and installs the rule, then checks again.
    system.Cable();
    system.InstallRule();
    system.StableName();
    dialog.CheckAgainButton()->click();
    EXPECT_FALSE(AnyProblem(dialog.Findings()));
    EXPECT_TRUE(dialog.FindingsView()->toPlainText().contains(QStringLiteral("ftdi_sio")));
    EXPECT_EQ(dialog.Summary()->text().toStdString(),
              "Nothing found that stops the programming cable.");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Check Cable Setup");
}

class CableCheckCommand : public CShellFixture {};

TEST_F(CableCheckCommand, HelpMenuOpensTheCableCheck) {
    ASSERT_TRUE(Start());
    QAction* action = Frame().Actions().Action(kCmdCableCheck);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), "Check Cable &Setup...");
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(m_dialogs.cableCheckShown, 1);
}

}  // namespace

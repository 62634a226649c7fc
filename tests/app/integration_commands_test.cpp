// The main window's commands on an open profile: the Help Pane command follows the active
// window and is kept for windows opened later; Add, Delete and Rename are offered as the tree's
// selection allows and act on the tree; Write to Radio and Read into the open profile take a
// page's pending edit first.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

#include "app/device/TransferProgressDialog.h"
#include "app/docs/ProfileFrameView.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/HelpView.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MenuSet.h"
#include "app/tree/TreeItemValue.h"
#include "app/tree/VelmCPSTreeView.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "settings/SettingsStore.h"
#include "startup/Installation.h"
#include "support/IntegrationFixture.h"

namespace {

using IntegrationCommands = CIntegrationFixture;

int ChannelCount(CVelmCPSDoc& document) {
    return std::stoi(CIntegrationFixture::Attribute(document, "setting", "numberChannels"));
}

}  // namespace

TEST_F(IntegrationCommands, HelpPaneFollowsTheActiveWindowAndIsKeptForLaterOnes) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922", "first.mrs"));
    CProfileSubWindow* first = Frame().ActiveWindow();
    EXPECT_TRUE(Command(kCmdHelpPane).isChecked());

    ASSERT_TRUE(Run(kCmdHelpPane));
    EXPECT_FALSE(View().IsHelpPaneShown());
    EXPECT_FALSE(Window().HelpView().isVisible());
    EXPECT_FALSE(Command(kCmdHelpPane).isChecked());
    EXPECT_EQ(App().Installation().Settings().GetShowContextHelp(), 0);

    // A later window starts without the pane; switched on there, the first keeps its own.
    ASSERT_TRUE(OpenCopy("WTR20822", "second.mrs"));
    CProfileSubWindow* second = Frame().ActiveWindow();
    ASSERT_NE(second, first);
    EXPECT_FALSE(View().IsHelpPaneShown());
    ASSERT_TRUE(Run(kCmdHelpPane));
    EXPECT_TRUE(View().IsHelpPaneShown());
    EXPECT_TRUE(Command(kCmdHelpPane).isChecked());

    Frame().Area().setActiveSubWindow(first);
    EXPECT_FALSE(Command(kCmdHelpPane).isChecked());
    EXPECT_FALSE(View().IsHelpPaneShown());
    // The page stays what it was through the toggle.
    Select(PageKind::kAudioSettings);
    ASSERT_TRUE(Run(kCmdHelpPane));
    EXPECT_EQ(Window().PageKind(), PageKind::kAudioSettings);
    EXPECT_TRUE(Command(kCmdHelpPane).isChecked());
}

TEST_F(IntegrationCommands, AddDeleteAndRenameFollowTheTreeSelection) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Activate();
    Window().Tree().setFocus();
    ASSERT_TRUE(Window().Tree().hasFocus());

    // The radio: nothing to add, delete or rename.
    EXPECT_FALSE(IsEnabled(kCmdAdd));
    EXPECT_FALSE(IsEnabled(kCmdDelete));
    EXPECT_FALSE(IsEnabled(kCmdRename));

    // The Channels folder: Add makes a sixth channel and shows its page.
    Select(PageKind::kChannels);
    EXPECT_FALSE(IsEnabled(kCmdDelete));
    // Opening the Edit menu takes the focus from the tree for a moment, not its commands.
    QMenu* edit = Frame().DocumentMenu().EditMenu();
    edit->popup(QPoint(10, 10));
    ProcessEvents();
    EXPECT_TRUE(Frame().Actions().Action(kCmdAdd)->isEnabled());
    edit->close();
    ProcessEvents();
    ASSERT_TRUE(Run(kCmdAdd));
    ProcessEvents();
    EXPECT_EQ(ChannelCount(Document()), 6);
    EXPECT_EQ(Window().Tree().ChannelsNode()->childCount(), 6);
    EXPECT_EQ(Window().PageKind(), PageKind::kChannel);
    EXPECT_EQ(Window().PageIndex(), 5);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_TRUE(Frame().ActiveWindow()->windowTitle().endsWith(QStringLiteral(" *")));

    // A channel: Delete and Rename, not Add.
    Window().Tree().setFocus();
    Select(PageKind::kChannel, 1);
    EXPECT_FALSE(IsEnabled(kCmdAdd));
    EXPECT_TRUE(IsEnabled(kCmdRename));
    const std::string third = Window().Tree().ChannelsNode()->child(2)->text(0).toStdString();
    // Channel 2 is a preset channel button's: the person is asked first.
    m_questions.yesNo.push_back(true);
    ASSERT_TRUE(Run(kCmdDelete));
    EXPECT_EQ(m_questions.questions, std::vector<std::string>{LoadString(kMsgDeletePresetChannel)});
    EXPECT_EQ(ChannelCount(Document()), 5);
    EXPECT_EQ(Window().Tree().ChannelsNode()->child(1)->text(0).toStdString(), third);

    // Rename opens the name in place; the commit step takes it.
    Select(PageKind::kChannel, 0);
    ASSERT_TRUE(Run(kCmdRename));
    ASSERT_TRUE(Window().Tree().IsEditingLabel());
    auto* editor = Window().Tree().findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("DOCK"));
    ASSERT_TRUE(View().CommitPendingEdit());
    EXPECT_EQ(Document()
                  .Profile()
                  .RootItem()
                  .Child("channels")
                  .Child(0)
                  .GetAttributeValue("name")
                  .toString()
                  .trimmed(),
              QStringLiteral("DOCK"));

    // The focus on a page takes the tree's commands away.
    Select(PageKind::kGeneralSettings);
    Window().CurrentPage()->setFocus();
    EXPECT_FALSE(IsEnabled(kCmdAdd));
    EXPECT_FALSE(IsEnabled(kCmdRename));
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

TEST_F(IntegrationCommands, WriteTakesThePendingPageEditFirst) {
    ASSERT_TRUE(StartOnSimulatedRadio("WVD51922"));
    CTransferProgressDialog& progress = Frame().Device().ProgressDialog();
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Select(PageKind::kGeneralSettings);
    auto* powerUp = PageControl<QLineEdit>("powerUpTextEdit");
    ASSERT_NE(powerUp, nullptr);
    powerUp->selectAll();
    QTest::keyClicks(powerUp, "RADIO");
    ASSERT_NE(Attribute(Document(), "setting", "powerupString"), "RADIO");

    // The radio holds no copy of the template: the comparison before the write lists what
    // the write changes, the page's edit among it, and the person writes anyway.
    m_questions.yesNo.push_back(true);
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(kCmdWrite); }));
    ASSERT_TRUE(Run(kCmdWrite));
    ASSERT_EQ(m_questions.questions.size(), 1u);
    EXPECT_NE(m_questions.questions[0].find("RADIO"), std::string::npos)
        << m_questions.questions[0];
    EXPECT_EQ(progress.TextLine()->text().toStdString(), "Write Successfully!");
    EXPECT_EQ(Attribute(Document(), "setting", "powerupString"), "RADIO");
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();

    // What the radio holds now: read into a new window.
    CProfileSubWindow* written = Frame().ActiveWindow();
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(kCmdRead); }));
    m_questions.yesNoCancel.push_back(IUserQuestions::Answer::Yes);
    ASSERT_TRUE(Run(kCmdRead));
    ASSERT_TRUE(WaitUntil([&] { return Frame().ActiveWindow() != written; }));
    EXPECT_EQ(Attribute(Document(), "setting", "powerupString"), "RADIO");

    // Read into the open profile: its window starts again on the radio information.
    Select(PageKind::kAudioSettings);
    const size_t windows = Frame().ProfileWindows().size();
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(kCmdRead); }));
    m_questions.yesNoCancel.push_back(IUserQuestions::Answer::No);
    ASSERT_TRUE(Run(kCmdRead));
    ASSERT_TRUE(WaitUntil([&] { return Window().PageKind() == PageKind::kRadioInfo; }));
    EXPECT_EQ(Frame().ProfileWindows().size(), windows);
    EXPECT_EQ(CVelmCPSTreeView::ValueOf(Window().Tree().currentItem()),
              MakeItemValue(PageKind::kRadioInfo));
    EXPECT_EQ(Window().Tree().ChannelsNode()->childCount(), ChannelCount(Document()));
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

TEST_F(IntegrationCommands, ReadIntoTheOpenProfileTakesThePendingPageEditFirst) {
    ASSERT_TRUE(StartOnSimulatedRadio("WVD51922"));
    ASSERT_TRUE(OpenCopy("WVD51922"));
    const std::string opened = Attribute(Document(), "setting", "powerupString");
    Select(PageKind::kGeneralSettings);
    auto* powerUp = PageControl<QLineEdit>("powerUpTextEdit");
    ASSERT_NE(powerUp, nullptr);
    powerUp->selectAll();
    QTest::keyClicks(powerUp, "TYPED");

    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(kCmdRead); }));
    m_questions.yesNoCancel.push_back(IUserQuestions::Answer::No);
    ASSERT_TRUE(Run(kCmdRead));
    ASSERT_TRUE(WaitUntil([&] { return Window().PageKind() == PageKind::kRadioInfo; }));
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();

    // Undoing the read gives back the profile as the person left it, the typed text included.
    ASSERT_TRUE(Run(kCmdUndo));
    ProcessEvents();
    EXPECT_EQ(Attribute(Document(), "setting", "powerupString"), "TYPED");
    ASSERT_TRUE(Run(kCmdUndo));
    ProcessEvents();
    EXPECT_EQ(Attribute(Document(), "setting", "powerupString"), opened);
    EXPECT_FALSE(Document().IsModified());
}

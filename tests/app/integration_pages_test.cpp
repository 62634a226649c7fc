// An open profile in the desktop program: the tree on the left, the page of the selected item
// on the right and the help pane under it. Every tree item shows its page (the three editing
// pages, or the plain page of a later version), an edit on a page marks the document modified
// and Save writes it, the help pane shows the focused control's topic, the password boxes
// keep their text off the clipboard, and message 511 is told once when a profile opens.
#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "app/docs/ProfileFrameView.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/HelpView.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "app/tree/TreeItemValue.h"
#include "app/tree/VelmCPSTreeView.h"
#include "common/ProfileText.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "pages/BaseView.h"
#include "pages/ChannelsView.h"
#include "pages/SettingViewIds.h"
#include "startup/Installation.h"
#include "support/IntegrationFixture.h"

namespace {

using IntegrationPages = CIntegrationFixture;

// The help key of each page kind that has an editing page.
std::string HelpKeyOf(int kind) {
    switch (kind) {
        case PageKind::kRadioInfo:
            return "RadioInfo";
        case PageKind::kGeneralSettings:
            return "GeneralSettings";
        case PageKind::kAudioSettings:
            return "AudioSettings";
        case PageKind::kButtons:
            return "Buttons";
        case PageKind::kChannels:
            return "Channels";
        case PageKind::kChannel:
            return "Channel";
        case PageKind::kCustomizedTsq:
            return "CustomizedTSQ";
        case PageKind::kCustomizedCsq:
            return "CustomizedCSQ";
        case PageKind::kFrequencies:
            return "RFFrequency";
        case PageKind::kScanList:
            return "ScanList";
        default:
            return "";
    }
}

}  // namespace

TEST_F(IntegrationPages, AnOpenedProfileShowsTheTreeTheRadioInformationAndTheHelpPane) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    CProfileWindow& window = Window();
    EXPECT_TRUE(window.Tree().isVisibleTo(&Frame()));
    EXPECT_EQ(CVelmCPSTreeView::ValueOf(window.Tree().currentItem()),
              MakeItemValue(PageKind::kRadioInfo));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->HelpKey(), "RadioInfo");
    EXPECT_TRUE(Page()->isVisibleTo(&Frame()));
    // The tree is left of the page, the help pane under it.
    EXPECT_LT(window.Tree().mapTo(&window, QPoint()).x(), Page()->mapTo(&window, QPoint()).x());
    EXPECT_TRUE(window.IsHelpPaneShown());
    EXPECT_GT(window.HelpView().mapTo(&window, QPoint()).y(), Page()->mapTo(&window, QPoint()).y());
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

TEST_F(IntegrationPages, EveryTreeItemShowsItsPage) {
    ASSERT_TRUE(Start());
    for (const char* model : {"WVD51922", "WTR20822"}) {
        SCOPED_TRACE(model);
        ASSERT_TRUE(OpenCopy(model, std::string(model) + ".mrs"));
        std::vector<int> kinds;
        for (QTreeWidgetItem* item : Items()) {
            const uint32_t value = CVelmCPSTreeView::ValueOf(item);
            SCOPED_TRACE(item->text(0).toStdString());
            Window().Tree().setCurrentItem(item);
            ProcessEvents();
            ASSERT_EQ(Window().PageKind(), ItemKind(value));
            ASSERT_EQ(Window().PageIndex(), ItemIndex(value));
            QWidget* page = Window().CurrentPage();
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->isVisibleTo(&Frame()));
            kinds.push_back(ItemKind(value));
            const std::string helpKey = HelpKeyOf(ItemKind(value));
            if (!helpKey.empty()) {
                ASSERT_NE(Page(), nullptr);
                EXPECT_EQ(Page()->HelpKey(), helpKey);
                continue;
            }
            // A page still to come says so in one line under the item's title.
            auto* note = page->findChild<QLabel*>(QStringLiteral("laterVersionNote"));
            auto* title = page->findChild<QLabel*>(QStringLiteral("pageTitle"));
            ASSERT_NE(note, nullptr);
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(note->text().toStdString(), LoadString(kMsgPageLaterVersion));
            EXPECT_EQ(title->text(), item->text(0));
        }
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), PageKind::kChannel), 5);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), PageKind::kAudioSettings), 1);
        EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
    }
}

// A double click on a row of the channels overview's table selects that channel in the tree,
// which shows its page.
TEST_F(IntegrationPages, TheChannelsOverviewOpensAChannelOnADoubleClick) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Activate();
    Select(PageKind::kChannels);
    ASSERT_NE(dynamic_cast<CChannelsView*>(Page()), nullptr);
    auto* table = Page()->findChild<QTableView*>(QStringLiteral("channelTable"));
    ASSERT_NE(table, nullptr);
    ProcessEvents();
    const QRect cell = table->visualRect(table->model()->index(3, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    ProcessEvents();
    EXPECT_EQ(Window().PageKind(), PageKind::kChannel);
    EXPECT_EQ(Window().PageIndex(), 3);
    EXPECT_EQ(CVelmCPSTreeView::ValueOf(Window().Tree().currentItem()),
              MakeItemValue(PageKind::kChannel, 3));
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

TEST_F(IntegrationPages, AnEditMarksTheDocumentModifiedAndSaveWritesIt) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922", "edited.mrs"));
    const std::string path = Document().PathName();
    Select(PageKind::kGeneralSettings);
    auto* timer = PageControl<QComboBox>("timeoutTimerCombo");
    ASSERT_NE(timer, nullptr);
    const std::string before = Attribute(Document(), "setting", "timeoutTimer");
    timer->setCurrentIndex((timer->currentIndex() + 1) % timer->count());
    const std::string after = Attribute(Document(), "setting", "timeoutTimer");
    ASSERT_NE(after, before);
    EXPECT_TRUE(Document().IsModified());
    Frame().UpdateCommandStates();
    EXPECT_TRUE(Frame().ActiveWindow()->windowTitle().endsWith(QStringLiteral(" *")));

    // A pending text goes in with the save too.
    auto* powerUp = PageControl<QLineEdit>("powerUpTextEdit");
    ASSERT_NE(powerUp, nullptr);
    powerUp->selectAll();
    QTest::keyClicks(powerUp, "SAVED");
    ASSERT_TRUE(Run(kCmdFileSave));
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();

    Frame().FileClose();
    ProcessEvents();
    ASSERT_TRUE(Frame().ProfileWindows().empty());
    ASSERT_TRUE(Frame().OpenPath(path));
    EXPECT_EQ(Attribute(Document(), "setting", "timeoutTimer"), after);
    EXPECT_EQ(Attribute(Document(), "setting", "powerupString"), "SAVED");
}

TEST_F(IntegrationPages, TheHelpPaneShowsTheTopicOfTheFocusedControl) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Activate();
    Select(PageKind::kGeneralSettings);
    auto* powerUp = PageControl<QLineEdit>("powerUpTextEdit");
    ASSERT_NE(powerUp, nullptr);
    powerUp->setFocus();
    ASSERT_TRUE(powerUp->hasFocus());
    CHelpView& help = Window().HelpView();
    EXPECT_EQ(help.Address().fileName(), "general_settings_power_up_text.html");
    EXPECT_FALSE(help.toPlainText().isEmpty());

    // Another control, another topic; a page change blanks the pane.
    const QUrl first = help.Address();
    auto* password = Page()->Control(kSettingPasswordEditId);
    ASSERT_NE(password, nullptr);
    password->setFocus();
    EXPECT_NE(help.Address(), first);
    EXPECT_NE(help.Address(), CHelpView::BlankAddress());
    Select(PageKind::kAudioSettings);
    EXPECT_EQ(help.Address(), CHelpView::BlankAddress());
}

TEST_F(IntegrationPages, ThePasswordBoxesKeepTheirTextOffTheClipboard) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Activate();
    QApplication::clipboard()->setText(QStringLiteral("9876"));
    Select(PageKind::kGeneralSettings);
    for (const int id : {kSettingPasswordEditId, kSettingConfirmPasswordEditId}) {
        SCOPED_TRACE(id);
        auto* box = qobject_cast<QLineEdit*>(Page()->Control(id));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // Text put there without typing: no password check runs when the focus moves on.
        box->setText(QStringLiteral("1234"));
        box->selectAll();
        ASSERT_TRUE(box->hasSelectedText());
        EXPECT_FALSE(IsEnabled(kCmdCopy));
        EXPECT_FALSE(IsEnabled(kCmdCut));
        EXPECT_FALSE(IsEnabled(kCmdPaste));
        // Nor through the box's own keys or context menu.
        EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("9876"));
        box->end(false);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("1234"));
    }
    // The power-up text is an ordinary edit box.
    auto* powerUp = PageControl<QLineEdit>("powerUpTextEdit");
    powerUp->setFocus();
    QTest::keyClicks(powerUp, "HELLO");
    powerUp->selectAll();
    ASSERT_TRUE(powerUp->hasFocus());
    EXPECT_TRUE(IsEnabled(kCmdCopy));
    EXPECT_TRUE(IsEnabled(kCmdPaste));
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

TEST_F(IntegrationPages, AChannelOutOfRangeIsToldOnceWhenTheProfileOpens) {
    ASSERT_TRUE(Start());
    const std::string path = FilePath("out-of-range.xml");
    std::ofstream(path) << Replaced(ProfileTemplateText("WVD51922"), "end_freq=\"154600000\"",
                                    "end_freq=\"154000000\"");
    ASSERT_TRUE(Frame().OpenPath(path));
    ProcessEvents();
    Select(PageKind::kGeneralSettings);
    Select(PageKind::kRadioInfo);
    ProcessEvents();
    EXPECT_EQ(m_questions.messages,
              std::vector<std::string>{LoadString(kMsgChannelFrequencyOutOfRange)});
}

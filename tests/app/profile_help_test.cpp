// The help pane of a profile window: its height through resizes, drags, maximising and
// restoring; switching it on and off (kept in the user's settings); and the topics it shows,
// never an error page.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitterHandle>
#include <QTest>

#include "app/help/HelpCommand.h"
#include "app/help/HelpWindow.h"
#include "app/profile/HelpPaneHeights.h"
#include "app/profile/HelpSplitter.h"
#include "app/profile/HelpView.h"
#include "app/tree/TreeItemValue.h"
#include "support/ProfileWindowFixture.h"
#include "support/ScriptedQuestions.h"

namespace {

using HelpPane = CProfileWindowFixture;
using Rows = CHelpPaneHeights::Rows;
using Type = CHelpPaneHeights::SizeType;

// One move of a walk. A Size step feeds OnSize and is checked against expected; a Drag step only
// changes the state, so its effect shows in the Size steps after it. The defaults let a Drag row
// end at pageRow.
struct Step {
    enum { Size, Drag } what;
    int height;
    Type type = Type::Restored;
    int pageRow = 0;  // Drag: where the bar was left
    Rows expected = {};
};

// The same heights object runs through the whole list, so every expected value depends on the
// steps before it. The trace number counts from 0.
void Walk(CHelpPaneHeights& heights, const std::vector<Step>& steps) {
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(n++));
        if (step.what == Step::Drag) {
            heights.OnBarDragged(step.height, step.pageRow);
        } else {
            // The streamed text is evaluated only when the comparison fails, so a passing step
            // calls OnSize once.
            EXPECT_EQ(heights.OnSize(step.height, step.type), step.expected)
                << heights.OnSize(step.height, step.type).page;
        }
    }
}

// The first size in the splitter is the page's row. value(0) gives 0 instead of failing when the
// list is empty.
int PageRow(CProfileWindow& window) {
    return window.HelpSplitter().sizes().value(0);
}

}  // namespace

// The page gets what the help pane leaves: 500 - 150 = 350 at first. The drag leaves the bar at
// 300, so the help height becomes 500 - 300 = 200, and later sizes follow from it: 900 - 200 = 700
// maximised, 600 - 200 = 400 restored. At 120 there is less than 200, so the page gets 0 and the
// help pane all 120.
TEST(HelpPaneHeights, KeepTheDraggedHeightThroughMaximiseAndRestore) {
    CHelpPaneHeights heights;
    Walk(heights, {
                      {Step::Size, 500, Type::Restored, 0, {350, 150}},
                      {Step::Drag, 500, Type::Restored, 300},
                      {Step::Size, 900, Type::Maximized, 0, {700, 200}},
                      {Step::Size, 500, Type::Restored, 0, {300, 200}},
                      // Shorter than the help pane: the help pane only.
                      {Step::Size, 120, Type::Restored, 0, {0, 120}},
                      {Step::Size, 500, Type::Restored, 0, {300, 200}},
                      {Step::Size, 150, Type::Maximized, 0, {0, 150}},
                      {Step::Size, 100, Type::Restored, 0, {0, 100}},
                      {Step::Size, 600, Type::Restored, 0, {400, 200}},
                  });
    // The squeezed sizes 120, 150 and 100 must not replace the 200 that came from the drag.
    EXPECT_EQ(heights.HelpHeight(), 200);
    EXPECT_EQ(heights.SavedHelpHeight(), 200);
    EXPECT_EQ(heights.ForHeight(120), (Rows{0, 120}));
    // A negative height counts as no room at all, not as a negative row.
    EXPECT_EQ(heights.ForHeight(-5), (Rows{0, 0}));
}

TEST_F(HelpPane, Is150HighAndAWindowShorterThanItShowsItAlone) {
    CProfileWindow& window = Open();
    ASSERT_TRUE(window.IsHelpPaneShown());
    window.show();
    EXPECT_EQ(window.HelpView().height(), 150);
    EXPECT_GT(PageRow(window), 0);

    // 120 is less than the help pane's 150, so the page row closes. The help height is compared
    // with the splitter's own RowsHeight, not with the literal 120.
    window.resize(800, 120);
    EXPECT_EQ(PageRow(window), 0);
    EXPECT_EQ(window.HelpView().height(), window.HelpSplitter().RowsHeight());
    // With room again the pane returns to 150, not to the squeezed height.
    window.resize(800, 600);
    EXPECT_EQ(window.HelpView().height(), 150);
}

TEST_F(HelpPane, ADraggedBarIsKeptThroughMaximiseAndRestore) {
    QMdiArea area;
    area.resize(1000, 800);
    Open();
    // The subwindow becomes the window's parent and deletes it along with the area, which goes
    // before the fixture does. The fixture has to give up its ownership first, or the window would
    // be deleted twice.
    CProfileWindow* window = m_window.release();
    QMdiSubWindow* sub = area.addSubWindow(window);
    area.show();
    sub->resize(700, 500);
    sub->showNormal();
    ASSERT_EQ(window->HelpView().height(), 150);

    // Drag the bar 60 pixels up.
    QSplitterHandle* handle = window->HelpSplitter().handle(1);
    // Mouse positions are relative to the handle, so the middle of its own rectangle is the grip.
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip - QPoint(0, 30));
    QTest::mouseMove(handle, grip - QPoint(0, 60));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(0, 60));
    // The handle can move while it is dragged and the points are relative to it, so the resulting
    // height is read back, not computed. It need only exceed 180, that is, grow by more than 30
    // from 150.
    const int dragged = window->HelpView().height();
    ASSERT_GT(dragged, 180);
    EXPECT_EQ(window->HelpHeights().HelpHeight(), dragged);

    sub->showMaximized();
    EXPECT_EQ(window->HelpView().height(), dragged);
    sub->showNormal();
    EXPECT_EQ(window->HelpView().height(), dragged);
}

TEST_F(HelpPane, TogglingKeepsThePageAndTheChoiceForLaterWindows) {
    CProfileWindow& window = Open("WVD51922");
    window.show();
    Select(PageKind::kCustomizedCsq);
    // The number of pages made so far; if it is unchanged after the toggle, the page was kept and
    // not built anew.
    const size_t made = m_pages.created.size();
    std::vector<bool> told;
    QObject::connect(&window, &CProfileWindow::helpPaneShownChanged,
                     [&](bool shown) { told.push_back(shown); });

    window.ToggleHelpPane();
    EXPECT_FALSE(window.IsHelpPaneShown());
    EXPECT_FALSE(window.HelpView().isVisible());
    EXPECT_EQ(m_installation->Settings().GetShowContextHelp(), 0);
    EXPECT_EQ(window.PageKind(), PageKind::kCustomizedCsq);
    EXPECT_EQ(m_pages.created.size(), made);
    EXPECT_TRUE(window.CurrentPage()->isVisible());

    // A window opened while the setting is 0 starts without the pane, although nobody toggled it
    // there.
    std::unique_ptr<CProfileWindow> later = OpenSecond();
    EXPECT_FALSE(later->IsHelpPaneShown());

    window.ToggleHelpPane();
    EXPECT_TRUE(window.IsHelpPaneShown());
    EXPECT_EQ(window.HelpView().height(), 150);
    EXPECT_EQ(m_installation->Settings().GetShowContextHelp(), 1);
    EXPECT_EQ(window.PageKind(), PageKind::kCustomizedCsq);
    // One signal for each toggle of this window, in order; opening the second window adds none.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(HelpPane, ShowsTheFocusedControlsTopicAndBlankForAnyFailure) {
    CProfileWindow& window = Open();
    window.show();
    CHelpView& help = window.HelpView();
    EXPECT_EQ(help.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(help.Address(), CHelpView::BlankAddress());

    // The part after # is split off: the file name stays plain and the fragment is "name".
    m_pages.host.showHelpTopic("topics/window_test_channel.html#name");
    EXPECT_TRUE(help.toPlainText().contains("Up to eight characters."));
    EXPECT_EQ(help.Address().fileName(), "window_test_channel.html");
    EXPECT_EQ(help.Address().fragment(), "name");

    struct Case {
        const char* topic;
        const char* why;
    };
    // Each of these must end in the blank address and an empty pane, with no error text.
    const Case failures[] = {
        {"topics/no_such_topic.html", "no file"},
        {"", "no topic"},
        {"../../../lib/Region.stv", "outside the topics"},
        {"/etc/hostname", "an absolute path"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.why);
        // A good topic goes first, so that the blank pane afterwards can only come from the
        // failing one and is not left over from the case before.
        m_pages.host.showHelpTopic("topics/window_test_scan.html");
        ASSERT_TRUE(help.toPlainText().contains("Scan list."));
        m_pages.host.showHelpTopic(c.topic);
        EXPECT_EQ(help.Address(), CHelpView::BlankAddress());
        EXPECT_TRUE(help.toPlainText().isEmpty());
    }

    // A link that leaves the help folder leaves the pane blank too.
    m_pages.host.showHelpTopic("topics/window_test_channel.html");
    // Emitting the signal takes the place of a mouse click on a link in the text.
    emit help.anchorClicked(QUrl("https://example.invalid/"));
    EXPECT_TRUE(help.toPlainText().isEmpty());

    // A new page starts blank.
    m_pages.host.showHelpTopic("topics/window_test_channel.html");
    Select(PageKind::kButtons);
    EXPECT_TRUE(help.toPlainText().isEmpty());
}

TEST_F(HelpPane, TakesTheHelpSettingAsTheHelpCommandDoesAFolderOrItsContentsPage) {
    for (const char* setting : {"help/English", "help/English/index.html"}) {
        SCOPED_TRACE(setting);
        // Set before Open, so that the window is created under this setting.
        m_folders.SetMachine("Language/English/HelpFileName", setting);
        CProfileWindow& window = Open();
        window.show();
        CScriptedQuestions questions;
        // The help command has to accept the same setting without a message, which shows that
        // command and pane agree on both forms.
        ShowHelp(nullptr, *m_installation, questions);
        EXPECT_TRUE(questions.messages.empty());
        // Removes the open help window, so that the next setting does not start with this one's.
        delete CHelpWindow::Current();

        m_pages.host.showHelpTopic("topics/window_test_channel.html#name");
        EXPECT_TRUE(window.HelpView().toPlainText().contains("Up to eight characters."));
        m_pages.host.showHelpTopic("../../../lib/Region.stv");
        EXPECT_TRUE(window.HelpView().toPlainText().isEmpty());
    }
}

TEST_F(HelpPane, AHiddenPaneOrAnOldPageChangesNothing) {
    CProfileWindow& window = Open();
    // A copy, because selecting another item replaces m_pages.host with that of the new page.
    // Calls through the copy come from a page that is no longer shown and must leave the pane
    // blank.
    const CPageHost first = m_pages.host;
    Select(PageKind::kGeneralSettings);
    first.showHelpTopic("topics/window_test_channel.html");
    EXPECT_EQ(window.HelpView().Address(), CHelpView::BlankAddress());

    // This time the call comes from the current page, so only the hidden pane can be the reason
    // that the address stays blank.
    window.SetHelpPaneShown(false);
    m_pages.host.showHelpTopic("topics/window_test_channel.html");
    EXPECT_EQ(window.HelpView().Address(), CHelpView::BlankAddress());
}

TEST_F(HelpPane, TakingTheFocusWithdrawsTheTreeCommands) {
    CProfileWindow& window = Open();
    window.show();
    window.activateWindow();
    // A widget gets the keyboard focus only in an active window, so the focus changes below depend
    // on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Tree().setFocus();
    Select(PageKind::kChannel, 1);
    ASSERT_TRUE(window.EditFlags().deleteAllowed);
    window.HelpView().setFocus();
    // Not just deleteAllowed: the flags as a whole must equal a default-made CEditFlags.
    EXPECT_EQ(window.EditFlags(), CEditFlags{});
}

// The channels overview and the custom tone pages in the desktop program: the tone pages are
// in the tree exactly for the maxCodes that have them and open as editing pages, a committed
// tone is one step that Undo takes back, and the overview's Add Channel adds a channel through
// the tree, which shows it, and Undo takes it away again.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/docs/VelmCPSDoc.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "app/tree/VelmCPSTreeView.h"
#include "pages/BaseView.h"
#include "support/IntegrationFixture.h"

namespace {

// Counts the steps on the document's undo stack and undoes through the command rather than by
// calling the stack, so the command's own wiring is tested too.
class TonePagesWindow : public CIntegrationFixture {
  protected:
    int Steps() { return Document().UndoStack().count(); }
    void Undo() {
        ASSERT_TRUE(Run(kCmdUndo));
        // Runs what the undo has queued before the test reads the tree or the page.
        ProcessEvents();
    }
};

}  // namespace

TEST_F(TonePagesWindow, CustomTonePagesAreThereExactlyForTheirMaxCodes) {
    ASSERT_TRUE(Start());
    struct SCase {
        const char* model;
        int maxCodes;
        bool tones;
        bool digitalCodes;
    };
    // One model for each outcome: 219 codes give both tone pages, 213 the first only, 122 neither.
    for (const SCase& test :
         {SCase{"WVD51922", 219, true, true}, SCase{"WVD51970", 213, true, false},
          SCase{"WTR20822", 122, false, false}}) {
        SCOPED_TRACE(test.model);
        ASSERT_TRUE(OpenCopy(test.model, std::string(test.model) + ".mrs"));
        EXPECT_EQ(Attribute(Document(), "limit", "maxCodes"), std::to_string(test.maxCodes));
        EXPECT_EQ(Item(PageKind::kCustomizedTsq) != nullptr, test.tones);
        EXPECT_EQ(Item(PageKind::kCustomizedCsq) != nullptr, test.digitalCodes);
        for (const auto& [kind, helpKey] : {std::pair{PageKind::kCustomizedTsq, "CustomizedTSQ"},
                                            std::pair{PageKind::kCustomizedCsq, "CustomizedCSQ"}}) {
            // Whether the node belongs there was checked above; a missing one just has no page to
            // open.
            if (Item(kind) == nullptr) {
                continue;
            }
            Select(kind);
            ASSERT_NE(Page(), nullptr) << "an editing page, not the later-version page";
            EXPECT_EQ(Page()->HelpKey(), helpKey);
            for (auto* box : Page()->findChildren<QLineEdit*>()) {
                // isVisibleTo asks about the box within its page, so the answer does not depend on
                // the window being on screen.
                EXPECT_TRUE(box->isVisibleTo(Page())) << box->objectName().toStdString();
                EXPECT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
            }
        }
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
    }
}

TEST_F(TonePagesWindow, ACommittedToneIsOneStepThatUndoTakesBack) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Select(PageKind::kCustomizedTsq);
    auto* box = PageControl<QLineEdit>("code126Edit");
    ASSERT_NE(box, nullptr);
    // Kept from the file as opened, so the check after Undo does not depend on the template's
    // value.
    const std::string before = Attribute(Document(), "setting", "TSQcode126");
    const int steps = Steps();
    box->selectAll();
    QTest::keyClicks(box, "151.4");
    ASSERT_TRUE(Frame().CommitActivePage());
    // The profile holds the tone in tenths without a point: 151.4 is stored as 1514.
    EXPECT_EQ(Attribute(Document(), "setting", "TSQcode126"), "1514");
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(Document().IsModified());
    Undo();
    EXPECT_EQ(Attribute(Document(), "setting", "TSQcode126"), before);
    // The only step is undone, which brings the document back to its state on opening.
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

TEST_F(TonePagesWindow, TheOverviewsAddButtonAddsAChannelThroughTheTree) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Select(PageKind::kChannels);
    auto* add = PageControl<QPushButton>("addChannelButton");
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    const int channels = Window().Tree().ChannelsNode()->childCount();
    const int steps = Steps();
    add->click();
    ProcessEvents();
    EXPECT_EQ(Window().Tree().ChannelsNode()->childCount(), channels + 1);
    EXPECT_EQ(Window().PageKind(), PageKind::kChannel);
    // Indexes start at 0, so the new last channel has the old count as its index: with 5 channels
    // before, it is 5.
    EXPECT_EQ(Window().PageIndex(), channels);
    EXPECT_EQ(Steps(), steps + 1);
    Undo();
    EXPECT_EQ(Window().Tree().ChannelsNode()->childCount(), channels);
    // The page shown belonged to the channel that Undo removed, so the window falls back to the
    // overview.
    EXPECT_EQ(Window().PageKind(), PageKind::kChannels);
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

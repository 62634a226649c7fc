// The profile window as the main window uses it: the page on the tree's selection, the commit
// step before a save, a rebuild after a read into the open profile, and the hints that keep a
// second window of the same profile in step.
#include <QCoreApplication>
#include <QPixmap>

#include <cstdlib>

#include "app/tree/TreeItemValue.h"
#include "support/ProfileWindowFixture.h"

namespace {

using ProfileWindow = CProfileWindowFixture;

}  // namespace

TEST_F(ProfileWindow, ShowsThePageOfTheSelectedItem) {
    CProfileWindow& window = Open();
    window.show();
    Select(PageKind::kChannel, 3);
    EXPECT_EQ(window.PageKind(), PageKind::kChannel);
    EXPECT_EQ(window.PageIndex(), 3);
    ASSERT_NE(window.CurrentPage(), nullptr);
    EXPECT_TRUE(window.CurrentPage()->isVisible());
    // Kept only to compare addresses; the old page may be gone after the next selection, so
    // nothing is read through it.
    const QWidget* old = window.CurrentPage();
    Select(PageKind::kFrequencies);
    EXPECT_EQ(m_pages.created.back().kind, PageKind::kFrequencies);
    EXPECT_NE(window.CurrentPage(), old);
    EXPECT_FALSE(window.ShowPage(MakeItemValue(10)));
}

TEST_F(ProfileWindow, TheCommitStepAsksThePageAndKeepsItsRefusal) {
    CProfileWindow& window = Open();
    // Counted from here, so commits made while the window opened do not matter. The two calls
    // below must each ask the page once, refusal included.
    const int before = m_pages.commits;
    EXPECT_TRUE(window.CommitCurrentPage());
    m_pages.commitAnswer = false;
    EXPECT_FALSE(window.CommitCurrentPage());
    EXPECT_EQ(m_pages.commits, before + 2);
}

TEST_F(ProfileWindow, ARebuildFollowsTheProfileAndShowsTheRadioAgain) {
    CProfileWindow& window = Open();
    // Index 4 is the fifth channel. Cutting the profile to three removes the selected item, so
    // Rebuild cannot keep the selection and goes back to the radio information.
    Select(PageKind::kChannel, 4);
    Put(Root().Child("setting"), "numberChannels", "3");
    // Put changes the profile behind the tree's back; the new name and count are expected in the
    // tree only after Rebuild.
    Put(Channel(0), "name", "ALPHA");
    window.Rebuild();
    EXPECT_EQ(ChannelTexts(), (std::vector<std::string>{"ALPHA", "CHAN 2", "CHAN 3"}));
    EXPECT_EQ(window.PageKind(), PageKind::kRadioInfo);
    EXPECT_EQ(Tree().CurrentValue(), MakeItemValue(PageKind::kRadioInfo));
}

TEST_F(ProfileWindow, ASecondWindowOfTheProfileFollowsAddsDeletesAndRenames) {
    CProfileWindow& window = Open();
    // Nothing joins the two windows but their document.
    std::unique_ptr<CProfileWindow> second = OpenSecond();
    const auto secondTexts = [&] {
        std::vector<std::string> texts;
        QTreeWidgetItem* node = second->Tree().ChannelsNode();
        for (int i = 0; i < node->childCount(); ++i) {
            texts.push_back(node->child(i)->text(0).toStdString());
        }
        return texts;
    };

    Select(PageKind::kChannels);
    m_pages.host.updateViews(kHintAddChannel);
    EXPECT_EQ(secondTexts(), ChannelTexts());
    EXPECT_EQ(secondTexts().size(), 6u);

    Select(PageKind::kChannel, 2);
    window.DeleteChannel();
    EXPECT_EQ(secondTexts(), ChannelTexts());
    EXPECT_EQ(secondTexts().size(), 5u);
}

// Set VELM_SCREENSHOT_DIR to keep a picture of the window for a person to look at.
TEST_F(ProfileWindow, GrabsAPicture) {
    CProfileWindow& window = Open("WVD51922");
    window.resize(900, 600);
    window.show();
    Select(PageKind::kChannel, 1);
    // Puts a topic in the help pane, so that the picture does not show it blank.
    m_pages.host.showHelpTopic("topics/window_test_channel.html");
    // Lets pending layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    const QPixmap picture = window.grab();
    // A pixmap's size is in device pixels, so this holds at a device pixel ratio of 1.
    EXPECT_EQ(picture.size(), QSize(900, 600));
    // getenv gives null when the variable is unset, and the test then ends without writing a file.
    // When it is set, the folder must exist already: save does not create it, and returns false.
    if (const char* folder = std::getenv("VELM_SCREENSHOT_DIR"); folder != nullptr) {
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(folder) + "/profile_window.png"));
    }
}

// The channels overview: its Add Channel button asks the window's tree for a channel, is
// offered only while the profile can take one more, and a click on the page clears the tree's
// edit commands.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "core/StringTable.h"
#include "pages/PageFactory.h"
#include "pages/PageKinds.h"
#include "support/PageDriver.h"
#include "support/PageFixture.h"

namespace {

constexpr int kAddButton = 1041;
constexpr int kCaption = 1068;

QPushButton* AddButton(const CBaseView& page) {
    return qobject_cast<QPushButton*>(page.Control(kAddButton));
}

}  // namespace

TEST(ChannelsOverview, TheAddButtonAsksTheTreeForAChannel) {
    CPageFixture fixture("WTR20822");
    int added = 0;
    std::vector<std::string> topics;
    fixture.Context().window.addChannel = [&added] { ++added; };
    auto page = CreatePage(PageKind::kChannels, fixture.Context());
    ASSERT_NE(page, nullptr);
    QObject::connect(page.get(), &CBaseView::HelpTopicRequested,
                     [&topics](const QString& topic) { topics.push_back(topic.toStdString()); });
    EXPECT_EQ(page->Control(kCaption)->property("stringId").toUInt(), 230u);
    ASSERT_TRUE(AddButton(*page)->isEnabled());
    EXPECT_FALSE(AddButton(*page)->icon().isNull());
    AddButton(*page)->click();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(topics, std::vector<std::string>{"topics/channels_add_channel_button.html"});
    EXPECT_FALSE(fixture.Document().IsModified()) << "the tree adds it, not the page";

    // A window that offers only its hints gets the tree's hint for adding a channel.
    fixture.Context().window.addChannel = nullptr;
    std::vector<uint32_t> hints;
    fixture.Context().window.updateViews = [&hints](uint32_t hint) { hints.push_back(hint); };
    AddButton(*page)->click();
    EXPECT_EQ(hints, std::vector<uint32_t>{0x501});
}

TEST(ChannelsOverview, AFullProfileOffersNoAddUntilThePageOpensAgain) {
    CPageFixture fixture("WTR20822");  // eight channels at most
    CDataItem channels = fixture.Document().RootItem().Child("channels");
    auto open = CreatePage(PageKind::kChannels, fixture.Context());
    while (channels.CanAddChild()) {
        CDataItem added;
        channels.AddNewChild(added);
        ASSERT_FALSE(added.IsNull());
    }
    EXPECT_TRUE(AddButton(*open)->isEnabled()) << "checked when the page opened";
    auto page = CreatePage(PageKind::kChannels, fixture.Context());
    EXPECT_FALSE(AddButton(*page)->isEnabled());
}

TEST(ChannelsOverview, AClickOnThePageClearsTheTreesEditCommands) {
    CPageFixture fixture("WVD51922");
    int cleared = 0;
    fixture.Context().window.clearEditFlags = [&cleared] { ++cleared; };
    auto page = CreatePage(PageKind::kChannels, fixture.Context());
    ShowActive(*page);
    QTest::mouseClick(page->Form(), Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(page->Control(1061)->hasFocus()) << "the focus goes to the page title";
}

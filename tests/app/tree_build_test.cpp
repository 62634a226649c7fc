// The navigation tree as set up from a profile: which nodes each profile has, the channel
// items, the images with their numbers and disabled backgrounds, and message 511.
#include <QAbstractItemModelTester>

#include "app/tree/TreeIconArt.h"
#include "app/tree/TreeItemValue.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "support/ProfileWindowFixture.h"

namespace {

using TreeBuild = CProfileWindowFixture;

// The kinds that every case below expects, ahead of those that depend on the limits.
const std::vector<int> kAlways = {1, 2, 3, 4, 5};

// Takes the list by value, so kAlways stays as it is. The additions go at the end because the
// comparison with the tree is by order too.
std::vector<int> With(std::vector<int> kinds, std::initializer_list<int> more) {
    kinds.insert(kinds.end(), more);
    return kinds;
}

QRgb Pixel(const QPixmap& pixmap, int x, int y) {
    return pixmap.toImage().pixel(x, y);
}

}  // namespace

TEST_F(TreeBuild, NodesFollowTheProfilesScanModeAndCodeCount) {
    struct Case {
        const char* model;
        const char* maxCodes;  // nullptr: the template's
        const char* scanOff;
        std::vector<int> kinds;
    };
    // The first three cases use the template's own limit. The others set it on both sides of each
    // threshold: kind 8 appears from 123 and kind 9 from 214. The last case shows that
    // disable_scan_mode takes away kind 7 alone.
    const Case cases[] = {
        {"WTR20822", nullptr, "0", With(kAlways, {7})},
        {"WVD51970", nullptr, "0", With(kAlways, {7, 8})},
        {"WVD51922", nullptr, "0", With(kAlways, {7, 8, 9})},
        {"WVD51922", "122", "0", With(kAlways, {7})},
        {"WVD51922", "123", "0", With(kAlways, {7, 8})},
        {"WVD51922", "213", "0", With(kAlways, {7, 8})},
        {"WVD51922", "214", "0", With(kAlways, {7, 8, 9})},
        {"WVD51922", "214", "1", With(kAlways, {8, 9})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " maxCodes " + (c.maxCodes ? c.maxCodes : "-") +
                     " scan off " + c.scanOff);
        CProfileWindow& window = Open(c.model);
        if (c.maxCodes != nullptr) {
            Put(Root().Child("limit"), "maxCodes", c.maxCodes);
        }
        Put(Root().Child("limit"), "disable_scan_mode", c.scanOff);
        // Open has already built the tree; limits written to the profile afterwards count only
        // after another build.
        window.Rebuild();
        EXPECT_EQ(RootChildKinds(), c.kinds);
        // Stops here if the root is missing, since the next line uses the item without a check.
        ASSERT_EQ(Tree().topLevelItemCount(), 1);
        EXPECT_EQ(Tree().topLevelItem(0)->text(0).toStdString(), LoadString(kMsgTreeRootText));
        EXPECT_EQ(Item(PageKind::kChannels)->text(0).toStdString(), LoadString(kMsgTreeChannels));
    }
}

TEST_F(TreeBuild, ShowsTheUsedChannelsOnlyAndNeverMoreThanThereAre) {
    Open();
    // The template holds 19 channel records of which numberChannels (5) are used.
    EXPECT_EQ(ChannelTexts(),
              (std::vector<std::string>{"CHAN 1", "CHAN 2", "CHAN 3", "CHAN 4", "CHAN 5"}));
    // An item value holds the page kind in the low 16 bits and the index above them. The third
    // channel has index 2: 6 + 2 * 65536 = 131078.
    EXPECT_EQ(ChannelValues(),
              (std::vector<uint32_t>{6, 6 | 1 << 16, 6 | 2 << 16, 6 | 3 << 16, 6 | 4 << 16}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Item(PageKind::kChannel, i)->data(0, CVelmCPSTreeView::kImageRole).toInt(),
                  6 + i);
    }

    // Claims more channels than the 19 records there are; the tree must stop at the records.
    Put(Root().Child("setting"), "numberChannels", "40");
    m_window->Rebuild();
    EXPECT_EQ(ChannelTexts().size(), 19u);
    EXPECT_EQ(ChannelTexts().back(), "CHAN 19");
}

TEST_F(TreeBuild, SelectsTheRadioShowsItsPageAndExpandsEverything) {
    Open();
    ASSERT_FALSE(m_pages.created.empty());
    EXPECT_EQ(m_pages.created.back().kind, PageKind::kRadioInfo);
    EXPECT_EQ(Tree().CurrentValue(), MakeItemValue(PageKind::kRadioInfo));
    EXPECT_EQ(m_window->PageKind(), PageKind::kRadioInfo);
    EXPECT_TRUE(Tree().topLevelItem(0)->isExpanded());
    EXPECT_TRUE(Tree().ChannelsNode()->isExpanded());
    EXPECT_TRUE(Tree().IsReady());
    EXPECT_TRUE(m_questions.messages.empty());
    // A build shows one page, not one per item it makes.
    EXPECT_EQ(m_pages.created.size(), 1u);
}

TEST_F(TreeBuild, TellsOnceWhenAChannelFrequencyLiesOutsideTheRange) {
    Open();
    Put(Root().Child("limit"), "end_freq", "151830000");
    m_window->Rebuild();
    // Comparing the whole list also proves that the message comes once for the build, not again
    // for each channel outside.
    EXPECT_EQ(m_questions.messages,
              std::vector<std::string>{LoadString(kMsgChannelFrequencyOutOfRange)});
}

TEST_F(TreeBuild, ChannelImagesCarryTheirNumbersAndTheDisabledBackground) {
    Open();
    const CTreeImageList& images = Tree().Images();
    // The single channel icon, number 6, gives way to 19 numbered ones, 6 to 24. That is 18 more,
    // and the icons behind it move up by 18: base icon 7 becomes image 25.
    EXPECT_EQ(images.Count(), TreeIconArt::kIconCount + 18);
    for (int i = 0; i < images.Count(); ++i) {
        EXPECT_EQ(images.Image(i).size(), QSize(25, 20)) << i;
    }
    // Every channel image has its own number on it.
    for (int i = 6; i < 24; ++i) {
        EXPECT_NE(images.Image(i).toImage(), images.Image(i + 1).toImage()) << i;
    }
    // The page nodes after the channels: scan list, the two tone tables.
    EXPECT_EQ(images.Image(25).toImage(), images.BaseIcon(7).toImage());
    EXPECT_EQ(images.Image(27).toImage(), images.BaseIcon(9).toImage());
    // Magenta is transparent.
    EXPECT_EQ(qAlpha(Pixel(images.BaseIcon(5), 0, 0)), 0);

    // Samples one point of the background in the enabled and the disabled channel icon.
    const QRgb enabled = Pixel(images.BaseIcon(6), 4, 9);
    const QRgb disabled = Pixel(images.BaseIcon(10), 4, 9);
    // If the two colours were equal, the checks below could not tell the states apart.
    ASSERT_NE(enabled, disabled);
    EXPECT_EQ(Pixel(images.Image(7), 4, 9), enabled);

    // At set-up a disabled channel shows so only where the radio can disable channels.
    Put(Channel(1), "disable_channel", "1");
    Put(Root().Child("limit"), "disable_channel_enable", "0");
    m_window->Rebuild();
    // Channel index 1 has image 6 + 1 = 7. It is marked disabled, but the limit is off, so it
    // still looks enabled.
    EXPECT_EQ(Pixel(Tree().Images().Image(7), 4, 9), enabled);
    Put(Root().Child("limit"), "disable_channel_enable", "1");
    m_window->Rebuild();
    EXPECT_EQ(Pixel(Tree().Images().Image(7), 4, 9), disabled);
    // The neighbour keeps its background: each image follows its own channel.
    EXPECT_EQ(Pixel(Tree().Images().Image(6), 4, 9), enabled);

    // The rebuild after a change looks at disable_channel alone.
    Put(Root().Child("limit"), "disable_channel_enable", "0");
    Put(Channel(2), "disable_channel", "1");
    // Called without Rebuild and with the limit off, and image 6 + 2 = 8 changes all the same.
    m_pages.host.rebuildChannelIcons();
    EXPECT_EQ(Pixel(Tree().Images().Image(8), 4, 9), disabled);
    // The item holds an icon of its own, so a new image in the list is not enough; the item must
    // have been given it.
    const QPixmap shown = Item(PageKind::kChannel, 2)->icon(0).pixmap(QSize(25, 20));
    EXPECT_EQ(Pixel(shown, 4, 9), disabled);
}

TEST_F(TreeBuild, TheItemModelStaysConsistentThroughBuildsAddsAndDeletes) {
    Open();
    // Watches the model from here on and aborts the test program at the first inconsistent row
    // change or signal, so the steps below need few checks of their own.
    QAbstractItemModelTester tester(Tree().model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_window->Rebuild();
    Select(PageKind::kChannels);
    m_window->AddChannel();
    Select(PageKind::kChannel, 2);
    m_window->DeleteChannel();
    // Five channels, one added and one deleted.
    EXPECT_EQ(ChannelTexts().size(), 5u);
}

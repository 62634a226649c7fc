// What a page asks of its window reaches the window: the page library's provider hands every
// way back of the window's request to the page's context, and in the running program a page
// that renames a channel, asks for a channel, redraws the icons or passes a hint is heard by
// the tree and the other views.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/docs/PagesProvider.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/ProfileWindow.h"
#include "app/tree/TreeItemValue.h"
#include "app/tree/VelmCPSTreeView.h"
#include "model/ProfileDocument.h"
#include "pages/BaseView.h"
#include "pages/PageContext.h"
#include "support/IntegrationFixture.h"

namespace {

using PageWindow = CIntegrationFixture;

}  // namespace

TEST_F(PageWindow, TheProviderHandsEveryWayBackToThePage) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    CPagesProvider provider(App().Installation(), m_questions);
    std::vector<std::string> heard;
    CPageRequest request;
    request.kind = PageKind::kGeneralSettings;
    request.document = &Document().Profile();
    request.host.renameChannel = [&](int channel) {
        heard.push_back("rename " + std::to_string(channel));
    };
    request.host.rebuildChannelIcons = [&] { heard.push_back("icons"); };
    request.host.addChannel = [&] { heard.push_back("add"); };
    request.host.updateViews = [&](uint32_t hint) {
        heard.push_back("hint " + std::to_string(hint));
    };
    request.host.clearEditFlags = [&] { heard.push_back("flags"); };
    std::unique_ptr<QWidget> widget = provider.CreatePage(request, nullptr);
    auto* page = qobject_cast<CBaseView*>(widget.get());
    ASSERT_NE(page, nullptr);
    const SPageWindow& window = page->PageContext().window;
    ASSERT_TRUE(window.renameChannel && window.rebuildChannelIcons && window.addChannel &&
                window.updateViews && window.clearEditFlags);
    window.renameChannel(2);
    window.rebuildChannelIcons();
    window.addChannel();
    window.updateViews(0x501);
    window.clearEditFlags();
    EXPECT_EQ(heard, (std::vector<std::string>{"rename 2", "icons", "add", "hint 1281", "flags"}));
}

TEST_F(PageWindow, APagesRequestsReachTheTreeAndTheOtherViews) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Select(PageKind::kGeneralSettings);
    CBaseView* page = Page();
    ASSERT_NE(page, nullptr);
    // A copy: adding a channel below shows another page and this one goes.
    const SPageWindow window = page->PageContext().window;
    QSignalSpy hints(&Window(), &CProfileWindow::viewsUpdated);

    // A renamed channel: the tree shows the name, the other views hear the rename hint.
    CDataItem channel = Document().Profile().RootItem().Child("channels").Child(1);
    int messageId = 0;
    int style = 0;
    ASSERT_EQ(channel.SetAttributeValue("name", QStringLiteral("GATE"), messageId, 0, style), 0);
    window.renameChannel(1);
    ASSERT_NE(Item(PageKind::kChannel, 1), nullptr);
    EXPECT_EQ(Item(PageKind::kChannel, 1)->text(0), QStringLiteral("GATE"));
    ASSERT_EQ(hints.count(), 1);
    EXPECT_EQ(hints.takeFirst().at(0).toUInt(), ChannelRenamedHint(1));

    // A disabled channel: the tree draws its icon anew.
    const qint64 before = Item(PageKind::kChannel, 1)->icon(0).cacheKey();
    ASSERT_EQ(channel.SetAttributeValue("disable_channel", 1, messageId, 0, style), 0);
    window.rebuildChannelIcons();
    EXPECT_NE(Item(PageKind::kChannel, 1)->icon(0).cacheKey(), before);

    // A hint goes to the other views.
    window.updateViews(MakeHint(ViewHint::kRename, PageKind::kChannel, 3));
    ASSERT_EQ(hints.count(), 1);
    EXPECT_EQ(hints.takeFirst().at(0).toUInt(), MakeHint(ViewHint::kRename, PageKind::kChannel, 3));

    // The channels overview's Add: the tree adds a channel and shows it.
    const int channels = Item(PageKind::kChannels)->childCount();
    window.addChannel();
    EXPECT_EQ(Item(PageKind::kChannels)->childCount(), channels + 1);
    EXPECT_EQ(CVelmCPSTreeView::ValueOf(Window().Tree().currentItem()),
              MakeItemValue(PageKind::kChannel, channels));
}

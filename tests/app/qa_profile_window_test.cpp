// The profile window as a dealer uses it in the started program: what a page shows follows the
// changes made in the tree.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "app/tree/TreeItemValue.h"
#include "app/tree/VelmCPSTreeView.h"
#include "support/IntegrationFixture.h"

namespace {

using QaProfileWindow = CIntegrationFixture;

QString PageTitle(CProfileWindow& window) {
    auto* title = window.CurrentPage()->findChild<QLabel*>(QStringLiteral("titleLabel"));
    return title == nullptr ? QString() : title->text();
}

}  // namespace

TEST_F(QaProfileWindow, AChannelsPageTakesTheNameGivenInTheTree) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Activate();
    Window().Tree().setFocus();
    Select(PageKind::kChannel, 2);
    const QString before = PageTitle(Window());
    ASSERT_FALSE(before.isEmpty());

    ASSERT_TRUE(Run(kCmdRename));
    auto* editor = Window().Tree().findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("DOCK"));
    ASSERT_TRUE(Window().CommitCurrentPage());
    EXPECT_EQ(Item(PageKind::kChannel, 2)->text(0), QStringLiteral("DOCK"));
    EXPECT_EQ(PageTitle(Window()), QStringLiteral("DOCK (3)"));

    // Another channel's name leaves this page's title alone.
    Select(PageKind::kChannel, 3);
    const QString fourth = PageTitle(Window());
    Window().ApplyUpdateHint(ChannelRenamedHint(2));
    EXPECT_EQ(PageTitle(Window()), fourth);
    EXPECT_TRUE(m_questions.messages.empty());
}

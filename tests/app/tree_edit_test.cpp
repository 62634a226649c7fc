// Adding, deleting and renaming channels in the navigation tree, through the profile's rules:
// the questions and messages, what the profile and the tree hold afterwards, the keys and the
// context menu, and the page that refuses to be left.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/MessageBoxStyle.h"
#include "app/tree/TreeItemValue.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "support/ProfileWindowFixture.h"

namespace {

using TreeEdit = CProfileWindowFixture;

// The channel names of the default template, compared after actions that must leave the tree
// alone.
const std::vector<std::string> kFive = {"CHAN 1", "CHAN 2", "CHAN 3", "CHAN 4", "CHAN 5"};

// The values of channels 0 to count - 1. They must run without gaps after a delete, since each
// value carries the channel's position.
std::vector<uint32_t> ChannelValuesUpTo(int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(MakeItemValue(PageKind::kChannel, i));
    }
    return values;
}

// F2 on the selected item; the editor it opened, nullptr when none.
QLineEdit* OpenEditor(CVelmCPSTreeView& tree) {
    // Editors of earlier edits go first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The view makes its editor as a child of the viewport, so a label that refuses editing leaves
    // nothing to find there. An editor still waiting for deletion would be found instead, hence
    // the line above.
    QTest::keyClick(&tree, Qt::Key_F2);
    return tree.viewport()->findChild<QLineEdit*>();
}

// Return and Escape end an edit once the events now waiting are handled.
void EndEdit(QLineEdit* editor, Qt::Key key) {
    QTest::keyClick(editor, key);
    QCoreApplication::processEvents();
}

// A point on the item's text for mouse clicks. Tree images are 25 pixels wide, so 30 from the left
// edge of the item lies past the picture.
QPoint LabelPoint(CVelmCPSTreeView& tree, QTreeWidgetItem* item) {
    const QRect rect = tree.visualItemRect(item);
    return QPoint(rect.left() + 30, rect.center().y());
}

}  // namespace

TEST_F(TreeEdit, DeletingChannel2Of5AfterAYesRelabelsTheRest) {
    Open();
    Select(PageKind::kChannel, 1);
    // The answer must be in place before the key press, because the question is asked while the
    // key is handled.
    m_questions.yesNo = {true};
    QTest::keyClick(&Tree(), Qt::Key_Delete);

    // Preset 2 uses channel 2: the question first.
    EXPECT_EQ(m_questions.questions, std::vector<std::string>{LoadString(kMsgDeletePresetChannel)});
    // The other channels keep their names; only their positions, and so their item values, move
    // up.
    EXPECT_EQ(ChannelTexts(), (std::vector<std::string>{"CHAN 1", "CHAN 3", "CHAN 4", "CHAN 5"}));
    EXPECT_EQ(ChannelValues(), ChannelValuesUpTo(4));
    EXPECT_EQ(Attribute(Root().Child("setting"), "numberChannels"), "4");
    EXPECT_TRUE(m_document->IsModified());
    // The selected position shows its channel's page again; its images stay with positions.
    EXPECT_EQ(m_window->PageKind(), PageKind::kChannel);
    // Index 1 is still selected, but it now stands for CHAN 3, so its page had to be made again.
    EXPECT_EQ(m_pages.created.back().index, 1);
    // Images go by position: the last of four channels has index 3 and image 6 + 3 = 9.
    EXPECT_EQ(Item(PageKind::kChannel, 3)->data(0, CVelmCPSTreeView::kImageRole).toInt(), 9);
    EXPECT_TRUE(m_questions.messages.empty());
}

TEST_F(TreeEdit, NoToThePresetQuestionLeavesTheProfileUnchanged) {
    Open();
    // The text of the whole profile, so that any attribute written before the answer would show,
    // not just a changed channel count.
    const std::string before = m_document->Model().ProfileText();
    Select(PageKind::kChannel, 1);
    m_questions.yesNo = {false};
    m_window->DeleteChannel();
    EXPECT_EQ(m_questions.questions.size(), 1u);
    EXPECT_EQ(m_document->Model().ProfileText(), before);
    EXPECT_EQ(ChannelTexts(), kFive);
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(TreeEdit, TheLastEnabledChannelStaysButADisabledOneGoes) {
    Open();
    // Starts at 1, which leaves channel 0 as the only enabled one.
    for (int i = 1; i < 5; ++i) {
        Put(Channel(i), "disable_channel", "1");
    }
    // Put writes to the profile without telling the tree, so the tree has to be built again.
    m_window->Rebuild();
    Select(PageKind::kChannel, 0);
    m_window->DeleteChannel();
    // The refusal is a message, not a question: there is nothing to choose.
    EXPECT_EQ(m_questions.messages, std::vector<std::string>{LoadString(kMsgLastChannel)});
    EXPECT_EQ(ChannelTexts(), kFive);

    // Clears the first refusal, so that the check below speaks of the second delete alone.
    m_questions.messages.clear();
    Select(PageKind::kChannel, 4);
    m_window->DeleteChannel();
    EXPECT_TRUE(m_questions.messages.empty());
    EXPECT_EQ(ChannelTexts(), (std::vector<std::string>{"CHAN 1", "CHAN 2", "CHAN 3", "CHAN 4"}));
}

TEST_F(TreeEdit, DeleteOnlyActsOnChannelItems) {
    Open();
    Select(PageKind::kChannels);
    QTest::keyClick(&Tree(), Qt::Key_Delete);
    // The key went through the selected item; this call hands over the value of another kind
    // directly and must be turned down as well.
    Tree().DelItem(MakeItemValue(PageKind::kScanList));
    EXPECT_EQ(ChannelTexts(), kFive);
    EXPECT_TRUE(m_questions.messages.empty());
    EXPECT_TRUE(m_questions.questions.empty());
}

TEST_F(TreeEdit, AddingAChannelSelectsItAndItsPageTakesTheName) {
    Open();
    bool modifiedSignal = false;
    QObject::connect(m_window.get(), &CProfileWindow::documentModified,
                     [&] { modifiedSignal = true; });
    Select(PageKind::kChannels);
    // The channels overview's Add button sends 0x501 to the views.
    m_pages.host.updateViews(kHintAddChannel);

    EXPECT_EQ(ChannelTexts().size(), 6u);
    // The new name is read from the profile rather than written out, as the test is about tree and
    // profile agreeing on it.
    EXPECT_EQ(ChannelTexts().back(), Attribute(Channel(5), "name"));
    EXPECT_EQ(Tree().CurrentValue(), MakeItemValue(PageKind::kChannel, 5));
    // The sixth channel has index 5 and so image 6 + 5 = 11.
    EXPECT_EQ(Tree().currentItem()->data(0, CVelmCPSTreeView::kImageRole).toInt(), 11);
    EXPECT_EQ(m_pages.created.back().kind, PageKind::kChannel);
    EXPECT_EQ(m_pages.created.back().index, 5);
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_TRUE(modifiedSignal);
    // The name field is selected once the page is up.
    EXPECT_EQ(m_pages.nameFieldSelections, 0);
    // The selection of the name field is queued while the channel is added, so the count moves
    // from 0 to 1 only here.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pages.nameFieldSelections, 1);
}

TEST_F(TreeEdit, NothingIsAddedAtTheModelsCapacity) {
    Open("WTR20822");
    // Fills this model to its 8 channels.
    Put(Root().Child("setting"), "numberChannels", "8");
    m_window->Rebuild();
    Select(PageKind::kChannels);
    EXPECT_FALSE(m_window->EditFlags().addAllowed);
    // Called although the flag is off: the limit must hold in the command itself, not only in what
    // the menu offers.
    m_window->AddChannel();
    EXPECT_EQ(ChannelTexts().size(), 8u);
    // Put does not set the modified mark, so a mark here could only come from the refused add.
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(TreeEdit, RenamingInPlaceTakesAtMost8CharactersAndTellsTheOtherViews) {
    Open();
    Select(PageKind::kChannel, 2);
    QLineEdit* editor = OpenEditor(Tree());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "BASECAMP12");
    // Ten characters were typed; the editor itself drops the last two, so no message is needed.
    EXPECT_EQ(editor->text(), "BASECAMP");
    EndEdit(editor, Qt::Key_Return);

    EXPECT_EQ(Attribute(Channel(2), "name"), "BASECAMP");
    EXPECT_EQ(Item(PageKind::kChannel, 2)->text(0), "BASECAMP");
    EXPECT_TRUE(m_document->IsModified());
    // The hint packs 3 in the low byte, page kind 6 (channel) from bit 8 and channel index 2 from
    // bit 16. The list holds one entry, so the rename is told once.
    EXPECT_EQ(m_pages.hints, std::vector<uint32_t>{3u | 6u << 8 | 2u << 16});
    EXPECT_TRUE(m_questions.messages.empty());
}

TEST_F(TreeEdit, BlankCancelledAndRefusedNamesLeaveTheOldName) {
    Open();
    Select(PageKind::kChannel, 0);
    struct Case {
        const char* typed;
        Qt::Key end;
        std::vector<std::string> messages;
    };
    // A blank name and Escape drop the edit silently. A name that another channel has and one that
    // the rules refuse each bring a message of their own.
    const Case cases[] = {
        {"   ", Qt::Key_Return, {}},
        {"OTHER", Qt::Key_Escape, {}},
        {"CHAN 2", Qt::Key_Return, {LoadString(298)}},
        {"base", Qt::Key_Return, {LoadString(222)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_questions.messages.clear();
        QLineEdit* editor = OpenEditor(Tree());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, c.typed);
        EndEdit(editor, c.end);
        EXPECT_EQ(m_questions.messages, c.messages);
        EXPECT_EQ(Attribute(Channel(0), "name"), "CHAN 1");
        EXPECT_EQ(Item(PageKind::kChannel, 0)->text(0), "CHAN 1");
    }
    // Checked after the loop, so it covers all four cases: none may write to the profile or send a
    // hint.
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_TRUE(m_pages.hints.empty());
}

TEST_F(TreeEdit, OnlyChannelLabelsCanBeEdited) {
    Open();
    for (int kind : {PageKind::kRadioInfo, PageKind::kChannels, PageKind::kScanList}) {
        SCOPED_TRACE(kind);
        Select(kind);
        EXPECT_EQ(OpenEditor(Tree()), nullptr);
        // The rename command is a second way into the editor, apart from F2, and must refuse the
        // same items.
        m_window->RenameChannel();
        EXPECT_FALSE(Tree().IsEditingLabel());
    }
}

TEST_F(TreeEdit, ARefusedNameAtTheCommitStepStopsTheCommandWithOneMessage) {
    Open();
    Select(PageKind::kChannel, 1);
    QLineEdit* editor = OpenEditor(Tree());
    ASSERT_NE(editor, nullptr);
    // Channel 1 has this name already. The edit stays open, so the commit below has to deal with
    // it.
    editor->setText("CHAN 1");
    const int commits = m_pages.commits;

    // The open label is checked first. When it is refused the page is not asked to commit, which
    // the unchanged count of commits shows below.
    EXPECT_FALSE(m_window->CommitCurrentPage());
    EXPECT_EQ(m_questions.messages, std::vector<std::string>{LoadString(298)});
    // The end of that edit follows; it is rejected without a second message.
    EndEdit(editor, Qt::Key_Return);
    EXPECT_EQ(m_questions.messages.size(), 1u);
    EXPECT_EQ(Attribute(Channel(1), "name"), "CHAN 2");
    EXPECT_EQ(m_pages.commits, commits);

    // The next edit is checked again, and a valid one at the commit step is taken.
    editor = OpenEditor(Tree());
    ASSERT_NE(editor, nullptr);
    editor->setText("CHAN 1");
    EndEdit(editor, Qt::Key_Return);
    // The silence covers only the end of the edit already refused; the same name typed in a new
    // edit is told again.
    EXPECT_EQ(m_questions.messages.size(), 2u);
    editor = OpenEditor(Tree());
    ASSERT_NE(editor, nullptr);
    editor->setText(" GATE ");
    // The spaces around the name are removed before it is stored. With the label taken, the page's
    // own commit follows, once.
    EXPECT_TRUE(m_window->CommitCurrentPage());
    EXPECT_EQ(Attribute(Channel(1), "name"), "GATE");
    EXPECT_FALSE(Tree().IsEditingLabel());
    EXPECT_EQ(m_pages.commits, commits + 1);
}

TEST_F(TreeEdit, APageThatRefusesToCommitKeepsTheSelection) {
    Open();
    Select(PageKind::kChannel, 0);
    const size_t pages = m_pages.created.size();
    // From here the page answers no whenever it is asked to commit. A key, a selection made by the
    // program and a mouse click then each try to leave it.
    m_pages.commitAnswer = false;
    Tree().setFocus();
    QTest::keyClick(&Tree(), Qt::Key_Down);
    Select(PageKind::kButtons);
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {},
                      LabelPoint(Tree(), Item(PageKind::kGeneralSettings)));
    EXPECT_EQ(Tree().CurrentValue(), MakeItemValue(PageKind::kChannel, 0));
    // Qt keeps the current item and the selected items apart, so both must have stayed on the
    // channel.
    EXPECT_EQ(Tree().selectedItems(), QList<QTreeWidgetItem*>{Item(PageKind::kChannel, 0)});
    EXPECT_EQ(m_pages.created.size(), pages);
    // At least one question to the page for each of the three attempts; one attempt may ask more
    // than once.
    EXPECT_GE(m_pages.commits, 3);

    m_pages.commitAnswer = true;
    // The same key works as soon as the page agrees, so the refusals have left nothing behind that
    // blocks the tree.
    QTest::keyClick(&Tree(), Qt::Key_Down);
    EXPECT_EQ(Tree().CurrentValue(), MakeItemValue(PageKind::kChannel, 1));
    EXPECT_EQ(m_pages.created.back().index, 1);
}

TEST_F(TreeEdit, TheContextMenuOffersWhatTheSelectedItemAllows) {
    Open();
    m_window->show();
    std::vector<std::vector<std::pair<std::string, bool>>> menus;
    // Stands in for showing the menu, which would wait for a user. The entries are copied here,
    // while the menu is at hand.
    Tree().SetMenuRunner([&](QMenu& menu, const QPoint&) {
        std::vector<std::pair<std::string, bool>> items;
        for (QAction* action : menu.actions()) {
            items.emplace_back(action->text().toStdString(), action->isEnabled());
        }
        menus.push_back(items);
    });
    const std::string add = LoadString(kMsgMenuAdd), del = LoadString(kMsgMenuDelete),
                      rename = LoadString(kMsgMenuRename);

    QTest::mouseClick(Tree().viewport(), Qt::RightButton, {},
                      LabelPoint(Tree(), Item(PageKind::kChannel, 3)));
    // The right click selects the item first, so the menu speaks of the item under the mouse and
    // not of the one selected before.
    EXPECT_EQ(Tree().CurrentValue(), MakeItemValue(PageKind::kChannel, 3));
    QTest::mouseClick(Tree().viewport(), Qt::RightButton, {},
                      LabelPoint(Tree(), Item(PageKind::kChannels)));
    ASSERT_EQ(menus.size(), 2u);
    using Menu = std::vector<std::pair<std::string, bool>>;
    // A channel can be deleted and renamed; the Channels node, below, only takes new channels.
    EXPECT_EQ(menus[0], (Menu{{add, false}, {del, true}, {rename, true}}));
    EXPECT_EQ(menus[1], (Menu{{add, true}, {del, false}, {rename, false}}));

    // Beside a label, nothing happens.
    const QRect row = Tree().visualItemRect(Item(PageKind::kAudioSettings));
    // Two pixels from the right edge of the row, well past the end of the text.
    QTest::mouseClick(Tree().viewport(), Qt::RightButton, {},
                      QPoint(row.right() - 2, row.center().y()));
    EXPECT_EQ(menus.size(), 2u);
    // The selection has not moved either: it is still the node clicked before.
    EXPECT_EQ(Tree().CurrentValue(), MakeItemValue(PageKind::kChannels));
}

TEST_F(TreeEdit, TheFlagsFollowTheFocus) {
    Open();
    m_window->show();
    m_window->activateWindow();
    // Focus changes reach the widgets only in an active window, so the test stops if it does not
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    std::vector<CEditFlags> seen;
    QObject::connect(m_window.get(), &CProfileWindow::editFlagsChanged,
                     [&](const CEditFlags& flags) { seen.push_back(flags); });
    Tree().setFocus();
    Select(PageKind::kChannel, 0);
    // On a channel adding is off and the other two are on; on the Channels node it is the other
    // way round.
    EXPECT_EQ(m_window->EditFlags(), (CEditFlags{false, true, true}));
    Select(PageKind::kChannels);
    EXPECT_EQ(m_window->EditFlags(), (CEditFlags{true, false, false}));

    // The page takes the focus; coming back computes them again.
    CPlaceholderPageProvider::NameField(*m_window->CurrentPage())->setFocus();
    // With the focus outside the tree every flag is off, although the Channels node is still
    // selected.
    EXPECT_EQ(m_window->EditFlags(), CEditFlags{});
    Tree().setFocus();
    // The same flags as before, worked out again from the selection without a new Select.
    EXPECT_EQ(m_window->EditFlags(), (CEditFlags{true, false, false}));
    // A page can also clear the flags through its host, even while the tree has the focus.
    m_pages.host.clearEditFlags();
    EXPECT_EQ(m_window->EditFlags(), CEditFlags{});
    EXPECT_FALSE(seen.empty());
}

// The message of a refused rename at the commit step in a real modal box, which takes the
// focus from the open name editor: told once, and the next rename is taken.
TEST_F(TreeEdit, ARefusedRenameAtTheCommitStepInARealMessageBoxIsToldOnce) {
    Open();
    m_window->show();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    int boxes = 0;
    m_questions.whileMessageOpen = [&boxes](const std::string& text) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("test"),
                        QString::fromStdString(text), QMessageBox::Ok);
        // Closed once it is up and holds the focus.
        QTimer::singleShot(50, &box, [&box] { box.done(QMessageBox::Ok); });
        // Counted before exec, so a second box opened while the first is up would be counted too.
        ++boxes;
        // Runs an event loop of its own. The editor can lose the focus and end its edit in there,
        // before CommitCurrentPage has returned.
        box.exec();
    };

    Select(PageKind::kChannel, 1);
    Tree().setFocus();
    QLineEdit* editor = OpenEditor(Tree());
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->setText("CHAN 1");
    EXPECT_FALSE(m_window->CommitCurrentPage());
    // Lets a late end of the edit run before the boxes are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(m_questions.messages, std::vector<std::string>{LoadString(298)});
    EXPECT_EQ(Attribute(Channel(1), "name"), "CHAN 2");

    Select(PageKind::kChannel, 2);
    Tree().setFocus();
    editor = OpenEditor(Tree());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "GATE");
    EndEdit(editor, Qt::Key_Return);
    EXPECT_EQ(Attribute(Channel(2), "name"), "GATE");
    EXPECT_EQ(Item(PageKind::kChannel, 2)->text(0), "GATE");
    // Still the one box from before: the valid name was taken without a message.
    EXPECT_EQ(boxes, 1);
    // The hook refers to the local counter, while m_questions outlives this function, so it is
    // taken out before the counter goes.
    m_questions.whileMessageOpen = {};
}

// The preset-channel question is the rule's: its message, buttons and icon.
TEST_F(TreeEdit, ThePresetChannelQuestionHasTheRulesButtonsAndIcon) {
    Open();
    Select(PageKind::kChannel, 1);
    // A no is enough here: only the question is looked at, not the delete.
    m_questions.yesNo = {false};
    m_window->DeleteChannel();
    EXPECT_EQ(m_questions.questions, std::vector<std::string>{LoadString(kMsgDeletePresetChannel)});
    // Yes and No with the question icon (0x24), as the rule script returns it.
    EXPECT_EQ(m_questions.confirmStyles, std::vector<int>{0x24});
    // Feeds the recorded style through the decoder, so that rule and box are checked together.
    const SBoxStyle style = DecodeBoxStyle(m_questions.confirmStyles.at(0));
    EXPECT_EQ(style.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(style.icon, QMessageBox::Question);
}

TEST(MessageBoxStyle, TheRulesStylesAsButtonsAndIcons) {
    struct SCase {
        int style;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
    };
    // The low hex digit chooses the buttons and the high one the icon: 0x31 is 1 for OK and Cancel
    // with 0x30 for the warning icon. A high digit of 0 gives no icon.
    const SCase cases[] = {
        {0x24, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
        {0x44, QMessageBox::Yes | QMessageBox::No, QMessageBox::Information},
        {0x31, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning},
        {0x13, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Critical},
        {0x05, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::NoIcon},
        // OK alone could not be declined: a question keeps Yes and No.
        {0x40, QMessageBox::Yes | QMessageBox::No, QMessageBox::Information},
        {0, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon},
    };
    for (const SCase& test : cases) {
        // Printed as a decimal number in a failure, so 0x24 appears as 36.
        SCOPED_TRACE(test.style);
        const SBoxStyle style = DecodeBoxStyle(test.style);
        EXPECT_EQ(style.buttons, test.buttons);
        EXPECT_EQ(style.icon, test.icon);
    }
    EXPECT_TRUE(IsYesAnswer(QMessageBox::Yes));
    // OK counts as yes, since a style such as 0x31 offers no Yes button.
    EXPECT_TRUE(IsYesAnswer(QMessageBox::Ok));
    EXPECT_FALSE(IsYesAnswer(QMessageBox::No));
    EXPECT_FALSE(IsYesAnswer(QMessageBox::Cancel));
}

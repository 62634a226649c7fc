// Two windows of one profile: a channel added, deleted, renamed or renumbered through the tree of
// one, and Undo and Redo of those, reach the other's tree and page through the document alone
// (no window knows of the other); the other window keeps its channel under its new number, or
// its neighbour when that channel went. After Undo and Redo the help pane shows the topic of the
// control that had the focus again, and a page made anew in one window takes the focus from none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <memory>

#include "app/docs/ProfileFrameView.h"
#include "app/docs/ProfileUndoStep.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/HelpView.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "app/tree/TreeItemValue.h"
#include "pages/BaseView.h"
#include "pages/ButtonsViewIds.h"
#include "support/IntegrationFixture.h"
#include "support/ProfileWindowFixture.h"

namespace {

class WindowHints : public CProfileWindowFixture {
  protected:
    // Two windows of one document, with an undo stack as the desktop program keeps it.
    void OpenBoth() {
        Open();
        m_other = OpenSecond();
        m_document->SetStepRecorder([this](CProfileDocument::SRecordedStep step) {
            m_undo.push(new CProfileUndoStep(*m_document, std::move(step), {}));
        });
    }
    void TearDown() override {
        m_document->SetStepRecorder({});
        m_undo.clear();
        m_other.reset();
        CProfileWindowFixture::TearDown();
    }
    std::vector<std::string> OtherTexts() {
        std::vector<std::string> texts;
        QTreeWidgetItem* node = m_other->Tree().ChannelsNode();
        for (int i = 0; i < node->childCount(); ++i) {
            texts.push_back(node->child(i)->text(0).toStdString());
        }
        return texts;
    }
    void SelectInOther(int kind, int index = 0) {
        ASSERT_TRUE(m_other->Tree().SelectValue(MakeItemValue(kind, index)));
        ASSERT_EQ(m_other->PageKind(), kind);
    }
    // The other window's selection and page, and the text of its selected item.
    void ExpectOtherOn(int kind, int index, const std::string& text) {
        EXPECT_EQ(m_other->Tree().CurrentValue(), MakeItemValue(kind, index));
        EXPECT_EQ(m_other->PageKind(), kind);
        EXPECT_EQ(m_other->PageIndex(), index);
        ASSERT_NE(m_other->Tree().currentItem(), nullptr);
        EXPECT_EQ(m_other->Tree().currentItem()->text(0).toStdString(), text);
    }
    void Delete(int index) {
        Select(PageKind::kChannel, index);
        m_questions.yesNo = {true, true};
        m_window->DeleteChannel();
        m_questions.yesNo.clear();
    }

    std::unique_ptr<CProfileWindow> m_other;
    QUndoStack m_undo;
};

}  // namespace

TEST_F(WindowHints, TheOtherWindowFollowsAddsDeletesRenamesAndTheirUndo) {
    OpenBoth();
    // An added channel.
    Select(PageKind::kChannels);
    SelectInOther(PageKind::kChannel, 3);
    m_window->AddChannel();
    EXPECT_EQ(OtherTexts(), ChannelTexts());
    ASSERT_EQ(OtherTexts().size(), 6u);
    ExpectOtherOn(PageKind::kChannel, 3, "CHAN 4");

    // A channel before the one shown there goes: the same channel, one number lower.
    m_pages.hints.clear();
    Delete(1);
    EXPECT_EQ(OtherTexts(), ChannelTexts());
    ASSERT_EQ(OtherTexts().size(), 5u);
    ExpectOtherOn(PageKind::kChannel, 2, "CHAN 4");
    EXPECT_EQ(m_pages.created.back().index, 2) << "its page shows the channel's new number";

    // Undo gives the channel back in both windows and the other keeps its channel; Redo again.
    m_undo.undo();
    EXPECT_EQ(OtherTexts(), ChannelTexts());
    EXPECT_EQ(OtherTexts().size(), 6u);
    ExpectOtherOn(PageKind::kChannel, 3, "CHAN 4");
    m_undo.redo();
    EXPECT_EQ(OtherTexts().size(), 5u);
    ExpectOtherOn(PageKind::kChannel, 2, "CHAN 4");

    // The channel shown there goes: its neighbour takes the place; the last one: the one before.
    Delete(2);
    ExpectOtherOn(PageKind::kChannel, 2, "CHAN 5");
    SelectInOther(PageKind::kChannel, 3);
    Delete(3);
    ASSERT_EQ(OtherTexts().size(), 3u);
    ExpectOtherOn(PageKind::kChannel, 2, "CHAN 5");

    // A rename: the other tree shows the name, and its page hears the hint.
    SelectInOther(PageKind::kChannels);
    m_pages.hints.clear();
    Select(PageKind::kChannel, 0);
    m_window->RenameChannel();
    auto* editor = Tree().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("DOCK"));
    ASSERT_TRUE(m_window->CommitCurrentPage());
    EXPECT_EQ(OtherTexts().front(), "DOCK");
    EXPECT_NE(std::find(m_pages.hints.begin(), m_pages.hints.end(), ChannelRenamedHint(0)),
              m_pages.hints.end());
    m_undo.undo();
    EXPECT_EQ(OtherTexts().front(), "CHAN 1");
    ExpectOtherOn(PageKind::kChannels, 0, "Channels");
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

TEST_F(WindowHints, TheOtherWindowsPagesHearADeletionInTheirOnUpdate) {
    OpenBoth();
    SelectInOther(PageKind::kChannels);
    m_pages.hints.clear();
    Delete(1);
    // The overview is not made anew: it hears the deletion.
    EXPECT_EQ(m_other->PageKind(), PageKind::kChannels);
    EXPECT_EQ(m_pages.hints, std::vector<uint32_t>{ChannelDeletedHint(1)});
    EXPECT_EQ(OtherTexts(), ChannelTexts());
}

TEST_F(WindowHints, APageMadeAnewInTheOtherWindowLeavesTheFocusWhereItIs) {
    OpenBoth();
    // Both windows in one top-level window, as in the main window's area.
    QWidget top;
    auto* layout = new QHBoxLayout(&top);
    layout->addWidget(m_window.get());
    layout->addWidget(m_other.get());
    top.show();
    top.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
    SelectInOther(PageKind::kChannel, 3);
    Select(PageKind::kChannel, 1);
    Tree().setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &Tree());
    m_questions.yesNo = {true, true};
    m_window->DeleteChannel();
    ExpectOtherOn(PageKind::kChannel, 2, "CHAN 4");
    EXPECT_EQ(QApplication::focusWidget(), &Tree());
    layout->removeWidget(m_window.get());
    layout->removeWidget(m_other.get());
    m_window->setParent(nullptr);
    m_other->setParent(nullptr);
}

namespace {

class WindowHintPages : public CIntegrationFixture {
  protected:
    void OpenOther() {
        m_other = std::make_unique<CProfileFrameView>(Document(), App().Installation(), m_questions,
                                                      nullptr);
        m_other->resize(900, 650);
    }
    void SelectInOther(int kind) {
        ASSERT_TRUE(m_other->Window().Tree().SelectValue(MakeItemValue(kind)));
    }
    CBaseView* OtherPage() { return qobject_cast<CBaseView*>(m_other->Window().CurrentPage()); }
    void DeleteChannel(int index) {
        Select(PageKind::kChannel, index);
        m_questions.yesNo = {true, true};
        View().DeleteChannel();
        ProcessEvents();
        m_questions.yesNo.clear();
    }
    ~WindowHintPages() override {
        m_other.reset();
        ProcessEvents();
    }
    std::unique_ptr<CProfileFrameView> m_other;
};

std::vector<std::string> Entries(QComboBox* list) {
    std::vector<std::string> texts;
    for (int i = 0; list != nullptr && i < list->count(); ++i) {
        texts.push_back(list->itemText(i).toStdString());
    }
    return texts;
}

}  // namespace

TEST_F(WindowHintPages, TheOverviewAndThePresetListsOfTheOtherWindowFollowTheTree) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    OpenOther();

    SelectInOther(PageKind::kChannels);
    auto* table = OtherPage() == nullptr ? nullptr : OtherPage()->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    const int rows = table->model()->rowCount();
    DeleteChannel(1);
    EXPECT_EQ(table->model()->rowCount(), rows - 1);
    Select(PageKind::kChannels);
    View().AddChannel();
    ProcessEvents();
    EXPECT_EQ(table->model()->rowCount(), rows);

    SelectInOther(PageKind::kButtons);
    auto* preset = qobject_cast<QComboBox*>(OtherPage()->Control(ButtonsIds::kPreset1));
    ASSERT_NE(preset, nullptr);
    const std::vector<std::string> before = Entries(preset);
    ASSERT_FALSE(before.empty());
    DeleteChannel(2);
    const std::vector<std::string> after = Entries(preset);
    EXPECT_EQ(after.size() + 1, before.size());
    ASSERT_TRUE(Run(kCmdUndo));
    ProcessEvents();
    auto* again = qobject_cast<QComboBox*>(OtherPage()->Control(ButtonsIds::kPreset1));
    EXPECT_EQ(Entries(again), before);
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

TEST_F(WindowHintPages, UndoAndRedoShowTheHelpOfTheFocusedControlAgain) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Activate();
    Select(PageKind::kGeneralSettings);
    auto* timer = PageControl<QComboBox>("timeoutTimerCombo");
    ASSERT_NE(timer, nullptr);
    timer->setFocus();
    CHelpView& help = Window().HelpView();
    const QUrl topic = help.Address();
    ASSERT_NE(topic, CHelpView::BlankAddress());
    timer->setCurrentIndex((timer->currentIndex() + 1) % timer->count());

    for (const int command : {kCmdUndo, kCmdRedo}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(Run(command));
        ProcessEvents();
        EXPECT_EQ(help.Address(), topic);
        EXPECT_FALSE(help.toPlainText().isEmpty());
        auto* shown = PageControl<QComboBox>("timeoutTimerCombo");
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->hasFocus()) << "the focus is back on the list";
    }
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

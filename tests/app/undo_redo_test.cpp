// Edit > Undo and Redo in the desktop program: every kind of accepted change (a list, a check
// box, a committed text, the tree's add, delete and rename, a read into the open profile) is
// one step, named after the setting or the command, that Undo takes back byte for byte and Redo
// gives again (the back-light list's two attributes too); what is refused or declined
// leaves no step; the modified mark follows the last save; an undo that takes away the channel
// shown selects the Channels node; a sequence across three pages goes back and forth whole;
// Ctrl+Z in a text box takes back its typing first, then the profile's last step.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <functional>

#include "app/AppStringIds.h"
#include "app/docs/ProfileFrameView.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MenuSet.h"
#include "app/tree/TreeItemValue.h"
#include "app/tree/VelmCPSTreeView.h"
#include "codeplug/VirtualCP.h"
#include "common/RecordingSink.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "pages/ChannelListIds.h"
#include "pages/ScanView.h"
#include "startup/Installation.h"
#include "support/IntegrationFixture.h"

namespace {

class UndoRedo : public CIntegrationFixture {
  protected:
    std::string Text() { return Document().Profile().CurrentText(); }
    int Steps() { return Document().UndoStack().count(); }
    std::string MenuText(int command) { return Command(command).text().toStdString(); }

    // A list on the general settings page moves one entry on.
    void NextTimeout() {
        Select(PageKind::kGeneralSettings);
        auto* timer = PageControl<QComboBox>("timeoutTimerCombo");
        ASSERT_NE(timer, nullptr);
        timer->setCurrentIndex((timer->currentIndex() + 1) % timer->count());
    }
    // The back-light list writes two attributes: on, then the timeout.
    void SetBackLight(int position) {
        Select(PageKind::kGeneralSettings);
        auto* list = PageControl<QComboBox>("backLightCombo");
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->currentIndex(), position);
        list->setCurrentIndex(position);
    }
    void ToggleRogerBeep() {
        Select(PageKind::kAudioSettings);
        auto* check = PageControl<QCheckBox>("rogerBeepCheck");
        ASSERT_NE(check, nullptr);
        check->click();
    }
    // Types into a text field of the general settings page and commits it; the commit's result.
    bool TypeAndCommit(const char* field, const char* text) {
        Select(PageKind::kGeneralSettings);
        auto* edit = PageControl<QLineEdit>(field);
        if (edit == nullptr) {
            ADD_FAILURE() << field;
            return false;
        }
        edit->selectAll();
        QTest::keyClicks(edit, text);
        return Frame().CommitActivePage();
    }
    void RenameChannel(int index, const char* name) {
        Select(PageKind::kChannel, index);
        View().RenameChannel();
        auto* editor = Window().Tree().viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromLatin1(name));
        ASSERT_TRUE(Window().CommitCurrentPage());
    }
    void DeleteChannel(int index, bool answer) {
        Select(PageKind::kChannel, index);
        m_questions.yesNo = {answer};
        View().DeleteChannel();
        m_questions.yesNo.clear();
    }
    // A record of another model's template read into the open profile.
    void ReadRecord() {
        CRecordingSink sink;
        std::unique_ptr<CProfileDocument> source = Frame().Installation().NewDocument(sink);
        ASSERT_TRUE(source->NewFromTemplate(TemplatePath("WTR41622")));
        VirtualCP record;
        RadioInfo radio;
        radio.codeplugVersion = 3;
        ASSERT_TRUE(source->GetVirtualCPData(record, radio));
        ASSERT_TRUE(Document().Profile().ReadRecordIntoProfile(record));
        Frame().ActiveProfileReloaded();
    }
    void Undo() {
        ASSERT_TRUE(Run(kCmdUndo));
        ProcessEvents();
    }
    void Redo() {
        ASSERT_TRUE(Run(kCmdRedo));
        ProcessEvents();
    }
};

std::string UndoText(const std::string& step) {
    return FormatMessage(kStrUndoStep, {step});
}

std::string RedoText(const std::string& step) {
    return FormatMessage(kStrRedoStep, {step});
}

}  // namespace

TEST_F(UndoRedo, EveryKindOfEditIsOneStepOrNone) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    struct SCase {
        const char* name;
        std::function<void()> edit;
        std::string step;  // empty: the edit leaves no step
    };
    const std::vector<SCase> cases = {
        // Page values are named after their label, without its unit.
        {"a list", [this] { NextTimeout(); }, "Transmit Timeout Timer"},
        {"a list that writes two settings",
         [this] {
             const auto holds = [this](const char* attributes) {
                 return Text().find(attributes) != std::string::npos;
             };
             ASSERT_TRUE(holds("backlight_enabled=\"1\""));
             ASSERT_TRUE(holds("backlight_timeout=\"5\""));
             SetBackLight(0);
             EXPECT_TRUE(holds("backlight_enabled=\"0\""));
             EXPECT_TRUE(holds("backlight_timeout=\"0\""));
         },
         "Back Light"},
        {"a check box", [this] { ToggleRogerBeep(); }, "Roger Beep Tone"},
        {"a committed text", [this] { EXPECT_TRUE(TypeAndCommit("stationIdEdit", "WQ123")); },
         "Repeater Station ID"},
        {"a refused write",
         [this] {
             EXPECT_FALSE(TypeAndCommit("hangtimeEdit", "51"));
             EXPECT_EQ(m_questions.messages.size(), 1u);
             // Corrected, so that the page may be left again.
             auto* edit = PageControl<QLineEdit>("hangtimeEdit");
             edit->setText(
                 QString::fromStdString(Attribute(Document(), "setting", "rep_hangtime")));
             EXPECT_TRUE(Frame().CommitActivePage());
         },
         ""},
        {"a declined confirmation", [this] { DeleteChannel(1, false); }, ""},
        {"a tree add",
         [this] {
             Select(PageKind::kChannels);
             View().AddChannel();
         },
         FormatMessage(kStrStepAddChannel, {"6"})},
        {"a tree delete", [this] { DeleteChannel(2, true); },
         FormatMessage(kStrStepDeleteChannel, {"3"})},
        {"a tree rename", [this] { RenameChannel(0, "GATE"); },
         FormatMessage(kStrStepRenameChannel, {"1"})},
        {"a scan list move",
         [this] {
             Select(PageKind::kScanList);
             auto* page = dynamic_cast<CScanView*>(Page());
             ASSERT_NE(page, nullptr);
             page->SelectMembers({1, 2});
             EXPECT_TRUE(page->Remove());
         },
         LoadString(kMsgStepRemoveFromScanList)},
        {"a read into the open profile", [this] { ReadRecord(); }, LoadString(kMsgReadTitle)},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        m_questions.messages.clear();
        const std::string before = Text();
        const bool modified = Document().IsModified();
        const int steps = Steps();
        test.edit();
        ProcessEvents();
        const std::string edited = Text();
        if (test.step.empty()) {
            EXPECT_EQ(edited, before);
            EXPECT_EQ(Steps(), steps);
            EXPECT_EQ(Document().IsModified(), modified);
            continue;
        }
        ASSERT_NE(edited, before);
        EXPECT_EQ(Steps(), steps + 1);
        EXPECT_TRUE(Document().IsModified());
        EXPECT_EQ(MenuText(kCmdUndo), UndoText(test.step));

        Undo();
        EXPECT_EQ(Text(), before) << "byte for byte";
        EXPECT_EQ(Document().IsModified(), modified);
        EXPECT_EQ(MenuText(kCmdRedo), RedoText(test.step));
        Redo();
        EXPECT_EQ(Text(), edited);
        EXPECT_TRUE(Document().IsModified());
        EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
    }
}

TEST_F(UndoRedo, ASequenceAcrossThreePagesGoesBackAndForthWhole) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    // The commands sit on top of the Edit menu, with their keys.
    const QList<QAction*> edit = Frame().DocumentMenu().EditMenu()->actions();
    ASSERT_GE(edit.size(), 2);
    EXPECT_EQ(edit[0], &Command(kCmdUndo));
    EXPECT_EQ(edit[1], &Command(kCmdRedo));
    EXPECT_EQ(Command(kCmdUndo).shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(Command(kCmdRedo).shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                   QKeySequence(QStringLiteral("Ctrl+Y"))}));
    EXPECT_FALSE(IsEnabled(kCmdUndo));
    EXPECT_EQ(MenuText(kCmdUndo), LoadString(kStrUndo));

    std::vector<std::string> texts = {Text()};
    NextTimeout();
    texts.push_back(Text());
    ToggleRogerBeep();
    texts.push_back(Text());
    RenameChannel(0, "GATE");
    texts.push_back(Text());
    DeleteChannel(2, true);
    texts.push_back(Text());
    ASSERT_EQ(Steps(), 4);

    for (size_t i = texts.size() - 1; i > 0; --i) {
        SCOPED_TRACE(i);
        Undo();
        EXPECT_EQ(Text(), texts[i - 1]);
    }
    EXPECT_FALSE(IsEnabled(kCmdUndo));
    EXPECT_FALSE(Document().IsModified()) << "back at the state of the file";
    EXPECT_FALSE(Frame().ActiveWindow()->windowTitle().endsWith(QStringLiteral(" *")));
    // The tree and the page read the profile again.
    EXPECT_EQ(Window().Tree().ChannelsNode()->child(0)->text(0), "CHAN 1");
    EXPECT_EQ(Window().Tree().ChannelsNode()->childCount(), 5);
    for (size_t i = 1; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        Redo();
        EXPECT_EQ(Text(), texts[i]);
    }
    EXPECT_FALSE(IsEnabled(kCmdRedo));
    EXPECT_TRUE(Frame().ActiveWindow()->windowTitle().endsWith(QStringLiteral(" *")));
    EXPECT_EQ(Window().Tree().ChannelsNode()->child(0)->text(0), "GATE");
    EXPECT_EQ(Window().Tree().ChannelsNode()->childCount(), 4);

    // A page made after an undo edits the profile now open.
    Undo();
    Undo();
    Undo();
    ASSERT_EQ(Text(), texts[1]);
    Select(PageKind::kAudioSettings);
    ToggleRogerBeep();
    EXPECT_EQ(Steps(), 2) << "a new step drops the ones that could be redone";
    Undo();
    EXPECT_EQ(Text(), texts[1]);
}

TEST_F(UndoRedo, TheModifiedMarkFollowsTheLastSave) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    NextTimeout();
    const std::string saved = Text();
    ASSERT_TRUE(Run(kCmdFileSave));
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(Text(), saved) << "Save leaves the open profile as it was";
    Undo();
    EXPECT_TRUE(Document().IsModified());
    EXPECT_TRUE(Frame().ActiveWindow()->windowTitle().endsWith(QStringLiteral(" *")));
    Redo();
    EXPECT_FALSE(Document().IsModified()) << "back at the saved state";
    EXPECT_FALSE(Frame().ActiveWindow()->windowTitle().endsWith(QStringLiteral(" *")));
}

TEST_F(UndoRedo, UndoingTheShownChannelsAddSelectsTheChannelsNode) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Select(PageKind::kChannels);
    View().AddChannel();
    ProcessEvents();
    ASSERT_EQ(Window().PageKind(), PageKind::kChannel);
    ASSERT_EQ(Window().PageIndex(), 5);
    Undo();
    EXPECT_EQ(Window().Tree().ChannelsNode()->childCount(), 5);
    EXPECT_EQ(Window().Tree().currentItem(), Window().Tree().ChannelsNode());
    EXPECT_EQ(Window().PageKind(), PageKind::kChannels);
    Redo();
    EXPECT_EQ(Window().Tree().ChannelsNode()->childCount(), 6);
}

TEST_F(UndoRedo, CtrlZInATextBoxTakesBackItsTypingThenTheProfilesLastStep) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Activate();
    const std::string opened = Text();
    NextTimeout();
    const std::string changed = Text();
    ASSERT_NE(changed, opened);
    auto* powerUp = PageControl<QLineEdit>("powerUpTextEdit");
    ASSERT_NE(powerUp, nullptr);
    powerUp->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), powerUp);
    const QString shown = powerUp->text();

    // What was typed and not yet taken goes first, in the box alone.
    QTest::keyClicks(powerUp, "AB");
    QTest::keyClick(powerUp, Qt::Key_Z, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_EQ(powerUp->text(), shown);
    EXPECT_TRUE(Text() == changed);

    // With nothing typed to take back, the key reaches Edit > Undo, from the box as from anywhere.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_TRUE(Text() == opened);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

// The buttons page in the profile window: the preset channels follow a channel the tree deletes
// (renumbered when a channel before theirs goes, moved to an enabled channel after the question
// when their own goes) in the same step as the deletion, so that one Undo gives them back; the
// help pane shows the topic of the focused list; Button Reset is one step of Edit > Undo.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "app/docs/ProfileFrameView.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/HelpView.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "model/DataItem.h"
#include "pages/BaseView.h"
#include "pages/ButtonsViewIds.h"
#include "pages/ValueWriter.h"
#include "support/IntegrationFixture.h"

namespace {

class ButtonsPageWindow : public CIntegrationFixture {
  protected:
    QComboBox* List(int id) { return qobject_cast<QComboBox*>(Page()->Control(id)); }
    std::string Shown(int id) { return List(id)->currentText().toStdString(); }
    std::string Preset(int preset) {
        return CValueWriter::StoredText(
                   Document().Profile().RootItem().Child("setting").Child(preset).GetAttributeValue(
                       "channel"))
            .toStdString();
    }
    void DeleteChannel(int index, std::deque<bool> answers) {
        Select(PageKind::kChannel, index);
        m_questions.yesNo = std::move(answers);
        View().DeleteChannel();
        ProcessEvents();
        EXPECT_TRUE(m_questions.yesNo.empty()) << "a question was not asked";
        m_questions.yesNo.clear();
    }
    void Undo() {
        ASSERT_TRUE(Run(kCmdUndo));
        ProcessEvents();
    }
};

}  // namespace

TEST_F(ButtonsPageWindow, PresetsFollowADeletedChannelAndOneUndoGivesThemBack) {
    using namespace ButtonsIds;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Select(PageKind::kButtons);
    ASSERT_NE(Page(), nullptr);
    List(kPreset2)->setCurrentIndex(List(kPreset2)->findText("CHAN 4"));
    ASSERT_EQ(Preset(1), "3");

    // A channel before preset 2's goes: preset 2 keeps its channel under its new number.
    DeleteChannel(1, {});
    EXPECT_TRUE(m_questions.questions.empty());
    EXPECT_EQ(Preset(0), "0");
    EXPECT_EQ(Preset(1), "2");
    Select(PageKind::kButtons);
    EXPECT_EQ(Shown(kPreset1), "CHAN 1");
    EXPECT_EQ(Shown(kPreset2), "CHAN 4");

    // Preset 1's own channel goes after the question: it moves to the first enabled channel.
    DeleteChannel(0, {true});
    EXPECT_EQ(m_questions.questions, std::vector<std::string>{LoadString(kMsgDeletePresetChannel)});
    EXPECT_EQ(Preset(0), "0");
    EXPECT_EQ(Preset(1), "1");
    Select(PageKind::kButtons);
    EXPECT_EQ(Shown(kPreset1), "CHAN 3");
    EXPECT_EQ(Shown(kPreset2), "CHAN 4");

    // No to the question: nothing changes.
    const std::string kept = Document().Profile().CurrentText();
    m_questions.questions.clear();
    DeleteChannel(0, {false});
    EXPECT_EQ(m_questions.questions.size(), 1u);
    EXPECT_EQ(Document().Profile().CurrentText(), kept);

    // Each Undo takes a deletion back with the presets it moved.
    Undo();
    EXPECT_EQ(Preset(0), "0");
    EXPECT_EQ(Preset(1), "2");
    Select(PageKind::kButtons);
    EXPECT_EQ(Shown(kPreset1), "CHAN 1");
    EXPECT_EQ(Shown(kPreset2), "CHAN 4");
    Undo();
    EXPECT_EQ(Preset(1), "3");
    Select(PageKind::kButtons);
    EXPECT_EQ(Shown(kPreset2), "CHAN 4");
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

TEST_F(ButtonsPageWindow, ButtonResetIsOneStepAndTheHelpPaneFollowsTheFocus) {
    using namespace ButtonsIds;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WTR41622"));
    Activate();
    Select(PageKind::kButtons);
    List(kButtonA)->setCurrentIndex(List(kButtonA)->findText("Tx Power Selection"));
    List(kCallTone)->setCurrentIndex(2);
    const std::string edited = Document().Profile().CurrentText();
    m_questions.yesNo = {true};
    qobject_cast<QPushButton*>(Page()->Control(kButtonReset))->click();
    ProcessEvents();
    EXPECT_EQ(Attribute(Document(), "setting", "upper_right_but"), "3");
    EXPECT_EQ(Attribute(Document(), "setting", "callTone"), "0");
    EXPECT_EQ(Command(kCmdUndo).text().toStdString().find("Button Reset") != std::string::npos,
              true)
        << Command(kCmdUndo).text().toStdString();
    Undo();
    EXPECT_EQ(Document().Profile().CurrentText(), edited);

    Select(PageKind::kButtons);
    Page()->Control(kButtonB)->setFocus();
    EXPECT_EQ(Window().HelpView().Address().fileName(), "buttons_button_b.html");
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

// The buttons page's controls walked as a person would, on a display and a non-display model:
// every control changed on the page is one accepted step; the profile is saved, opened again,
// written to the simulated radio of its model and read back, and every value the page set comes
// back each time.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <functional>
#include <map>

#include "app/device/DeviceController.h"
#include "app/device/TransferProgressDialog.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "model/DataItem.h"
#include "pages/BaseView.h"
#include "pages/ButtonsViewIds.h"
#include "pages/ValueWriter.h"
#include "settings/SettingsStore.h"
#include "startup/Installation.h"
#include "support/IntegrationFixture.h"

namespace {

using namespace ButtonsIds;

// Drives the controls of the buttons page through a table of edits and follows the resulting
// values through the file and the simulated radio. Each edit names the stored attributes it must
// produce; these gather in one map, which is compared with the document after every edit, after
// reopening and after the read from the radio. The stages build on each other: the file saved is
// the one reopened, and what was reopened is what gets written. The helpers act on the current
// page and document, so the right window must be active when they are called.
class ButtonsPageWalk : public CIntegrationFixture,
                        public ::testing::WithParamInterface<const char*> {
  protected:
    QComboBox* List(int id) { return qobject_cast<QComboBox*>(Page()->Control(id)); }
    // Picks by visible text, so the test doesn't depend on list positions. A failed assertion
    // leaves only this helper, not the test; the missing undo step then shows up in the caller.
    // The text must differ from the current choice, as selecting the same index again changes
    // nothing.
    void ChooseText(int id, const char* text) {
        const int position = List(id)->findText(QString::fromLatin1(text));
        ASSERT_GE(position, 0) << id << " offers no " << text;
        List(id)->setCurrentIndex(position);
    }
    // What the page set: "attribute" of `setting`, or "preset0", "preset1".
    std::map<std::string, std::string> Values(const std::vector<std::string>& names) {
        std::map<std::string, std::string> values;
        const CDataItem setting = Document().Profile().RootItem().Child("setting");
        for (const std::string& name : names) {
            // The last character is the index of the child that holds the channel: "preset1" reads
            // "channel" of child 1, which is the control kPreset2. This works for single digits
            // only.
            const bool preset = name.starts_with("preset");
            const QVariant value =
                preset ? setting.Child(name.back() - '0').GetAttributeValue("channel")
                       : setting.GetAttributeValue(name);
            values[name] = CValueWriter::StoredText(value).toStdString();
        }
        return values;
    }
};

}  // namespace

TEST_P(ButtonsPageWalk, EveryControlReachesTheFileAndTheRadio) {
    const std::string model = GetParam();
    ASSERT_TRUE(StartOnSimulatedRadio(model));
    CTransferProgressDialog& progress = Frame().Device().ProgressDialog();
    // The radio holds no copy of the template: the comparison before the write would ask.
    Frame().Installation().Settings().SetCompareBeforeWrite(false);
    ASSERT_TRUE(OpenCopy(model, "walked.mrs"));
    // Copied now, because the document is closed before the path is needed again.
    const std::string path = Document().PathName();
    Select(PageKind::kButtons);
    ASSERT_NE(Page(), nullptr);
    const bool keypadLock = Page()->IsControlShown(kKeypadLock);
    // The third character tells the two models apart: D in WVD51922, R in WTR41622.
    EXPECT_EQ(keypadLock, model[2] == 'D') << "only the display models here have a keypad lock";

    // Each edit, in an order the one-feature-one-button rule accepts.
    struct SEdit {
        const char* name;
        std::function<void()> edit;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // A button is given Scramble, Call Tone or Preset 1 before the list belonging to that function
    // is changed; keep this when adding edits. Stored channels count from zero, so "CHAN 5" is
    // expected as 4 and "CHAN 3" as 2.
    std::vector<SEdit> edits = {
        {"preset 2", [this] { ChooseText(kPreset2, "CHAN 5"); }, {{"preset1", "4"}}},
        {"side 1", [this] { ChooseText(kSideButton1, "Scramble"); }, {{"side1_but", "12"}}},
        {"scramble button",
         [this] { ChooseText(kScramble, "ON/OFF"); },
         {{"disableSelectableScramble", "1"}}},
        {"side 2", [this] { ChooseText(kSideButton2, "Monitor"); }, {{"side2_but", "7"}}},
        {"button A",
         [this] { ChooseText(kButtonA, "Scan/Nuisance Channel Delete"); },
         {{"upper_right_but", "4"}}},
        {"button B", [this] { ChooseText(kButtonB, "Call Tone"); }, {{"lower_left_but", "3"}}},
        {"call tone", [this] { ChooseText(kCallTone, "Call Tone 2"); }, {{"callTone", "2"}}},
        {"button C", [this] { ChooseText(kButtonC, "Preset 1"); }, {{"lower_right_but", "9"}}},
        {"preset 1", [this] { ChooseText(kPreset1, "CHAN 3"); }, {{"preset0", "2"}}},
    };
    // A click toggles the box, so expecting 1 relies on the template having the lock off.
    if (keypadLock) {
        edits.push_back(
            {"keypad lock",
             [this] { qobject_cast<QCheckBox*>(Page()->Control(kKeypadLock))->click(); },
             {{"keypadLock", "1"}}});
    }
    std::vector<std::string> names;
    std::map<std::string, std::string> expected;
    for (const SEdit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const int steps = Document().UndoStack().count();
        edit.edit();
        ProcessEvents();
        EXPECT_EQ(Document().UndoStack().count(), steps + 1);
        // Earlier expectations stay in the map: after "side 1" both preset1 = 4 and side1_but = 12
        // are checked, so an edit that disturbs a previous one fails at its own step.
        for (const auto& [name, value] : edit.expected) {
            names.push_back(name);
            expected[name] = value;
        }
        EXPECT_EQ(Values(names), expected);
        // Calling front() on the list is fine here, since the streamed part is evaluated only when
        // the assertion fails, and then there is a message.
        ASSERT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
    }
    EXPECT_TRUE(Document().IsModified());

    // Saved and opened again.
    ASSERT_TRUE(Run(kCmdFileSave));
    // Closed first, so that the values checked next come from the file and not from the document
    // just edited.
    Frame().FileClose();
    ProcessEvents();
    ASSERT_TRUE(Frame().OpenPath(path));
    EXPECT_EQ(Values(names), expected) << "after reopening";

    // Written to the radio and read back into a window of its own.
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(kCmdWrite); }));
    ASSERT_TRUE(Run(kCmdWrite));
    EXPECT_EQ(progress.TextLine()->text().toStdString(), "Write Successfully!");
    // Remembered so that the wait after the read can tell when the new window is active; checking
    // sooner could compare the window that was written and pass without proving anything.
    CProfileSubWindow* written = Frame().ActiveWindow();
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(kCmdRead); }));
    // Queued beforehand, because the question comes up while the read command is running.
    m_questions.yesNoCancel.push_back(IUserQuestions::Answer::Yes);
    ASSERT_TRUE(Run(kCmdRead));
    ASSERT_TRUE(WaitUntil([&] { return Frame().ActiveWindow() != written; }));
    EXPECT_EQ(Values(names), expected) << "read back from the radio";
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

// The model becomes the end of the test's name, which may hold only letters, digits and
// underscores; a new model must fit that and the check of its third character above.
INSTANTIATE_TEST_SUITE_P(Models, ButtonsPageWalk, ::testing::Values("WVD51922", "WTR41622"),
                         [](const auto& param) { return std::string(param.param); });

// The channel page in the profile window: a change is one step that Edit > Undo takes back
// byte for byte; the name typed on the page is the tree's name; disabling a channel redraws its
// tree icon; a new channel's page has its name selected; a changed frequency entry reaches the
// page through the document.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/AppStringIds.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "app/tree/TreeItemValue.h"
#include "app/tree/VelmCPSTreeView.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "pages/ChannelView.h"
#include "pages/ViewHints.h"
#include "support/IntegrationFixture.h"

namespace {

// The helpers look the page and its controls up on each call instead of keeping pointers, because
// undo, redo and adding a channel can put another page object in the window. Channel numbers
// passed to them count from 0.
class ChannelPage : public CIntegrationFixture {
  protected:
    // The whole profile as text, so comparing two results also catches a change to an attribute
    // the test does not name.
    std::string Text() { return Document().Profile().CurrentText(); }
    // Hides the fixture's method of the same name and narrows its result. It is null when the page
    // shown is not a channel page, which is why the tests assert it before using a control.
    CChannelView* Page() { return qobject_cast<CChannelView*>(CIntegrationFixture::Page()); }
    // Reads the attribute from the document's own tree, not from the widget, so an edit that stays
    // on the page and never reaches the profile fails the test. Numbers and booleans come back as
    // text, such as "3" or "true".
    std::string Stored(int channel, const char* attribute) {
        return Document()
            .Profile()
            .RootItem()
            .Child("channels")
            .Child(channel)
            .GetAttributeValue(attribute)
            .toString()
            .toStdString();
    }
    // Null when the control is not a combo box. The page itself is dereferenced unchecked, so a
    // channel page must be showing.
    QComboBox* List(int id) { return qobject_cast<QComboBox*>(Page()->Control(id)); }
};

}  // namespace

TEST_F(ChannelPage, AChangeIsOneStepThatUndoTakesBackWhole) {
    ASSERT_TRUE(Start());
    for (const char* model : {"WVD51970", "WTR41622"}) {
        SCOPED_TRACE(model);
        // Both models are opened in the same window session, so each copy gets a file name of its
        // own.
        ASSERT_TRUE(OpenCopy(model, std::string(model) + ".mrs"));
        Select(PageKind::kChannel, 1);
        ASSERT_NE(Page(), nullptr);
        // Taken after the page is shown, so anything that selecting the channel might do is not
        // counted as part of the edit.
        const std::string before = Text();
        const int steps = Document().UndoStack().count();
        // The list stands at 1 here, as the check after the undo shows. The new position has to
        // differ, since a combo box set to its current index reports no change.
        List(1016)->setCurrentIndex(3);
        ASSERT_EQ(Stored(1, "rx_freq_ndx"), "3");
        EXPECT_TRUE(Document().IsModified());
        // Exactly one more step: if the edit were split in two, a single undo would leave half of
        // it behind.
        EXPECT_EQ(Document().UndoStack().count(), steps + 1);
        EXPECT_EQ(Command(kCmdUndo).text().toStdString(),
                  FormatMessage(kStrUndoStep, {"Frequency"}));
        const std::string after = Text();

        ASSERT_TRUE(Run(kCmdUndo));
        // Pending events are handled before the page is fetched again, so the checks see the page
        // as it is after the undo.
        ProcessEvents();
        EXPECT_EQ(Text(), before);
        EXPECT_FALSE(Document().IsModified());
        ASSERT_NE(Page(), nullptr);
        EXPECT_EQ(Page()->Channel(), 1) << "the page comes back on its channel";
        EXPECT_EQ(List(1016)->currentIndex(), 1);

        ASSERT_TRUE(Run(kCmdRedo));
        ProcessEvents();
        EXPECT_EQ(Text(), after);
        ASSERT_NE(Page(), nullptr);
        EXPECT_EQ(List(1016)->currentIndex(), 3);
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
    }
}

TEST_F(ChannelPage, TheNameTypedOnThePageIsTheTreesName) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    // Keyboard focus is given only inside an active window, and this test types into a focused
    // field.
    Activate();
    Select(PageKind::kChannel, 2);
    ASSERT_NE(Page(), nullptr);
    auto* name = qobject_cast<QLineEdit*>(Page()->Control(1085));
    name->setFocus();
    // With everything selected, the typed keys replace the old name instead of being added to it.
    name->selectAll();
    QTest::keyClicks(name, "DOCK");
    // The typed name is a pending edit until the page is committed; the result is false when the
    // page refuses it.
    ASSERT_TRUE(Window().CommitCurrentPage());
    EXPECT_EQ(Stored(2, "name"), "DOCK");
    EXPECT_EQ(Item(PageKind::kChannel, 2)->text(0), QStringLiteral("DOCK"));
    // The label counts channels from 1, so index 2 is shown as 3.
    EXPECT_EQ(qobject_cast<QLabel*>(Page()->Control(1058))->text(), QStringLiteral("DOCK (3)"));
    // The step text is built in two layers: the inner message puts the channel number 3 into the
    // rename text, and the outer one puts that into the undo text.
    EXPECT_EQ(Command(kCmdUndo).text().toStdString(),
              FormatMessage(kStrUndoStep, {FormatMessage(kStrStepRenameChannel, {"3"})}));

    // The tree's rename reaches the page.
    Window().ApplyUpdateHint(ChannelRenamedHint(2));
    EXPECT_EQ(name->text(), QStringLiteral("DOCK"));
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

TEST_F(ChannelPage, DisablingAChannelRedrawsItsTreeIcon) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WTR41622"));
    Select(PageKind::kChannel, 3);
    ASSERT_NE(Page(), nullptr);
    // Fetches the tree item anew and renders its icon to an image, because QIcon has no comparison
    // while two QImage objects compare by their pixels.
    const auto icon = [this] {
        return Item(PageKind::kChannel, 3)->icon(0).pixmap(QSize(16, 16)).toImage();
    };
    const QImage enabledImage = icon();
    qobject_cast<QAbstractButton*>(Page()->Control(1032))->click();
    ASSERT_EQ(Stored(3, "disable_channel"), "true");
    EXPECT_NE(icon(), enabledImage);
    // A disabled channel locks its frequency list.
    EXPECT_FALSE(List(1016)->isEnabled());
    // click() does nothing on a disabled button, so this also relies on the disabling control
    // staying usable while the channel is disabled.
    qobject_cast<QAbstractButton*>(Page()->Control(1032))->click();
    EXPECT_EQ(icon(), enabledImage);
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

TEST_F(ChannelPage, ANewChannelsPageHasItsNameSelected) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Activate();
    Select(PageKind::kChannels);
    ASSERT_TRUE(Run(kCmdAdd));
    ProcessEvents();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->Channel(), 5);
    auto* name = qobject_cast<QLineEdit*>(Page()->Control(1085));
    EXPECT_TRUE(name->hasFocus());
    // Two empty strings would also be equal here, so the next check rules out an empty name.
    EXPECT_EQ(name->selectedText(), name->text());
    EXPECT_FALSE(name->text().isEmpty());
}

TEST_F(ChannelPage, AFrequencyEntryChangedElsewhereReachesThePage) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51970"));
    Select(PageKind::kChannel, 0);
    ASSERT_NE(Page(), nullptr);
    CProfileDocument& profile = Document().Profile();
    // Edits the document directly, bypassing the page. The hint names entry 2, and it is through
    // this hint that the open page can learn which list text to renew.
    const auto result = profile.Edit({"Compander", FrequencyChangedHint(2)}, [&profile] {
        CDataItem table = profile.RootItem().Child("frequencies");
        int messageId = 0;
        int style = 0;
        // A result of 0 means the value was accepted, and the comparison turns it into the true
        // that the edit expects from its callback.
        return table.SetFreqAttributeValue(2, 151910000, 0, 3, 2, messageId, style, 6) == 0;
    });
    ASSERT_EQ(result, CProfileDocument::EEditResult::kChanged);
    ASSERT_NE(Page(), nullptr);
    // The entry number counts from 1 and the frequency is shown in MHz with six decimals: index 2
    // and 151910000 Hz give "3 - 151.910000".
    EXPECT_EQ(List(1016)->itemText(2), QStringLiteral("3 - 151.910000"));
    EXPECT_EQ(List(1017)->itemText(2), QStringLiteral("3 - 151.910000"));
    // Renewing an item's text must not move the channel's own selection.
    EXPECT_EQ(List(1016)->currentIndex(), 0);
}

// A real message box takes the focus from the name: the refusal is told once, the old name
// comes back selected, and leaving the page is refused once more with one box.
TEST_F(ChannelPage, ARefusedNameIsToldOnceWithARealBox) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Activate();
    Select(PageKind::kChannel, 2);
    ASSERT_NE(Page(), nullptr);
    int boxes = 0;
    // Runs while the message is being shown. The nested event loop of a real modal box moves the
    // focus, which could make the page check the name a second time; the count would then exceed
    // one.
    m_questions.whileMessageOpen = [&boxes](const std::string& text) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("test"), QString::fromStdString(text),
                        QMessageBox::Ok);
        // Started before exec(), which blocks until the box is closed. The delay lets the box open
        // and take the focus first.
        QTimer::singleShot(50, &box, [&box] { box.done(QMessageBox::Ok); });
        ++boxes;
        box.exec();
    };
    auto* name = qobject_cast<QLineEdit*>(Page()->Control(1085));
    name->setFocus();
    ProcessEvents();
    name->selectAll();
    QTest::keyClicks(name, "CHAN 1");
    Page()->Control(1023)->setFocus();  // the name is left for the scramble list
    ProcessEvents();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(m_questions.messages, std::vector<std::string>{LoadString(298)});
    EXPECT_EQ(Stored(2, "name"), "CHAN 3");
    EXPECT_EQ(name->text(), QStringLiteral("CHAN 3"));
    EXPECT_TRUE(name->hasFocus()) << "the name is selected to be corrected";
    EXPECT_EQ(name->selectedText(), QStringLiteral("CHAN 3"));

    // The restored name is still selected as a whole, so typing replaces it without another
    // selectAll().
    QTest::keyClicks(name, "CHAN 2");
    EXPECT_FALSE(Window().CommitCurrentPage());
    ProcessEvents();
    // The counter runs through the whole test: one box from leaving the field and one from this
    // commit.
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(Stored(2, "name"), "CHAN 3");
    // The hook refers to the local counter, while the fixture's object outlives this function, so
    // it is removed before the counter is gone.
    m_questions.whileMessageOpen = {};
}

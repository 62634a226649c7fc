// The two menus: texts from the string table (no placeholder left), the Language sub-menu
// fitted to the supported languages once per menu, the language commands, the enabling of
// the commands that need a profile, and the clipboard rules of the edit boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

#include <functional>
#include <map>

#include "app/AppIcons.h"
#include "app/AppStringIds.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/shell/ClipboardRules.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MenuSet.h"
#include "common/gui/WidgetApplication.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "support/ShellFixture.h"

namespace {

// Drives the main window through its menus and commands and compares what the actions show and do
// with fixed expectations. Tests on this fixture choose the supported languages before Start()
// where they matter, open profiles with OpenOne() and read the result through Frame(). The
// fixture's m_questions supplies the file names to open and collects the messages shown. Many
// checks first call UpdateCommandStates() or ProcessEvents(), so that enabling, check marks and
// titles are up to date when read. The ClipboardRules tests need no main window and work on edit
// boxes of their own.
class ShellMenus : public CShellFixture {
  protected:
    // Gives object names, not the texts shown, so the result doesn't depend on the string table. A
    // missing sub-menu and an empty one both give an empty list; a caller that must tell them
    // apart checks LanguageMenu() too.
    std::vector<std::string> LanguageItems(const CMenuSet& menu) const {
        std::vector<std::string> names;
        if (menu.LanguageMenu() != nullptr) {
            for (QAction* action : menu.LanguageMenu()->actions()) {
                names.push_back(action->objectName().toStdString());
            }
        }
        return names;
    }
    // The path is queued before FileOpen() runs, because the open question takes its answer from
    // that queue. The name given to the copy is also the one that captions and the window list
    // show later.
    void OpenOne(const std::string& name) {
        m_questions.openFiles.push_back(CopyProfile("WVD51922", name));
        Frame().FileOpen();
    }
};

// Every text a menu shows, sub-menus included.
void VisitTexts(const QMenu& menu, const std::function<void(const QString&)>& visit) {
    visit(menu.title());
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            continue;
        }
        if (action->menu() != nullptr) {
            // A sub-menu's item shows the sub-menu's title, which the recursive call visits first,
            // so its text isn't visited here a second time.
            VisitTexts(*action->menu(), visit);
        } else {
            visit(action->text());
        }
    }
}

}  // namespace

TEST_F(ShellMenus, LanguageSubMenuFollowsTheSupportedLanguages) {
    struct SCase {
        std::vector<std::string> supported;
        bool hasSubMenu;
        std::vector<std::string> items;
    };
    // English alone leaves nothing to choose, so there is no sub-menu, while an empty list still
    // gives one with English. German with Klingon shows an unknown name dropped and English added.
    // The expected items are in alphabetical order.
    for (const SCase& c : std::vector<SCase>{
             {{"English"}, false, {}},
             {{}, true, {"English"}},
             {{"English", "CaFrench", "LaSpanish"}, true, {"CaFrench", "English", "LaSpanish"}},
             {{"German", "Klingon"}, true, {"English", "German"}},
         }) {
        // The number of languages is enough to tell the cases apart in a failure: 1, 0, 3 and 2.
        SCOPED_TRACE(c.supported.size());
        SetSupportedLanguages(c.supported);
        ASSERT_TRUE(Start());
        const CMenuSet& menu = Frame().NoDocumentMenu();
        EXPECT_EQ(menu.LanguageMenu() != nullptr, c.hasSubMenu);
        EXPECT_EQ(LanguageItems(menu), c.items);
        // The Edit menu never ends in a separator.
        EXPECT_FALSE(menu.EditMenu()->actions().back()->isSeparator());
        OpenOne("one.mrs");
        EXPECT_EQ(LanguageItems(Frame().DocumentMenu()), c.items);
        // Ends this round's program, so that the next Start() builds its menus from the next list.
        m_app.reset();
    }
}

TEST_F(ShellMenus, SecondProfileWindowLeavesTheDocumentMenuAsItWas) {
    SetSupportedLanguages({"English", "CaFrench"});
    ASSERT_TRUE(Start());
    OpenOne("one.mrs");
    const auto items = LanguageItems(Frame().DocumentMenu());
    // The count would change if opening a second window fitted the Edit menu again, for example by
    // adding or removing a separator.
    const auto edit = Frame().DocumentMenu().EditMenu()->actions().size();
    OpenOne("two.mrs");
    EXPECT_EQ(Frame().ProfileWindows().size(), 2u);
    EXPECT_EQ(LanguageItems(Frame().DocumentMenu()), items);
    EXPECT_EQ(Frame().DocumentMenu().EditMenu()->actions().size(), edit);
}

TEST_F(ShellMenus, EveryMenuTextComesFromTheStringTable) {
    SetSupportedLanguages({"English", "CaFrench"});
    ASSERT_TRUE(Start());
    OpenOne("one.mrs");
    for (const CMenuSet* menu : {&Frame().NoDocumentMenu(), &Frame().DocumentMenu()}) {
        for (QAction* top : menu->TopItems()) {
            ASSERT_FALSE(top->text().isEmpty());
            if (top->menu() == nullptr) {
                continue;
            }
            VisitTexts(*top->menu(), [](const QString& text) {
                EXPECT_FALSE(text.isEmpty());
                // A star at either end marks a placeholder that no text from the string table has
                // replaced.
                EXPECT_FALSE(text.startsWith(u'*') || text.endsWith(u'*')) << text.toStdString();
            });
        }
    }
    const CMenuSet& documentMenu = Frame().DocumentMenu();
    ASSERT_EQ(documentMenu.TopItems().size(), 7u);
    // Report stands at index 4, after File, Edit, View and Device. Those four come first in both
    // menus, which is why index 3 below is Device in each.
    EXPECT_EQ(documentMenu.TopItems()[4]->text().toStdString(), LoadString(kStrMenuReport));
    // A menu bar shows an item's icon in place of its text: no top-level item has one.
    for (QAction* top : documentMenu.TopItems()) {
        EXPECT_TRUE(top->icon().isNull()) << top->text().toStdString();
    }
    EXPECT_EQ(Frame().NoDocumentMenu().TopItems().size(), 5u);
    EXPECT_EQ(Frame().Actions().Action(kCmdAbout)->text().toStdString(),
              "&About Fell Series MURS CPS...");
    EXPECT_EQ(Frame().Actions().Action(kCmdLangCaFrench)->text().toStdString(), "CaFrench name");
    // The Device menu keeps Read, Write and Reset in both menus, then the write's safety net.
    for (const CMenuSet* menu : {&Frame().NoDocumentMenu(), &Frame().DocumentMenu()}) {
        const QList<QAction*> device = menu->TopItems()[3]->menu()->actions();
        // Index 1, between Read and Reset, is covered by this count alone; the other six places
        // are compared one by one.
        ASSERT_EQ(device.size(), 7);
        EXPECT_EQ(device[0], Frame().Actions().Action(kCmdRead));
        EXPECT_EQ(device[2], Frame().Actions().Action(kCmdReset));
        EXPECT_TRUE(device[3]->isSeparator());
        EXPECT_EQ(device[4], Frame().Actions().Action(kCmdRestorePrevious));
        EXPECT_EQ(device[5], Frame().Actions().Action(kCmdFleet));
        EXPECT_EQ(device[6], Frame().Actions().Action(kCmdWriteOptions));
    }
}

// Alt and a letter reaches an item only when no other item of its menu underlines that letter:
// with two, the key moves between them and runs neither.
void ExpectOneItemPerMnemonic(const QList<QAction*>& items, const std::string& where) {
    // A new map for each call: the same letter may be used again in another menu or sub-menu.
    std::map<int, QString> seen;
    for (QAction* action : items) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        // mnemonic() turns "&File" into Alt+F and gives an empty sequence for a text without a
        // marked letter. key() then drops the Alt, and 0 stands for no letter.
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        const int key = mnemonic.isEmpty() ? 0 : mnemonic[0].key();
        if (key == 0) {
            continue;
        }
        const auto [it, added] = seen.emplace(key, action->text());
        EXPECT_TRUE(added) << where << ": \"" << it->second.toStdString() << "\" and \""
                           << action->text().toStdString() << "\"";
        if (action->menu() != nullptr) {
            // The sub-menu's own text goes along as the place, so a failure names the menu where
            // the two items clash.
            ExpectOneItemPerMnemonic(action->menu()->actions(), action->text().toStdString());
        }
    }
}

TEST_F(ShellMenus, EveryMenuUnderlinesEachLetterOnce) {
    SetSupportedLanguages({"English", "CaFrench"});
    ASSERT_TRUE(Start());
    OpenOne("one.mrs");
    OpenOne("two.mrs");
    // The Edit menu's texts as they are while steps can be undone and redone.
    Frame().ActiveWindow()->Document().UndoStack().push(new QUndoCommand(QStringLiteral("Step")));
    // The stack takes ownership of each pushed command, so the test deletes none.
    Frame().ActiveWindow()->Document().UndoStack().push(new QUndoCommand(QStringLiteral("Step")));
    // Two steps pushed and one undone leave one to undo and one to redo, so both commands are
    // available at the same time.
    Frame().ActiveWindow()->Document().UndoStack().undo();
    Frame().UpdateCommandStates();
    for (const CMenuSet* menu : {&Frame().NoDocumentMenu(), &Frame().DocumentMenu()}) {
        QList<QAction*> top(menu->TopItems().begin(), menu->TopItems().end());
        // The bar is checked as a list like any other, and the recursion goes on from it into the
        // menus.
        ExpectOneItemPerMnemonic(top, "menu bar");
    }
}

TEST_F(ShellMenus, MenuBarFollowsTheOpenProfiles) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().menuBar()->actions().size(), 5);
    OpenOne("one.mrs");
    EXPECT_EQ(Frame().menuBar()->actions().size(), 7);
    EXPECT_TRUE(Frame().Actions().Action(kCmdFileSave)->isEnabled());
    Frame().FileClose();
    // Pending events run before the states are updated and read, so that the closing of the window
    // has taken full effect.
    ProcessEvents();
    Frame().UpdateCommandStates();
    EXPECT_EQ(Frame().menuBar()->actions().size(), 5);
    EXPECT_FALSE(Frame().Actions().Action(kCmdFileSave)->isEnabled());
}

TEST_F(ShellMenus, LanguageCommandTellsOnceThatARestartIsNeeded) {
    SetSupportedLanguages({"English", "CaFrench"});
    ASSERT_TRUE(Start());
    QAction* french = Frame().Actions().Action(kCmdLangCaFrench);
    QAction* english = Frame().Actions().Action(kCmdLangEnglish);
    // Brings the check marks up to date with the language in use before they are read.
    Frame().UpdateCommandStates();
    EXPECT_TRUE(english->isChecked());

    english->trigger();  // the language already chosen
    EXPECT_TRUE(m_questions.messages.empty());

    french->trigger();
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_EQ(m_questions.messages[0], LoadString(kMsgRestartForChange));
    // The choice is written to the user's settings at once, and the check mark moves with it,
    // although the message says a restart is needed.
    EXPECT_EQ(m_settings.User("CurrentLanguage").toString(), "CaFrench");
    EXPECT_TRUE(french->isChecked());
    EXPECT_FALSE(english->isChecked());

    french->trigger();
    // Still one message: French is already the chosen language, so choosing it again says nothing.
    EXPECT_EQ(m_questions.messages.size(), 1u);
}

TEST(ClipboardRules, PasswordBoxesNeverTouchTheClipboard) {
    EnsureWidgetApplication();
    // Puts text on the clipboard, so that a refused paste is due to the box and not to an empty
    // clipboard.
    QApplication::clipboard()->setText(QStringLiteral("1234"));
    struct SCase {
        const char* name;
        int controlId;  // 0: none; -1: none, marked as a password box
        bool readOnly;
        QLineEdit::EchoMode echo;
        bool copy;
        bool cut;
        bool paste;
    };
    constexpr auto kShown = QLineEdit::Normal;
    // The marked box shows its text normally and is refused for its property alone. The last two
    // cases have no mark and are refused for their echo mode, which includes the one that shows
    // the text while it is being edited.
    for (const SCase& c : std::initializer_list<SCase>{
             {"plain edit", 0, false, kShown, true, true, true},
             {"other control", 1010, false, kShown, true, true, true},
             {"read-only edit", 0, true, kShown, true, false, false},
             // A box the form marks, whatever it shows and whatever its id.
             {"marked password box", -1, false, kShown, false, false, false},
             {"password prompt", 1016, false, QLineEdit::Password, false, false, false},
             {"hidden until edited", 0, false, QLineEdit::PasswordEchoOnEdit, false, false, false},
         }) {
        SCOPED_TRACE(c.name);
        QLineEdit edit(QStringLiteral("4321"));
        // A positive number becomes the box's control id, a negative one the password mark, and 0
        // leaves the box without either property.
        if (c.controlId > 0) {
            edit.setProperty("controlId", c.controlId);
        } else if (c.controlId < 0) {
            edit.setProperty("passwordBox", true);
        }
        edit.setReadOnly(c.readOnly);
        edit.setEchoMode(c.echo);
        // Without a selection copy would be refused for every box, and the expected true values
        // could not be met.
        edit.selectAll();
        EXPECT_EQ(CanCopy(&edit), c.copy);
        EXPECT_EQ(CanCut(&edit), c.cut);
        EXPECT_EQ(CanPaste(&edit), c.paste);
        edit.deselect();
        EXPECT_FALSE(CanCopy(&edit));  // nothing selected
    }
    QPlainTextEdit notes(QStringLiteral("two\nlines"));
    // The dealer dialog's contact box shares a control id with a password box of the general
    // settings page; it is no password box.
    notes.setProperty("controlId", 1002);
    notes.selectAll();
    EXPECT_TRUE(CanCopy(&notes));
    CutSelection(&notes);
    EXPECT_TRUE(notes.toPlainText().isEmpty());
    // The line break must arrive as "\n". Inside a text document Qt separates blocks with U+2029,
    // which must not reach the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "two\nlines");
    // Null is a valid argument for these functions: QApplication::focusWidget() gives it when no
    // widget has the focus.
    EXPECT_FALSE(IsEditBox(nullptr));
    EXPECT_FALSE(CanPaste(nullptr));
}

TEST_F(ShellMenus, ProfileWindowLeavesTheCommandKeysToTheCommands) {
    ASSERT_TRUE(Start());
    OpenOne("one.mrs");
    CProfileSubWindow* window = Frame().ActiveWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->systemMenu(), nullptr);
    // Each command's key belongs to that command alone (the window's own Close had Ctrl+W,
    // the Write command's key, which then did nothing at all).
    const QList<QAction*> actions = Frame().findChildren<QAction*>();
    for (int command : Frame().Actions().Commands()) {
        const QKeySequence key = Frame().Actions().Row(command)->shortcut;
        // Commands without a key are left out; an empty sequence would say nothing about a clash.
        if (key.isEmpty()) {
            continue;
        }
        // Looks through all the shortcuts of an action, not just its first, and through every
        // action below the main window, which takes in the profile window's system menu. When two
        // active actions hold one key, Qt reports it as ambiguous and triggers neither.
        const auto holders = std::count_if(actions.begin(), actions.end(), [&key](QAction* a) {
            return a->shortcuts().contains(key);
        });
        EXPECT_EQ(holders, 1) << key.toString().toStdString();
    }
    // The window can still be closed by a key of its own.
    const QList<QAction*> own = window->systemMenu()->actions();
    // Ctrl+F4 must be among the window's own keys, so that giving up Ctrl+W doesn't leave it
    // without one.
    EXPECT_TRUE(std::any_of(own.begin(), own.end(), [](QAction* a) {
        return a->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+F4")));
    }));

    QAction* writeAction = Frame().Actions().Action(kCmdWrite);
    QSignalSpy write(writeAction, &QAction::triggered);
    Frame().activateWindow();
    // Qt matches shortcuts only in the active window, so the key press has to wait until the main
    // window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    writeAction->setEnabled(true);  // as with a radio on the cable; the command checks again
    // The key goes to the widget inside the profile window, where the window's own Close would
    // have caught it.
    QTest::keyClick(window->widget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(write.count(), 1);
    ProcessEvents();
    // The window is still there, so Ctrl+W ran the command and did not close the profile as well.
    EXPECT_EQ(Frame().ProfileWindows().size(), 1u);
}

TEST_F(ShellMenus, WindowsCarryTheProgramsIconsAndTheTitleNamesTheDocumentOnce) {
    ASSERT_TRUE(Start());
    // QIcon has no comparison of its own, so both icons are drawn at 32 by 32 pixels and the
    // images compared. The null check keeps two missing icons from passing as equal.
    const auto sameIcon = [](const QIcon& shown, const char* name) {
        return !shown.isNull() &&
               shown.pixmap(32, 32).toImage() == AppIcon(name).pixmap(32, 32).toImage();
    };
    EXPECT_TRUE(sameIcon(Frame().windowIcon(), "velmcps"));
    for (QAction* action : Frame().ToolBar().actions()) {
        EXPECT_TRUE(action->isSeparator() || !action->icon().isNull())
            << action->text().toStdString();
    }
    OpenOne("one.mrs");
    CProfileSubWindow* window = Frame().ActiveWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(sameIcon(window->windowIcon(), "profile"));

    // Maximised, the window's caption goes into the title in brackets, once.
    ProcessEvents();
    ASSERT_TRUE(window->isMaximized());
    // While a sub-window is maximised Qt itself adds its caption in brackets to the main window's
    // title. If the program named the document there too, it would appear twice.
    EXPECT_EQ(Frame().windowTitle().toStdString(), "Fell Series MURS CPS - [one.mrs]");
    window->Document().Profile().SetModified(true);
    Frame().UpdateCommandStates();
    ProcessEvents();
    // The modified mark is part of the caption, so it stands inside the brackets here; in the
    // tiled state below it ends the title.
    EXPECT_EQ(Frame().windowTitle().toStdString(), "Fell Series MURS CPS - [one.mrs *]");
    window->Document().Profile().SetModified(false);
    // Side by side, the title names the active document, with the caption's modified mark.
    Frame().Area().tileSubWindows();
    ProcessEvents();
    ASSERT_FALSE(window->isMaximized());
    EXPECT_EQ(Frame().windowTitle().toStdString(), "Fell Series MURS CPS - one.mrs");
    window->Document().Profile().SetModified(true);
    Frame().UpdateCommandStates();
    EXPECT_EQ(Frame().windowTitle().toStdString(), "Fell Series MURS CPS - one.mrs *");
    window->Document().Profile().SetModified(false);
    Frame().UpdateCommandStates();
    window->showMaximized();
    ProcessEvents();
    // Maximising again must bring the bracketed form back without the plain name that the tiled
    // state had added.
    EXPECT_EQ(Frame().windowTitle().toStdString(), "Fell Series MURS CPS - [one.mrs]");
}

TEST(ClipboardRules, GuardedPasswordBoxIgnoresItsOwnClipboardKeys) {
    EnsureWidgetApplication();
    QLineEdit box;
    box.setEchoMode(QLineEdit::Password);
    GuardPasswordBox(box);
    box.show();
    // The context menu of a line edit offers Cut, Copy and Paste as well, so it has to be off
    // along with the keys.
    EXPECT_EQ(box.contextMenuPolicy(), Qt::NoContextMenu);
    QApplication::clipboard()->setText(QStringLiteral("1234"));
    // Three ways to paste into a line edit are tried: Ctrl+V, Shift+Insert and the middle button,
    // which on X11 pastes the selection.
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(&box, Qt::MiddleButton);
    EXPECT_EQ(box.text().toStdString(), "");
    // Ordinary typing must still get through: the guard holds back the clipboard keys, not the
    // input.
    QTest::keyClicks(&box, "56");
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    // The text is still "56" and the clipboard still "1234", so Ctrl+X has neither removed nor
    // copied anything.
    EXPECT_EQ(box.text().toStdString(), "56");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1234");
}

TEST_F(ShellMenus, WindowMenuListsTheOpenWindowsAndCtrlF6CyclesThem) {
    ASSERT_TRUE(Start());
    for (const char* name : {"one.mrs", "two.mrs", "three.mrs"}) {
        OpenOne(name);
    }
    ProcessEvents();
    Frame().UpdateCommandStates();
    const auto active = [this] { return Frame().ActiveWindow()->Document().DisplayName(); };
    const auto listed = [this] {
        std::vector<std::string> entries;
        for (QAction* entry : Frame().WindowListActions()) {
            // Each entry is written with its check mark as a prefix, so that a single comparison
            // covers order, numbering, names and the active window.
            entries.push_back((entry->isChecked() ? "x " : "  ") + entry->text().toStdString());
        }
        return entries;
    };
    using Entries = std::vector<std::string>;
    // The window opened last is the active one.
    EXPECT_EQ(listed(), (Entries{"  &1 one.mrs", "  &2 two.mrs", "x &3 three.mrs"}));
    // The list closes the Window menu, after its commands and a separator.
    const QList<QAction*> items = Frame().DocumentMenu().WindowMenu()->actions();
    // Four commands, the separator and three windows make 8; the list therefore starts at index 5.
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0], Frame().Actions().Action(kCmdCascade));
    EXPECT_EQ(items[1], Frame().Actions().Action(kCmdTile));
    EXPECT_EQ(items[2], Frame().Actions().Action(kCmdNextWindow));
    EXPECT_EQ(items[3], Frame().Actions().Action(kCmdPrevWindow));
    EXPECT_TRUE(items[4]->isSeparator());
    EXPECT_EQ(items[5], Frame().WindowListActions()[0]);

    // Choosing an entry activates its window, also after Cascade and Tile.
    for (int command : {kCmdCascade, kCmdTile}) {
        Frame().Actions().Action(command)->trigger();
        ProcessEvents();
        Frame().WindowListActions()[1]->trigger();
        EXPECT_EQ(active(), "two.mrs");
        EXPECT_EQ(listed(), (Entries{"  &1 one.mrs", "x &2 two.mrs", "  &3 three.mrs"}));
        // Goes back to three.mrs, so that the second round, and the key presses after the loop,
        // start from the same window.
        Frame().WindowListActions()[2]->trigger();
    }

    // Ctrl+F6 goes forward in the order of opening, round from the last to the first;
    // Ctrl+Shift+F6 goes back.
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    const auto press = [this](Qt::KeyboardModifiers modifiers) {
        // The active window is looked up at each press, because the press before has moved on to
        // another one.
        QTest::keyClick(Frame().ActiveWindow()->widget(), Qt::Key_F6, modifiers);
        ProcessEvents();
    };
    ASSERT_EQ(active(), "three.mrs");
    press(Qt::ControlModifier);
    // From the third and last window forward is round to the first.
    EXPECT_EQ(active(), "one.mrs");
    press(Qt::ControlModifier);
    EXPECT_EQ(active(), "two.mrs");
    press(Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::ControlModifier | Qt::ShiftModifier);
    // Two steps back from two.mrs: the first reaches one.mrs, the second goes round to three.mrs.
    EXPECT_EQ(active(), "three.mrs");
    EXPECT_EQ(listed(), (Entries{"  &1 one.mrs", "  &2 two.mrs", "x &3 three.mrs"}));

    // A closed window leaves the list; a modified one carries the caption's mark.
    Frame().ActiveWindow()->Document().Profile().SetModified(false);
    // Closes three.mrs, the active window. The other two keep the numbers 1 and 2.
    Frame().FileClose();
    ProcessEvents();
    Frame().ActiveWindow()->Document().Profile().SetModified(true);
    Frame().UpdateCommandStates();
    // Which window becomes active after the close is left open: the expected list is built around
    // whichever it is. DisplayName() comes without the modified mark, so it can be compared with
    // the plain file names.
    const std::string modified = active();
    Entries expected;
    for (const std::string& name : {std::string("one.mrs"), std::string("two.mrs")}) {
        const std::string number = name == "one.mrs" ? "&1 " : "&2 ";
        // If two.mrs is now active, the list is "  &1 one.mrs" and "x &2 two.mrs *": check mark
        // and star fall on the same entry.
        expected.push_back(name == modified ? "x " + number + name + " *" : "  " + number + name);
    }
    EXPECT_EQ(listed(), expected);
}

TEST_F(ShellMenus, EditCommandsLeaveTheBoxesOfOtherWindowsAlone) {
    ASSERT_TRUE(Start());
    OpenOne("one.mrs");
    // A dialog of its own over the main window, as Save As is, with a name selected in its box.
    QDialog dialog(&Frame());
    auto* name = new QLineEdit(QStringLiteral("Profile1.mrs"), &dialog);
    // With text on the clipboard and a selection in the box, the box by itself would allow all
    // four commands. They can only be off because it belongs to another window.
    QApplication::clipboard()->setText(QStringLiteral("text"));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    name->setFocus();
    name->selectAll();
    // The focus must really be in the dialog's box; otherwise disabled commands would prove
    // nothing.
    ASSERT_EQ(QApplication::focusWidget(), name);
    Frame().UpdateCommandStates();
    for (int command : {kCmdCut, kCmdCopy, kCmdPaste, kCmdDelete}) {
        EXPECT_FALSE(Frame().Actions().Action(command)->isEnabled()) << command;
        // The tool bar has an action of its own for these commands, so its state is checked beside
        // the menu's.
        EXPECT_FALSE(Frame().Actions().ToolAction(command)->isEnabled()) << command;
    }
}

// The two menus: texts from the string table (no placeholder left), the Language sub-menu
// fitted to the supported languages once per menu, the language commands, the enabling of
// the commands that need a profile, and the clipboard rules of the edit boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <functional>

#include "app/AppStringIds.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/shell/ClipboardRules.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MenuSet.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "support/ShellFixture.h"
#include "support/WidgetApplication.h"

namespace {

class ShellMenus : public CShellFixture {
  protected:
    std::vector<std::string> LanguageItems(const CMenuSet& menu) const {
        std::vector<std::string> names;
        if (menu.LanguageMenu() != nullptr) {
            for (QAction* action : menu.LanguageMenu()->actions()) {
                names.push_back(action->objectName().toStdString());
            }
        }
        return names;
    }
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
    for (const SCase& c : std::vector<SCase>{
             {{"English"}, false, {}},
             {{}, true, {"English"}},
             {{"English", "CaFrench", "LaSpanish"}, true, {"CaFrench", "English", "LaSpanish"}},
             {{"German", "Klingon"}, true, {"English", "German"}},
         }) {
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
        m_app.reset();
    }
}

TEST_F(ShellMenus, SecondProfileWindowLeavesTheDocumentMenuAsItWas) {
    SetSupportedLanguages({"English", "CaFrench"});
    ASSERT_TRUE(Start());
    OpenOne("one.mrs");
    const auto items = LanguageItems(Frame().DocumentMenu());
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
                EXPECT_FALSE(text.startsWith(u'*') || text.endsWith(u'*')) << text.toStdString();
            });
        }
    }
    const CMenuSet& documentMenu = Frame().DocumentMenu();
    ASSERT_EQ(documentMenu.TopItems().size(), 7u);
    EXPECT_EQ(documentMenu.TopItems()[4]->text().toStdString(), LoadString(kStrMenuReport));
    EXPECT_EQ(Frame().NoDocumentMenu().TopItems().size(), 5u);
    EXPECT_EQ(Frame().Actions().Action(kCmdAbout)->text().toStdString(),
              "&About Fell Series MURS CPS...");
    EXPECT_EQ(Frame().Actions().Action(kCmdLangCaFrench)->text().toStdString(), "CaFrench name");
    // The Device menu keeps Read, Write and Reset in both menus.
    for (const CMenuSet* menu : {&Frame().NoDocumentMenu(), &Frame().DocumentMenu()}) {
        const QList<QAction*> device = menu->TopItems()[3]->menu()->actions();
        ASSERT_EQ(device.size(), 3);
        EXPECT_EQ(device[0], Frame().Actions().Action(kCmdRead));
        EXPECT_EQ(device[2], Frame().Actions().Action(kCmdReset));
    }
}

TEST_F(ShellMenus, MenuBarFollowsTheOpenProfiles) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().menuBar()->actions().size(), 5);
    OpenOne("one.mrs");
    EXPECT_EQ(Frame().menuBar()->actions().size(), 7);
    EXPECT_TRUE(Frame().Actions().Action(kCmdFileSave)->isEnabled());
    Frame().FileClose();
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
    Frame().UpdateCommandStates();
    EXPECT_TRUE(english->isChecked());

    english->trigger();  // the language already chosen
    EXPECT_TRUE(m_questions.messages.empty());

    french->trigger();
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_EQ(m_questions.messages[0], LoadString(kMsgRestartForChange));
    EXPECT_EQ(m_settings.User("CurrentLanguage").toString(), "CaFrench");
    EXPECT_TRUE(french->isChecked());
    EXPECT_FALSE(english->isChecked());

    french->trigger();
    EXPECT_EQ(m_questions.messages.size(), 1u);
}

TEST(ClipboardRules, PasswordBoxesNeverTouchTheClipboard) {
    EnsureWidgetApplication();
    QApplication::clipboard()->setText(QStringLiteral("1234"));
    struct SCase {
        const char* name;
        int controlId;  // 0: none
        bool readOnly;
        bool copy;
        bool cut;
        bool paste;
    };
    for (const SCase& c : std::initializer_list<SCase>{
             {"plain edit", 0, false, true, true, true},
             {"other control", 1010, false, true, true, true},
             {"read-only edit", 0, true, true, false, false},
             {"codeplug password", kSettingPasswordEditId, false, false, false, false},
             {"second password", kSettingConfirmPasswordEditId, false, false, false, false},
         }) {
        SCOPED_TRACE(c.name);
        QLineEdit edit(QStringLiteral("4321"));
        if (c.controlId != 0) {
            edit.setProperty("controlId", c.controlId);
        }
        edit.setReadOnly(c.readOnly);
        edit.selectAll();
        EXPECT_EQ(CanCopy(&edit), c.copy);
        EXPECT_EQ(CanCut(&edit), c.cut);
        EXPECT_EQ(CanPaste(&edit), c.paste);
        edit.deselect();
        EXPECT_FALSE(CanCopy(&edit));  // nothing selected
    }
    QPlainTextEdit notes(QStringLiteral("two\nlines"));
    notes.selectAll();
    EXPECT_TRUE(CanCopy(&notes));
    CutSelection(&notes);
    EXPECT_TRUE(notes.toPlainText().isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "two\nlines");
    EXPECT_FALSE(IsEditBox(nullptr));
    EXPECT_FALSE(CanPaste(nullptr));
}

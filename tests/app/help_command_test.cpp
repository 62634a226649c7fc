// The Help command: its three messages (no help file in the settings, nothing at the path, not a
// help file) and, for a good help folder or page, the one help window on the contents page.
#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/help/HelpBrowser.h"
#include "app/help/HelpCommand.h"
#include "app/help/HelpWindow.h"
#include "common/RecordingSink.h"
#include "common/SettingsTestFolders.h"
#include "common/TempInstallation.h"
#include "common/gui/WidgetApplication.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "startup/Installation.h"
#include "support/ScriptedQuestions.h"

namespace fs = std::filesystem;

namespace {

// Missing parent folders are made first, because ofstream doesn't create them. Binary mode keeps
// the bytes as given, and the temporary stream closes at the end of its statement, so the file is
// complete on disk when this returns.
void WriteFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// Each test gets its own settings and installation, but the help window is found through the
// static CHelpWindow::Current(), which all tests of the process share. That is why the window
// needs explicit clean-up in TearDown.
class HelpCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Widgets can't be created before the application object exists, so this comes first.
        EnsureWidgetApplication();
        m_install.Install(m_folders);
        SetHelpFileName("help/English");
    }
    // The window outlives the RunHelp call that opened it, so one left over would be found by the
    // next test. Deleting null does nothing, which covers tests that opened none.
    void TearDown() override { delete CHelpWindow::Current(); }

    // A change takes effect at the next RunHelp, which loads the installation anew. Names are
    // relative to the installation root, as with help/English.
    void SetHelpFileName(const std::string& name) {
        m_folders.SetMachine("Language/English/HelpFileName", QString::fromStdString(name));
    }
    // Runs the command on a freshly loaded installation; the messages it showed.
    std::vector<std::string> RunHelp() {
        CRecordingSink sink;
        // The installation and the questions are destroyed on return while the help window stays
        // open, so the window must not go on using them.
        CInstallation installation(sink, "");
        // An ASSERT macro can't be used here, because it returns without a value and this function
        // returns the messages.
        EXPECT_TRUE(installation.Load());
        CScriptedQuestions questions;
        ShowHelp(nullptr, installation, questions);
        return questions.messages;
    }

    CSettingsTestFolders m_folders;
    CTempInstallation m_install{"velm-help"};
};

}  // namespace

TEST_F(HelpCommandTest, EachUnusableHelpFileShowsItsMessageAndOpensNoWindow) {
    struct SCase {
        const char* what;
        std::string helpFileName;
        uint32_t message;
    };
    const fs::path root = m_install.Root();
    WriteFile(root / "help/Empty/readme.txt", "no contents page here");
    // The explicit length matters: built from the bare literal, the string would stop at the first
    // zero, after 5 of the 12 bytes.
    WriteFile(root / "help/Binary/index.html", std::string("ITSF\3\0\0\0`\0\0\0", 12));
    WriteFile(root / "help/Text/index.html", "Just words, no page.");
    WriteFile(root / "help/English.chm", std::string("ITSF\3\0\0\0", 8));
    WriteFile(root / "help/Picture.html", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    // The three messages separate an empty setting, a path with nothing there (help/German is
    // never created) and something that exists but can't be shown. In the last group each file
    // fails in its own way, so a right name alone or a readable text alone is not enough.
    const std::vector<SCase> cases = {
        {"no help file in the settings", "", kMsgHelpFileNotInRegistry},
        {"nothing at the path", "help/German", kMsgHelpFileMissing},
        {"folder without a contents page", "help/Empty", kMsgHelpFileInvalid},
        {"contents page that is binary", "help/Binary", kMsgHelpFileInvalid},
        {"contents page that is not HTML", "help/Text", kMsgHelpFileInvalid},
        {"a compiled help file", "help/English.chm", kMsgHelpFileInvalid},
        {"an HTML name over a picture", "help/Picture.html", kMsgHelpFileInvalid},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetHelpFileName(c.helpFileName);
        // Comparing whole vectors demands exactly one message, so a second one after the right one
        // fails too.
        EXPECT_EQ(RunHelp(), std::vector<std::string>{LoadString(c.message)});
        EXPECT_EQ(CHelpWindow::Current(), nullptr);
    }
}

TEST_F(HelpCommandTest, InstalledManualOpensOnItsContentsPage) {
    EXPECT_TRUE(RunHelp().empty());
    CHelpWindow* window = CHelpWindow::Current();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    const QUrl source = window->Browser().source();
    EXPECT_EQ(source.fileName(), "index.html");
    // The expected folder is made canonical because the help resolves symbolic links, and the
    // temporary folder's own path may contain some.
    EXPECT_EQ(fs::path(source.toLocalFile().toStdString()).parent_path(),
              fs::canonical(m_install.Root() / "help/English"));
    // The address alone doesn't prove that the page was loaded, so the text is checked as well.
    EXPECT_FALSE(window->Browser().toPlainText().isEmpty());
    EXPECT_TRUE(
        window->windowTitle().contains(QString::fromStdString(LoadString(kMsgApplicationTitle))));
}

TEST_F(HelpCommandTest, SecondHelpRaisesTheOpenWindowOnItsContentsPage) {
    ASSERT_TRUE(RunHelp().empty());
    CHelpWindow* first = CHelpWindow::Current();
    ASSERT_NE(first, nullptr);
    // Leaving the contents page first makes the return to index.html below visible; otherwise the
    // check would pass even if the second Help did nothing.
    ASSERT_TRUE(first->Browser().ShowTopic("channel.htm"));
    ASSERT_TRUE(RunHelp().empty());
    EXPECT_EQ(CHelpWindow::Current(), first);
    EXPECT_EQ(first->Browser().source().fileName(), "index.html");
}

TEST_F(HelpCommandTest, SingleHtmlPageIsShownAsTheContents) {
    // Here the setting names a file and not a folder, so the source must be that very page, with
    // no index.html looked for beside it.
    WriteFile(m_install.Root() / "help/Short.html",
              "<!DOCTYPE html><html><body><p>Short help</p></body></html>");
    SetHelpFileName("help/Short.html");
    EXPECT_TRUE(RunHelp().empty());
    ASSERT_NE(CHelpWindow::Current(), nullptr);
    EXPECT_EQ(CHelpWindow::Current()->Browser().source().fileName(), "Short.html");
    EXPECT_TRUE(CHelpWindow::Current()->Browser().toPlainText().contains("Short help"));
}

TEST_F(HelpCommandTest, ClosedWindowGoesAwayAndHelpMakesANewOne) {
    ASSERT_TRUE(RunHelp().empty());
    // QPointer turns null when its object is destroyed, so it can be tested after the window is
    // gone, where a plain pointer would dangle.
    QPointer<CHelpWindow> first = CHelpWindow::Current();
    ASSERT_FALSE(first.isNull());
    first->close();
    // The closed window is deleted through a deferred delete event. No event loop runs in the
    // test, so the event is delivered by hand; without this the window would still exist at the
    // next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(CHelpWindow::Current(), nullptr);
    ASSERT_TRUE(RunHelp().empty());
    EXPECT_NE(CHelpWindow::Current(), nullptr);
}

TEST_F(HelpCommandTest, EscapeClosesTheHelpWindow) {
    ASSERT_TRUE(RunHelp().empty());
    QPointer<CHelpWindow> window = CHelpWindow::Current();
    ASSERT_FALSE(window.isNull());
    window->activateWindow();
    // Activation is asynchronous and depends on the window system, so the key is sent only once
    // the window is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    // The key goes to the browser inside the window, so Escape has to work while the text has the
    // focus.
    QTest::keyClick(&window->Browser(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(CHelpWindow::Current(), nullptr);
}

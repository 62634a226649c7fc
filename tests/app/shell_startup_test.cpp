// Start-up of the desktop program: what stops it (message, no main window), what it recovers
// from, the command-line profile, the splash that swallows input while it shows, and the main
// window it leaves: title, toolbar and status bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/AppIcons.h"
#include "app/AppStringIds.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MenuSet.h"
#include "app/shell/SplashInputFilter.h"
#include "app/shell/StartupSplash.h"
#include "common/ProductData.h"
#include "common/gui/WidgetApplication.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "settings/ProductFileReader.h"
#include "support/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

// These tests set up the installation, the settings or the command-line options first, then call
// Start, because they check what start-up makes of that preparation. The outcome is read from
// App(), from Frame() and from the texts collected in m_questions.messages. Where one test starts
// the program more than once, it empties that list before each pass. The input filter and the
// splash artwork are tested without the fixture, and the file size case runs the built program as
// a child process, since a signal that ends a process cannot be observed from inside it.
class ShellStartup : public CShellFixture {};

}  // namespace

TEST_F(ShellStartup, MissingProductFilesStopWithMessage315AndNoWindow) {
    for (const char* file : {"lib/VisibleSetting.stv", "lib/HelpPanMap.stv",
                             "profiletemplate/DataProfile.js", "profiletemplate/DataProfile.xsd"}) {
        SCOPED_TRACE(file);
        // The list outlives the pass, so without this the last message of the previous file could
        // satisfy the check below.
        m_questions.messages.clear();
        fs::remove(InstallRoot() / file);
        EXPECT_FALSE(Start());
        EXPECT_EQ(App().MainFrame(), nullptr);
        // An assertion rather than an expectation, since back() on an empty vector is undefined.
        ASSERT_FALSE(m_questions.messages.empty());
        EXPECT_EQ(m_questions.messages.back(), LoadString(kMsgFilesNotAvailable));
        // Puts the file back, so that the next pass lacks one file and not two.
        fs::copy_file(fs::path(BuildProductDataPath()) / file, InstallRoot() / file);
    }
}

TEST_F(ShellStartup, UnpreparableSettingsStopWithMessage130) {
    m_settings.SetMachine("DefaultLanguage", "");
    EXPECT_FALSE(Start());
    EXPECT_EQ(App().MainFrame(), nullptr);
    // Exactly one message: the failed start must not tell a second problem after this one.
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_EQ(m_questions.messages[0], LoadString(kMsgFatalRegistryError));
}

TEST_F(ShellStartup, MissingLanguageDataStartsInEnglish) {
    fs::remove(InstallRoot() / "lang/CaFrench.txt");
    // The settings still name and select the language whose file was just removed, so it is known
    // but has no data.
    m_settings.SetMachine("Language/CaFrench/GUIResource", "lang/CaFrench.txt");
    m_settings.SetUser("CurrentLanguage", "CaFrench");
    ASSERT_TRUE(Start());
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_EQ(m_questions.messages[0], LoadString(kMsgLanguageFileMissing));
    // The fallback is also written to the user's settings, not just used by the running window.
    EXPECT_EQ(m_settings.User("CurrentLanguage").toString(), "English");
    EXPECT_EQ(Frame().SelectedLanguage(), "English");
    EXPECT_EQ(Frame().NoDocumentMenu().TopItems()[0]->text().toStdString(),
              LoadString(kStrMenuFile));
}

TEST_F(ShellStartup, StartsWithoutDocumentMaximisedAndTitled) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_questions.messages.empty());
    EXPECT_TRUE(Frame().ProfileWindows().empty());
    EXPECT_TRUE(App().IsMainWindowShown());
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_EQ(Frame().windowTitle().toStdString(), "Fell Series MURS CPS");
    EXPECT_TRUE(Frame().NoDocumentMenu().IsTranslated());
    // The document menu is still untranslated here; the next test shows it translated once a
    // profile is open.
    EXPECT_FALSE(Frame().DocumentMenu().IsTranslated());
}

TEST_F(ShellStartup, CommandLineProfileOpensBeforeTheSplash) {
    SAppOptions options;
    options.profilePath = CopyProfile("WVD51922", "start.mrs");
    // The long splash time keeps the splash alive while the checks below run.
    ASSERT_TRUE(Start(options, 5000));
    // The splash shows; the profile is open already, the main window comes later.
    ASSERT_NE(CStartupSplash::Live(), nullptr);
    EXPECT_FALSE(App().IsMainWindowShown());
    ASSERT_EQ(Frame().ProfileWindows().size(), 1u);
    EXPECT_EQ(Frame().ActiveWindow()->Document().DisplayName(), "start.mrs");
    EXPECT_EQ(Frame().windowTitle().toStdString(), "Fell Series MURS CPS - [start.mrs]");
    // Both menus are translated: the one shown now and the one shown after the profile closes.
    EXPECT_TRUE(Frame().DocumentMenu().IsTranslated());
    EXPECT_TRUE(Frame().NoDocumentMenu().IsTranslated());
    // Closes the splash by hand instead of waiting for its time to run out, then lets the
    // resulting events be handled before the test ends.
    CStartupSplash::Live()->close();
    ProcessEvents();
}

TEST_F(ShellStartup, CommandLineProfileThatFailsToOpenIsToldAndTheProgramStartsWithoutIt) {
    {
        // The inner block closes the stream, so the text is on disk before the program reads it.
        std::ofstream broken(FilePath("broken.mrs"));
        broken << "not a profile";
    }
    // The first name is never created, so the passes cover an absent file and one with unusable
    // content.
    for (const char* name : {"missing.mrs", "broken.mrs"}) {
        SCOPED_TRACE(name);
        m_questions.messages.clear();
        SAppOptions options;
        options.profilePath = FilePath(name);
        ASSERT_TRUE(Start(options));
        EXPECT_EQ(m_questions.messages.size(), 1u);
        EXPECT_TRUE(App().IsMainWindowShown());
        EXPECT_TRUE(Frame().ProfileWindows().empty());
        EXPECT_EQ(Frame().windowTitle().toStdString(), "Fell Series MURS CPS");
        EXPECT_TRUE(Frame().NoDocumentMenu().IsTranslated());
        // Ends this pass's program before the next pass starts another.
        m_app.reset();
    }
}

TEST_F(ShellStartup, CommandLineDanglingLinkIsToldWithItsCause) {
    const std::string dangling = FilePath("dangling.mrs");
    // The target is never created: the link itself exists, but opening it leads nowhere.
    std::filesystem::create_symlink(FilePath("nowhere.mrs"), dangling);
    SAppOptions options;
    options.profilePath = dangling;
    ASSERT_TRUE(Start(options));
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_EQ(m_questions.messages[0], UnopenableFileMessage(dangling));
    EXPECT_TRUE(Frame().ProfileWindows().empty());
}

TEST_F(ShellStartup, SplashSwallowsKeysAndMouseButtonsUntilItCloses) {
    ASSERT_TRUE(Start({}, 400));
    ASSERT_NE(CStartupSplash::Live(), nullptr);
    // A window of its own, outside the main window, which shows that the splash holds back input
    // for other windows too.
    QLineEdit edit;
    edit.show();
    QToolButton* newButton = qobject_cast<QToolButton*>(
        Frame().ToolBar().widgetForAction(Frame().Actions().ToolAction(kCmdFileNew)));
    ASSERT_NE(newButton, nullptr);

    QTest::keyClicks(&edit, "ab");
    QTest::mouseClick(newButton, Qt::LeftButton);
    EXPECT_EQ(edit.text().toStdString(), "");
    EXPECT_EQ(m_dialogs.templateAsked, 0);

    // The spy has to exist before the signal is sent, because wait() succeeds just for an emission
    // that arrives while it waits.
    QSignalSpy shown(&App(), &CVelmCPSApp::MainWindowShown);
    ASSERT_TRUE(shown.wait(3000));
    // The main window's signal alone does not prove that the splash has gone, and input sent
    // earlier could still be swallowed.
    QTRY_VERIFY_WITH_TIMEOUT(CStartupSplash::Live() == nullptr, 3000);
    EXPECT_TRUE(Frame().isVisible());

    QTest::keyClicks(&edit, "ab");
    QTest::mouseClick(newButton, Qt::LeftButton);
    // Swallowed input is dropped, not held back: had it been delivered late, the text would be
    // "abab" and the count 2.
    EXPECT_EQ(edit.text().toStdString(), "ab");
    EXPECT_EQ(m_dialogs.templateAsked, 1);
}

TEST(SplashInputFilter, SwallowsPressesOnly) {
    struct SCase {
        QEvent::Type type;
        bool swallowed;
    };
    // Releases, paint and timer events must pass, so that windows still repaint and timers still
    // run during the splash.
    for (const SCase& c : std::initializer_list<SCase>{
             {QEvent::KeyPress, true},
             {QEvent::Shortcut, true},
             {QEvent::MouseButtonPress, true},
             {QEvent::NonClientAreaMouseButtonPress, true},
             {QEvent::KeyRelease, false},
             {QEvent::MouseButtonRelease, false},
             {QEvent::Paint, false},
             {QEvent::Timer, false},
         }) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(CSplashInputFilter::Swallows(QEvent(c.type)), c.swallowed);
    }
}

TEST(StartupSplash, ArtworkWritesTitleAndVersionWhollyIntoThePicturesRoom) {
    // Pixmaps need a running GUI application, so this comes before the pictures are made.
    EnsureWidgetApplication();
    const QImage plain = SplashPicture().toImage();
    const QImage artwork = CStartupSplash::Artwork().toImage();
    ASSERT_FALSE(plain.isNull());
    // The loop reads both images at the same coordinates, which is valid just for equal sizes.
    ASSERT_EQ(artwork.size(), plain.size());
    // The room the picture leaves for the texts (app/AppIcons.h).
    const QRect room(190, 40, 260, 52);
    bool inside = false;
    bool outside = false;
    bool atRightEdge = false;  // a title cut off at the room's end
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == artwork.pixel(x, y)) {
                continue;
            }
            (room.contains(x, y) ? inside : outside) = true;
            // QRect::right() is left + width - 1, here 190 + 260 - 1 = 449, the last column inside
            // the room. A changed pixel there counts as a cut title, so the texts must end by
            // column 448.
            atRightEdge = atRightEdge || x == room.right();
        }
    }
    EXPECT_TRUE(inside);
    EXPECT_FALSE(outside);
    EXPECT_FALSE(atRightEdge);
}

TEST_F(ShellStartup, ToolbarAndStatusBarCarryTheirTexts) {
    ASSERT_TRUE(Start());
    std::vector<std::string> texts;
    for (QAction* action : Frame().ToolBar().actions()) {
        if (!action->isSeparator()) {
            texts.push_back(action->text().toStdString());
        }
    }
    std::vector<std::string> expected;
    // Relies on the toolbar string ids being consecutive and in button order; a button added
    // between them needs its id in the same place.
    for (uint32_t id = kStrToolNew; id <= kStrToolAbout; ++id) {
        expected.push_back(LoadString(id));
    }
    EXPECT_EQ(texts, expected);
    // findChildren searches all levels, so a further label anywhere in the status bar changes this
    // count.
    EXPECT_EQ(Frame().statusBar()->findChildren<QLabel*>().size(), CMainFrame::kStatusPanes);
    EXPECT_EQ(Frame().StatusPaneText(CMainFrame::kCableStatePane).toStdString(),
              Frame().Device().CableStateText());
}

TEST_F(ShellStartup, AFileSizeLimitDoesNotEndTheProgram) {
    // "ulimit -f 4000; velmcps x.mrs": the program, not this test, must keep the signal of a
    // write past the limit from ending it.
    static const std::string program = std::string(VELM_BINARY_DIR) + "/src/app/velmcps";
    // Built before the fork, so that the child has no strings to allocate before it becomes the
    // program.
    const std::string profile = CopyProfile("WVD51922", "x.mrs");
    const pid_t pid = ::fork();
    // The child restores the default action of SIGXFSZ, which ends a process, because an ignored
    // signal would stay ignored across execl and hide a failure.
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{4000 * 1024, 4000 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // If execl fails, the child exits with 127, which the parent sees as an early end, so a
        // missing program fails the test.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(program.c_str(), program.c_str(), "--simulate", profile.c_str(), nullptr);
        ::_exit(127);
    }
    // Must precede the calls below: with a pid of -1, waitpid would take any child and kill would
    // signal every process it may reach.
    ASSERT_GT(pid, 0);
    int status = 0;
    pid_t done = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // With WNOHANG, waitpid returns 0 while the child runs and its pid once it has ended, so done
    // stays 0 if the program survives the three seconds.
    while (done == 0 && std::chrono::steady_clock::now() < end) {
        done = ::waitpid(pid, &status, WNOHANG);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Ends and reaps the surviving child. The result is not stored in done, so the check below
    // still sees the state before the kill.
    if (done == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    EXPECT_EQ(done, 0) << "the program ended at start: "
                       << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                               : "status " + std::to_string(WEXITSTATUS(status)));
}

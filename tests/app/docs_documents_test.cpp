// Profile documents on the window side: File New and its running titles, Save As proposing
// the title with ".mrs", the close prompt, exit with several modified profiles, the recent-file
// list, opening the same file twice, refused files and failed saves leaving everything as it
// was, dropped files and documents handed over from a radio read.
#include <gtest/gtest.h>

#include <QFile>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/QuestionsSink.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/shell/MainFrame.h"
#include "common/ProfileText.h"
#include "core/MessageIds.h"
#include "core/ProductConstants.h"
#include "core/StringTable.h"
#include "settings/ProductFileReader.h"
#include "startup/Installation.h"
#include "support/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

using Answer = IUserQuestions::Answer;

// Reads in binary mode so that line ends are compared exactly as stored. A file that cannot be
// opened gives an empty string.
std::string Bytes(const std::string& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// Answers are scripted: a test queues the template, file name or button that the program will ask
// for, and only then starts the command that asks.
class Documents : public CShellFixture {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // The template must be one that File New accepts, because the active window is dereferenced
    // unchecked. Called twice, it gives two windows with the later one active.
    CProfileSubWindow& NewProfile() {
        m_dialogs.templates.push_back(TemplatePath("WVD51922"));
        Frame().FileNew();
        return *Frame().ActiveWindow();
    }
    // Returns nullptr when the file is refused. For a path that is already open it returns the
    // existing window, which the same-path test relies on.
    CProfileSubWindow* Open(const std::string& path) {
        return Frame().OpenPath(path) ? Frame().ActiveWindow() : nullptr;
    }
};

}  // namespace

TEST_F(Documents, NewProfilesAreNumberedAndSaveAsProposesTheTitle) {
    CProfileSubWindow& first = NewProfile();
    CProfileSubWindow& second = NewProfile();
    EXPECT_EQ(first.Document().Title(), "Profile1");
    EXPECT_EQ(second.Document().Title(), "Profile2");
    EXPECT_FALSE(first.Document().IsModified());

    // A new profile has no path yet, so a plain Save has to ask for a name. The second window is
    // the active one, hence the proposal "Profile2.mrs".
    m_questions.saveFiles.push_back(std::nullopt);  // cancelled
    EXPECT_FALSE(Frame().FileSave());
    ASSERT_EQ(m_questions.proposedSaveNames.size(), 1u);
    EXPECT_EQ(m_questions.proposedSaveNames[0], "Profile2.mrs");
    EXPECT_EQ(m_questions.fileFilters[0], "Fell Series MURS CPS Files (*.mrs);;All Files (*.*)");

    const std::string path = FilePath("saved.mrs");
    m_questions.saveFiles.push_back(path);
    // Saving acts on the active window; without this switch the second profile would be saved and
    // "Profile2.mrs" proposed again.
    Frame().Area().setActiveSubWindow(&first);
    EXPECT_TRUE(Frame().FileSaveAs());
    EXPECT_EQ(m_questions.proposedSaveNames.back(), "Profile1.mrs");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(first.Document().PathName(), path);
    EXPECT_EQ(first.Document().DisplayName(), "saved.mrs");
    EXPECT_EQ(Frame().RecentFiles().Entries().front(), path);
    EXPECT_EQ(m_questions.unexpected, 0);
}

TEST_F(Documents, FileNewCancelledOrRefusedCreatesNothing) {
    m_dialogs.templates.push_back(std::nullopt);
    Frame().FileNew();
    const std::string broken = FilePath("broken.mrs");
    // The file exists, so the refusal is caused by its content. The stream is a temporary that
    // closes at the end of the statement, before File New reads the file.
    std::ofstream(broken) << "not a profile";
    m_dialogs.templates.push_back(broken);
    Frame().FileNew();
    EXPECT_TRUE(Frame().ProfileWindows().empty());
    EXPECT_FALSE(m_questions.messages.empty());
}

TEST_F(Documents, CancelAtTheClosePromptKeepsWindowAndChanges) {
    CProfileSubWindow* window = Open(CopyProfile("WVD51922", "a.mrs"));
    ASSERT_NE(window, nullptr);
    window->Document().Profile().SetModified(true);
    m_questions.yesNoCancel.push_back(Answer::Cancel);
    EXPECT_FALSE(window->close());
    // Pending events run before the windows are counted, so a deletion that close() had merely
    // scheduled would show up here.
    ProcessEvents();
    ASSERT_EQ(Frame().ProfileWindows().size(), 1u);
    EXPECT_TRUE(window->Document().IsModified());
    ASSERT_EQ(m_questions.questions.size(), 1u);
    EXPECT_NE(m_questions.questions[0].find("a.mrs"), std::string::npos);

    // No drops the change without saving, and this time the window goes.
    m_questions.yesNoCancel.push_back(Answer::No);
    EXPECT_TRUE(window->close());
    ProcessEvents();
    EXPECT_TRUE(Frame().ProfileWindows().empty());
}

TEST_F(Documents, YesAtTheClosePromptSavesFirst) {
    const std::string path = CopyProfile("WVD51922", "a.mrs");
    CProfileSubWindow* window = Open(path);
    ASSERT_NE(window, nullptr);
    fs::remove(path);  // the save must write it again
    window->Document().Profile().SetModified(true);
    m_questions.yesNoCancel.push_back(Answer::Yes);
    // An answer is ready in case the save asks for a name. It is the same path, so the check below
    // holds either way.
    m_questions.saveFiles.push_back(path);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(Documents, ExitAsksForEveryModifiedProfile) {
    for (const char* name : {"a.mrs", "b.mrs", "c.mrs"}) {
        Open(CopyProfile("WVD51922", name));
    }
    Frame().ProfileWindows()[0]->Document().Profile().SetModified(true);
    // Two of the three profiles are modified; the untouched one between them must not raise a
    // question.
    Frame().ProfileWindows()[2]->Document().Profile().SetModified(true);

    // The first profile gets No and the second Cancel. All three windows must still be there
    // afterwards, so an answer of No may not close its window before the remaining questions are
    // settled.
    m_questions.yesNoCancel = {Answer::No, Answer::Cancel};
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(m_questions.questions.size(), 2u);
    EXPECT_EQ(Frame().ProfileWindows().size(), 3u);

    m_questions.questions.clear();
    // The earlier No did not clear the modified mark, so both profiles ask again; the question
    // list was emptied to count this round alone.
    m_questions.yesNoCancel = {Answer::No, Answer::No};
    EXPECT_TRUE(Frame().CloseAllDocuments());
    ProcessEvents();
    EXPECT_EQ(m_questions.questions.size(), 2u);
    EXPECT_TRUE(Frame().ProfileWindows().empty());
    EXPECT_EQ(m_questions.unexpected, 0);
}

TEST_F(Documents, SamePathTwiceActivatesTheOpenWindow) {
    const std::string path = CopyProfile("WVD51922", "a.mrs");
    CProfileSubWindow* first = Open(path);
    // A second file is opened in between to take the focus; otherwise the first window would be
    // active anyway and the last check would prove nothing.
    Open(CopyProfile("WVD51922", "b.mrs"));
    // The path becomes "folder/./a.mrs", which names the same file with a different string, so
    // comparing the strings as they are would open it twice.
    const std::string otherSpelling =
        (fs::path(path).parent_path() / "." / fs::path(path).filename()).string();
    EXPECT_EQ(Open(otherSpelling), first);
    EXPECT_EQ(Frame().ProfileWindows().size(), 2u);
    EXPECT_EQ(Frame().ActiveWindow(), first);
}

TEST_F(Documents, RefusedFileLeavesTheOpenWindowsAsTheyWere) {
    CProfileSubWindow* open = Open(CopyProfile("WVD51922", "a.mrs"));
    // The open profile is modified first, so the test can also show that two failed opens do not
    // clear its mark.
    open->Document().Profile().SetModified(true);
    const std::string broken = FilePath("broken.mrs");
    std::ofstream(broken) << "<VelmProfile>";
    EXPECT_FALSE(Frame().OpenPath(broken));
    EXPECT_FALSE(Frame().OpenPath(FilePath("missing.mrs")));
    EXPECT_EQ(m_questions.messages.size(), 2u);
    ASSERT_EQ(Frame().ProfileWindows().size(), 1u);
    EXPECT_EQ(Frame().ActiveWindow(), open);
    EXPECT_TRUE(open->Document().IsModified());
}

// A link to nothing, given to File Open or on the command line, is told as the command-line
// programmer tells it: the file and why it cannot be opened.
TEST_F(Documents, DanglingLinkIsToldWithItsCause) {
    const std::string dangling = FilePath("dangling.mrs");
    // A symbolic link can be created although its target does not exist, which gives a directory
    // entry that cannot be opened.
    fs::create_symlink(FilePath("nowhere.mrs"), dangling);
    EXPECT_FALSE(Frame().OpenPath(dangling));
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_EQ(m_questions.messages[0], UnopenableFileMessage(dangling));
    // The line above compares with the shared helper that builds the message; this one checks
    // separately that the broken link is given as the cause.
    EXPECT_NE(m_questions.messages[0].find(LoadString(kMsgOpenBrokenLink)), std::string::npos);
}

// A profile of 67 KB of 8-bit text opens; saved as UTF-16 it would be too large to open again,
// so Save refuses with the bound named and the file stays as it was.
TEST_F(Documents, SaveRefusesAFileThatWouldNotOpenAgain) {
    std::string text = ProfileTemplateText("WVD51922");
    const std::string comment = "\t<!-- " + std::string(200, 'x') + " -->\r\n";
    std::string padding;
    // Each comment adds 6 + 200 + 6 = 212 characters, so the loop stops between 67000 and 67211.
    // At two bytes a character that is about 134000 bytes in UTF-16.
    while (text.size() + padding.size() < 67000) {
        padding += comment;
    }
    // The padding goes in before the closing tag, so the comments stay inside the root element and
    // the profile still loads.
    text.insert(text.find("</VelmProfile>"), padding);
    const std::string path = FilePath("large.mrs");
    // Binary mode keeps the line ends as written, since the file is compared byte for byte with
    // this text after the refused save.
    std::ofstream(path, std::ios::binary) << text;
    CProfileSubWindow* window = Open(path);
    ASSERT_NE(window, nullptr);
    window->Document().Profile().SetModified(true);
    EXPECT_FALSE(Frame().FileSave());
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_NE(m_questions.messages[0].find(std::to_string(kMaxProfileFileBytes)), std::string::npos)
        << m_questions.messages[0];
    EXPECT_EQ(Bytes(path), text);
    EXPECT_TRUE(window->Document().IsModified());
}

TEST_F(Documents, FailedSaveKeepsTheFileAndTheChanges) {
    const std::string path = CopyProfile("WVD51922", "a.mrs");
    CProfileSubWindow* window = Open(path);
    const std::string before = Bytes(path);
    window->Document().Profile().SetModified(true);
    // The parent folder does not exist, so the new file cannot be created and the save fails after
    // a name was chosen.
    m_questions.saveFiles.push_back(FilePath("no such folder/b.mrs"));
    EXPECT_FALSE(Frame().FileSaveAs());
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_NE(m_questions.messages[0].find("b.mrs"), std::string::npos);
    EXPECT_TRUE(window->Document().IsModified());
    // The document must keep its old path; had it taken the new one, the next Save would aim at
    // the file that could not be written.
    EXPECT_EQ(window->Document().PathName(), path);
    EXPECT_EQ(Bytes(path), before);
}

TEST_F(Documents, VanishedRecentFileLeavesTheListWithTheSystemsReason) {
    const std::string kept = CopyProfile("WVD51922", "kept.mrs");
    const std::string gone = CopyProfile("WVD51922", "gone.mrs");
    Open(kept);
    Open(gone);
    ASSERT_TRUE(Frame().CloseAllDocuments());
    ProcessEvents();
    ASSERT_EQ(Frame().RecentFiles().Entries().size(), 2u);
    fs::remove(gone);

    Frame().OpenRecent(0);  // the newest: gone.mrs
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_NE(m_questions.messages[0].find(gone), std::string::npos);
    // The same missing file is opened through Qt to get the system's own error text, so the test
    // does not depend on its wording or language.
    QFile missing(QString::fromStdString(gone));
    missing.open(QIODevice::ReadOnly);
    EXPECT_NE(m_questions.messages[0].find(missing.errorString().toStdString()), std::string::npos);
    EXPECT_EQ(Frame().RecentFiles().Entries(), std::vector<std::string>{kept});
    EXPECT_TRUE(Frame().ProfileWindows().empty());

    // The list is the user's: a new start reads it back, and the menu shows it.
    m_app.reset();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().RecentFiles().Entries(), std::vector<std::string>{kept});
    ASSERT_EQ(Frame().RecentActions().size(), 1u);
    EXPECT_TRUE(Frame().RecentActions()[0]->text().endsWith(QStringLiteral("kept.mrs")));
    // Triggering the menu entry shows that the restored list still opens files and does not merely
    // display them.
    Frame().RecentActions()[0]->trigger();
    EXPECT_EQ(Frame().ProfileWindows().size(), 1u);
}

TEST_F(Documents, RecentListKeepsFourNewestFirst) {
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        paths.push_back(CopyProfile("WVD51922", "p" + std::to_string(i) + ".mrs"));
        Open(paths.back());
    }
    // Opening p3 again must not move it to the front: after p0 to p5 the list reads p5, p4, p3,
    // p2, and it stays so.
    Open(paths[3]);  // already open: activated, not listed twice
    EXPECT_EQ(Frame().RecentFiles().Entries(),
              (std::vector<std::string>{paths[5], paths[4], paths[3], paths[2]}));
}

TEST_F(Documents, DroppedFilesOpen) {
    QMimeData data;
    // Dropped files arrive as URLs, so the local paths are wrapped as such. One drop with two
    // files must give two windows.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(CopyProfile("WVD51922", "d.mrs"))),
                  QUrl::fromLocalFile(QString::fromStdString(CopyProfile("WTR20822", "e.mrs")))});
    Frame().OpenDroppedFiles(data);
    EXPECT_EQ(Frame().ProfileWindows().size(), 2u);
}

TEST_F(Documents, ReadProfileGetsAWindowAndANewTitle) {
    // The document is built outside the frame, as a radio read would do it, and the sink passes
    // its questions to the fixture's recorder.
    CQuestionsSink sink(m_questions);
    auto profile = App().Installation().NewDocument(sink);
    ASSERT_TRUE(profile->NewFromTemplate(TemplatePath("WVR51622")));
    // A profile made from a template starts unmodified, so the mark is set by hand; the check
    // after the handover shows that adopting keeps it.
    profile->SetModified(true);
    // Ownership passes to the frame here, so the checks below reach the profile through the frame
    // and no longer through the local variable.
    Frame().AdoptNewDocument(std::move(profile));
    ASSERT_NE(Frame().ActiveProfile(), nullptr);
    EXPECT_EQ(Frame().ActiveWindow()->Document().Title(), "Profile1");
    EXPECT_TRUE(Frame().ActiveProfile()->IsModified());
    EXPECT_TRUE(Frame().CommitActivePage());
}

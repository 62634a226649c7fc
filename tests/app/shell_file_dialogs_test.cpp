// The Open and Save As dialogs: listing a folder reads no file (a link to a file that never
// ends would hang the dialog for good), our filters, and the folder they start in: the last
// profile's, not the working folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/DialogQuestions.h"
#include "app/dialogs/ProfileFileDialog.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/shell/MainFrame.h"
#include "common/TempFolder.h"
#include "common/gui/WidgetApplication.h"
#include "support/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

// The files of a folder that were opened while it watched (inotify).
class COpenWatch {
  public:
    explicit COpenWatch(const std::string& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd >= 0) {
            ::inotify_add_watch(m_fd, folder.c_str(), IN_OPEN | IN_ACCESS);
        }
    }
    ~COpenWatch() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    COpenWatch(const COpenWatch&) = delete;
    COpenWatch& operator=(const COpenWatch&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    std::set<std::string> OpenedFiles() const {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[8192];
        ssize_t got = 0;
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0) {
                    names.insert(event->name);
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

  private:
    int m_fd;
};

// Answers the next file dialog: notes where it starts and what it proposes, then cancels it.
struct SDialogSeen {
    QString folder;
    QStringList selected;
    bool native = true;
};
void CancelNextFileDialog(SDialogSeen& seen) {
    QTimer::singleShot(10, [&seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            CancelNextFileDialog(seen);
            return;
        }
        seen.folder = dialog->directory().absolutePath();
        seen.selected = dialog->selectedFiles();
        seen.native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        dialog->reject();
    });
}

class FileDialogs : public CShellFixture {};

}  // namespace

TEST(ProfileFileDialog, ListingAFolderReadsNoFile) {
    EnsureWidgetApplication();
    CTempFolder folder("velm-dialog");
    // No name tells its type: a dialog that sniffs content opens each.
    std::ofstream(folder.Path("notes.q7z")) << "%PDF-1.4\n";
    std::ofstream(folder.Path("old.q8z")) << "<?xml version=\"1.0\"?><VelmProfile/>";
    std::ofstream(folder.Path("radio.mrs")) << "<?xml version=\"1.0\"?><VelmProfile/>";
    COpenWatch watch(folder.Root().string());
    ASSERT_TRUE(watch.IsOpen());

    const QString filters = QString::fromStdString(CVelmCPSDoc::FileFilters());
    CProfileFileDialog dialog(nullptr, QFileDialog::AcceptOpen,
                              QString::fromStdString(folder.Root().string()), filters);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.nameFilters(), filters.split(QStringLiteral(";;")));
    EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder.Root().string());
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.setViewMode(QFileDialog::Detail);               // the type column too
    dialog.selectNameFilter(dialog.nameFilters().back());  // all files
    dialog.show();
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(5000));
    QTest::qWait(300);
    // The listing has the files, with icons and type names, from their names alone.
    const QModelIndex notes = model->index(QString::fromStdString(folder.Path("notes.q7z")));
    ASSERT_TRUE(notes.isValid());
    EXPECT_FALSE(model->fileIcon(notes).isNull());
    EXPECT_FALSE(model->type(notes).isEmpty());
    dialog.close();
    EXPECT_EQ(watch.OpenedFiles(), std::set<std::string>{});
}

TEST_F(FileDialogs, OpenAndSaveAsStartInTheLastProfilesFolder) {
    CTempFolder last("velm-last");
    CTempFolder other("velm-other");
    CDialogQuestions questions;
    questions.SetFileFolder(last.Root().string());
    const QString lastFolder = QString::fromStdString(last.Root().string());

    SDialogSeen open;
    CancelNextFileDialog(open);
    EXPECT_EQ(questions.AskOpenFile(CVelmCPSDoc::FileFilters()), std::nullopt);
    EXPECT_EQ(open.folder, lastFolder);
    EXPECT_FALSE(open.native);

    // A new profile's name goes into that folder; a profile with a path stays in its own.
    SDialogSeen saveNew;
    CancelNextFileDialog(saveNew);
    EXPECT_EQ(questions.AskSaveFile("Profile1.mrs", CVelmCPSDoc::FileFilters()), std::nullopt);
    EXPECT_EQ(saveNew.folder, lastFolder);
    EXPECT_EQ(saveNew.selected, QStringList{lastFolder + "/Profile1.mrs"});
    SDialogSeen saveOld;
    CancelNextFileDialog(saveOld);
    EXPECT_EQ(questions.AskSaveFile(other.Path("radio.mrs"), CVelmCPSDoc::FileFilters()),
              std::nullopt);
    EXPECT_EQ(saveOld.folder.toStdString(), other.Root().string());

    // The main window tells the questions the folder of each profile it opens or saves, and
    // at start the folder of the last one.
    ASSERT_TRUE(Start());
    const std::string opened = CopyProfile("WVD51922", "one.mrs");
    m_questions.openFiles.push_back(opened);
    Frame().FileOpen();
    EXPECT_EQ(m_questions.fileFolder, fs::path(opened).parent_path().string());
    m_questions.fileFolder.clear();
    m_app.reset();
    ProcessEvents();
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_questions.fileFolder, fs::path(opened).parent_path().string());
}

// The program's main window: the profile windows in a multiple-document area, the two menus,
// the toolbar, the five-pane status bar and the device side. Owns the profile windows (and so
// their documents), the recent-file list and the device controller; the installation, the
// questions and the shell dialogs belong to the application object.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QUndoGroup>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DocumentHost.h"
#include "app/QuestionsSink.h"
#include "app/device/DeviceController.h"
#include "app/docs/ProfileView.h"
#include "app/shell/ActionTable.h"
#include "app/shell/RecentFileList.h"

class CInstallation;
class CMenuSet;
class CProfileSubWindow;
class CVelmCPSDoc;
class IShellDialogs;
class IUserQuestions;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMimeData;
class QToolBar;

class CMainFrame : public QMainWindow, public IDocumentHost {
    Q_OBJECT

  public:
    static constexpr int kStatusPanes = 5;
    static constexpr int kCableStatePane = 1;

    CMainFrame(CInstallation& installation, IUserQuestions& questions, IShellDialogs& dialogs,
               SDeviceOptions deviceOptions, ProfileViewFactory viewFactory,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Start-up: the menu without a document is translated and adjusted; false when its
    // texts could not be read.
    bool PrepareNoDocumentMenu();
    // Starts the cable watcher.
    void StartDevice();

    // Opening a path (File Open, the command line, a drop, the recent-file list): an open
    // window on the same file is activated; otherwise the profile check and the loader run and
    // a window opens. False after the message; every open window stays as it was.
    bool OpenPath(const std::string& path);
    // Files dropped on the main window: each local file is opened as a path.
    void OpenDroppedFiles(const QMimeData& dropped);
    void FileNew();
    void FileOpen();
    bool FileSave();
    bool FileSaveAs();
    void FileClose();
    void OpenRecent(std::size_t index);
    // The exit check: asks for every modified document in turn; false when one was cancelled
    // (nothing is closed then). True closes every profile window.
    bool CloseAllDocuments();
    void SelectLanguageCommand(const std::string& key);
    const std::string& SelectedLanguage() const { return m_selectedLanguage; }
    // The Report command's work for the active document (the report options dialog); the
    // command stays disabled while none is set.
    void SetReportCommand(std::function<void(CVelmCPSDoc&)> command);
    bool HasReportCommand() const { return static_cast<bool>(m_reportCommand); }
    void RunReport();
    // Edit > Undo and Redo on the active profile, after its page's pending edit went in.
    void Undo();
    void Redo();
    // The undo stacks of the open profiles; the active window's is the active one.
    QUndoGroup& UndoGroup() { return m_undoGroup; }

    CInstallation& Installation() { return m_installation; }
    IUserQuestions& Questions() { return m_questions; }
    IShellDialogs& Dialogs() { return m_dialogs; }
    CActionTable& Actions() { return m_actions; }
    CMenuSet& NoDocumentMenu() { return *m_noDocumentMenu; }
    CMenuSet& DocumentMenu() { return *m_documentMenu; }
    CRecentFileList& RecentFiles() { return m_recent; }
    CDeviceController& Device() { return *m_device; }
    QMdiArea& Area() { return *m_area; }
    QToolBar& ToolBar() { return *m_toolBar; }
    // Recent-file entries as the File menu shows them (the placeholder when empty).
    const std::vector<QAction*>& RecentActions() const { return m_recentActions; }

    std::vector<CProfileSubWindow*> ProfileWindows() const;
    CProfileSubWindow* ActiveWindow() const;
    // Ctrl+F6 (step +1) and Ctrl+Shift+F6 (step -1): the next or previous profile window in
    // the order they were opened, round from the last to the first.
    void ActivateNeighbourWindow(int step);
    // The Window menu's entries of the open windows, numbered in the order they were opened;
    // the active one is checked.
    const std::vector<QAction*>& WindowListActions() const { return m_windowActions; }
    QString StatusPaneText(int pane) const;
    // Enabled and checked states, captions and the menu of the active window, as after idle.
    void UpdateCommandStates();

    // IDocumentHost
    CProfileDocument* ActiveProfile() override;
    bool CommitActivePage() override;
    void AdoptNewDocument(std::unique_ptr<CProfileDocument> document) override;
    void ActiveProfileReloaded() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildToolBar();
    void BuildStatusBar();
    void ShowMenuOfActiveWindow();
    void RebuildRecentMenu();
    void UpdateWindowList();
    void UpdateCableState();
    CProfileSubWindow* AddWindow(std::unique_ptr<CVelmCPSDoc> document);
    CProfileSubWindow* FindWindow(const std::string& path) const;
    void FreeCommandShortcuts(QMdiSubWindow& window) const;
    QString MainTitle() const;
    std::unique_ptr<CVelmCPSDoc> MakeDocument(std::unique_ptr<CProfileDocument> profile);
    std::string NextTitle();

    CInstallation& m_installation;
    IUserQuestions& m_questions;
    IShellDialogs& m_dialogs;
    CQuestionsSink m_sink;
    ProfileViewFactory m_viewFactory;
    CActionTable m_actions;
    QUndoGroup m_undoGroup;
    QMdiArea* m_area;
    QToolBar* m_toolBar = nullptr;
    std::unique_ptr<CMenuSet> m_noDocumentMenu;
    std::unique_ptr<CMenuSet> m_documentMenu;
    const CMenuSet* m_shownMenu = nullptr;
    CRecentFileList m_recent;
    std::vector<QAction*> m_recentActions;
    std::vector<QAction*> m_windowActions;
    QStringList m_windowListShown;  // captions and active mark the list was built from
    std::vector<QLabel*> m_panes;
    std::unique_ptr<CDeviceController> m_device;
    std::function<void(CVelmCPSDoc&)> m_reportCommand;
    std::string m_selectedLanguage;
    int m_untitledCount = 0;
    QTimer m_idle;
};

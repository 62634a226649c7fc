// The application object of the desktop program: runs the start-up sequence on the
// installation (refusals told, no main window then), creates the main window, opens a profile
// named on the command line (one that fails is told and the program starts without a document),
// prepares the menus, shows the splash and then the main window
// maximised. Owns the installation, the questions, the shell dialogs and the main window.
#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/docs/ProfileView.h"

class CDialogQuestions;
class CInstallation;
class CMainFrame;
class CQtTranslations;
class CQuestionsSink;
class CReportCommand;
class CShellDialogs;
class IShellDialogs;
class IUserQuestions;

// What tests and benchmarks replace; the defaults are the real ones.
struct SAppServices {
    IUserQuestions* questions = nullptr;  // null: message boxes and file dialogs
    IShellDialogs* dialogs = nullptr;     // null: the real dialogs
    int splashMs = 2500;                  // 0: no splash, the main window at once
    // The machine settings to fall back on; nothing: the file beside the program.
    std::optional<std::string> fallbackMachineFile;
    ProfileViewFactory viewFactory;  // empty: the tree, the pages and the help pane
};

class CVelmCPSApp : public QObject {
    Q_OBJECT

  public:
    explicit CVelmCPSApp(SAppOptions options, SAppServices services = {});
    ~CVelmCPSApp() override;

    // The start-up sequence. False when the program cannot run; the reason has been told.
    bool InitInstance();
    // Start-up, then the event loop until the main window has closed; the exit status.
    int Run();

    // nullptr before start-up created it or when start-up stopped.
    CMainFrame* MainFrame() const { return m_frame.get(); }
    CInstallation& Installation() { return *m_installation; }
    // The Report command of the profile windows; nullptr before start-up made it.
    CReportCommand* ReportCommand() const { return m_reportCommand.get(); }
    bool IsMainWindowShown() const { return m_shown; }

  signals:
    void MainWindowShown();

  private:
    void ShowMainWindow();

    SAppOptions m_options;
    SAppServices m_services;
    std::unique_ptr<CDialogQuestions> m_ownQuestions;
    IUserQuestions* m_questions;
    std::unique_ptr<CQuestionsSink> m_sink;
    std::unique_ptr<CInstallation> m_installation;
    std::unique_ptr<CQtTranslations> m_qtTexts;
    std::unique_ptr<CShellDialogs> m_ownDialogs;
    IShellDialogs* m_dialogs = nullptr;
    std::unique_ptr<CReportCommand> m_reportCommand;
    std::unique_ptr<CMainFrame> m_frame;
    bool m_shown = false;
};

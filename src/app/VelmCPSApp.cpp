/*
 * Puts the program together in two stages. The constructor chooses the questions, builds the
 * message sink on them and the installation on the sink, so that a failing load can already be
 * told. InitInstance loads the installation, then makes the translations, the dialogs, the main
 * window and the report command in that order. Services handed in replace the defaults and are
 * used, not owned. Run enters the event loop only after a successful InitInstance.
 */
#include "app/VelmCPSApp.h"

#include <QApplication>
#include <QTimer>

#include "app/DialogQuestions.h"
#include "app/QtTranslations.h"
#include "app/QuestionsSink.h"
#include "app/ShellDialogsImpl.h"
#include "app/docs/ProfileFrameView.h"
#include "app/reports/ReportCommand.h"
#include "app/shell/MainFrame.h"
#include "app/shell/StartupSplash.h"
#include "startup/Installation.h"

CVelmCPSApp::CVelmCPSApp(SAppOptions options, SAppServices services)
    : m_options(std::move(options)), m_services(std::move(services)) {
    if (m_services.questions == nullptr) {
        m_ownQuestions = std::make_unique<CDialogQuestions>();
        m_questions = m_ownQuestions.get();
    } else {
        m_questions = m_services.questions;
    }
    m_sink = std::make_unique<CQuestionsSink>(*m_questions);
    m_installation = m_services.fallbackMachineFile
                         ? std::make_unique<CInstallation>(*m_sink, *m_services.fallbackMachineFile)
                         : std::make_unique<CInstallation>(*m_sink);
    if (!m_services.viewFactory) {
        m_services.viewFactory = CProfileFrameView::Factory(*m_installation, *m_questions);
    }
}

CVelmCPSApp::~CVelmCPSApp() {
    m_frame.reset();  // before the installation and the questions it uses
}

bool CVelmCPSApp::InitInstance() {
    if (!m_installation->Load()) {
        return false;
    }
    m_qtTexts = std::make_unique<CQtTranslations>();
    // The result is not needed: a missing translation does not stop the start.
    m_qtTexts->Load(m_installation->CurrentLanguage());
    if (m_services.dialogs == nullptr) {
        m_ownDialogs = std::make_unique<CShellDialogs>(*m_installation, *m_questions);
        m_dialogs = m_ownDialogs.get();
    } else {
        m_dialogs = m_services.dialogs;
    }
    m_frame = std::make_unique<CMainFrame>(*m_installation, *m_questions, *m_dialogs,
                                           m_options.device, m_services.viewFactory);
    // The questions had to exist before the window, for messages during loading, so their parent
    // can only be set now.
    if (m_ownQuestions) {
        m_ownQuestions->SetParent(m_frame.get());
    }
    if (m_ownDialogs) {
        m_ownDialogs->SetParent(m_frame.get());
    }
    m_reportCommand = std::make_unique<CReportCommand>(*m_installation, *m_questions);
    m_reportCommand->SetParent(m_frame.get());
    m_frame->SetReportCommand([this](CVelmCPSDoc& document) { m_reportCommand->Run(document); });
    m_frame->StartDevice();
    // No empty profile at start; a profile named on the command line opens before the splash.
    // One that cannot be opened has been told about; the program starts without a document.
    if (m_options.profilePath) {
        m_frame->OpenPath(*m_options.profilePath);
    }
    if (!m_frame->PrepareNoDocumentMenu()) {
        // Dropping the window makes MainFrame return nullptr after the failed start; Run then
        // returns 1.
        m_frame.reset();
        return false;
    }
    // Zero or less means no splash; the default of 2500 shows the window about 2.5 seconds later.
    if (m_services.splashMs <= 0) {
        ShowMainWindow();
        return true;
    }
    // The main window appears when the splash's time is up; the event loop runs meanwhile.
    QTimer::singleShot(m_services.splashMs, this, [this] { ShowMainWindow(); });
    CStartupSplash::Show(m_services.splashMs);
    return true;
}

void CVelmCPSApp::ShowMainWindow() {
    if (!m_frame) {
        return;
    }
    m_frame->showMaximized();
    m_frame->update();
    // Set before the signal, so that a receiver already finds IsMainWindowShown true.
    m_shown = true;
    emit MainWindowShown();
}

int CVelmCPSApp::Run() {
    if (!InitInstance()) {
        return 1;
    }
    return QApplication::exec();
}

/*
 * Sets up and takes down the program under test. The constructor makes the process-wide Qt
 * application and fills the temporary installation; Start then creates the program object with the
 * fixture's scripted questions and dialogs, and Frame works only once that has produced a main
 * window. The file helpers read and change the installed copy through m_install.
 */
#include "support/ShellFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/docs/ProfileSubWindow.h"
#include "app/shell/MainFrame.h"
#include "common/gui/WidgetApplication.h"
#include "core/StringTable.h"

namespace fs = std::filesystem;

CShellFixture::CShellFixture() {
    EnsureWidgetApplication();
    m_install.Install(m_settings);
}

CShellFixture::~CShellFixture() {
    // Both checks are needed: a test may never call Start, or start-up may end without a main
    // window.
    if (m_app && m_app->MainFrame() != nullptr) {
        // Leave without questions.
        for (auto* window : m_app->MainFrame()->ProfileWindows()) {
            window->Document().Profile().SetModified(false);
        }
    }
    // Goes before ProcessEvents, so that deletes queued while the program closes still run here.
    m_app.reset();
    ProcessEvents();
    // The table is one object for the whole process; a language left in it would reach the next
    // test.
    CStringTable::Instance().ResetToEnglish();
}

bool CShellFixture::Start(SAppOptions options, int splashMs) {
    SAppServices services;
    services.questions = &m_questions;
    services.dialogs = &m_dialogs;
    services.splashMs = splashMs;
    services.fallbackMachineFile = "";
    m_app = std::make_unique<CVelmCPSApp>(std::move(options), std::move(services));
    return m_app->InitInstance();
}

CMainFrame& CShellFixture::Frame() {
    CMainFrame* frame = m_app ? m_app->MainFrame() : nullptr;
    if (frame == nullptr) {
        throw std::runtime_error("no main window");
    }
    return *frame;
}

std::string CShellFixture::TemplatePath(const std::string& model) const {
    return (m_install.Root() / "profiletemplate" / (model + ".mrs")).string();
}

std::string CShellFixture::CopyProfile(const std::string& model, const std::string& name) {
    const std::string path = m_files.Path(name);
    fs::copy_file(TemplatePath(model), path, fs::copy_options::overwrite_existing);
    return path;
}

void CShellFixture::SetSupportedLanguages(const std::vector<std::string>& languages) {
    const fs::path region = m_install.Root() / "lib" / "Region.stv";
    std::stringstream text;
    text << std::ifstream(region).rdbuf();
    std::string entries;
    for (const std::string& language : languages) {
        entries += "<language name=\"" + language + "\" displayName=\"" + language + " name\"/>";
    }
    // [\s\S] also matches line breaks, which a dot does not, so a list spread over lines is
    // replaced whole.
    const std::string replaced =
        std::regex_replace(text.str(), std::regex("<SupportLanguages>[\\s\\S]*</SupportLanguages>"),
                           "<SupportLanguages>" + entries + "</SupportLanguages>");
    std::ofstream(region, std::ios::trunc) << replaced;
}

void CShellFixture::ProcessEvents() {
    // Handling an event can queue further deletes, so one round may not be enough.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

#include "app/docs/VelmCPSDoc.h"

#include <QFileInfo>

#include "app/AppStringIds.h"
#include "app/AppTitle.h"
#include "app/UserQuestions.h"
#include "app/docs/ProfileUndoStep.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"

CVelmCPSDoc::CVelmCPSDoc(std::unique_ptr<CProfileDocument> profile, IUserQuestions& questions,
                         std::string title)
    : m_profile(std::move(profile)), m_questions(questions), m_title(std::move(title)) {
    m_profile->SetStepRecorder([this](CProfileDocument::SRecordedStep step) {
        m_undo.push(new CProfileUndoStep(  // owned by the stack
            *m_profile, std::move(step),
            [this](const std::string& message) { m_questions.ShowMessage(message); }));
    });
    QObject::connect(&m_undo, &QUndoStack::cleanChanged, &m_undo,
                     [this](bool clean) { m_profile->SetModified(!clean); });
    if (m_profile->IsModified()) {
        // Made from a read: no step leads back to a saved state.
        m_undo.resetClean();
    }
}

CVelmCPSDoc::~CVelmCPSDoc() {
    // The steps go before the profile they refer to, and record nothing more.
    m_profile->SetStepRecorder({});
    m_undo.disconnect();
    m_undo.clear();
}

bool CVelmCPSDoc::OnNewDocument(const std::string& templatePath) {
    return m_profile->NewFromTemplate(templatePath);
}

bool CVelmCPSDoc::Save() {
    const std::string& path = PathName();
    const QFileInfo file(QString::fromStdString(path));
    if (!path.empty() && file.exists() && file.isWritable()) {
        return DoSave(path, true);
    }
    return DoSave(std::nullopt, true);
}

bool CVelmCPSDoc::DoSave(std::optional<std::string> path, bool replace) {
    if (!CommitPage()) {
        return false;
    }
    // Before a file name is asked for; Save makes the same check on its own.
    if (!m_profile->CheckFrequenciesForSave()) {
        return false;
    }
    if (!path) {
        std::string proposed = PathName();
        if (proposed.empty() && replace) {
            proposed = m_title.substr(0, m_title.find_first_of(":/\\")) + ".mrs";
        }
        path = m_questions.AskSaveFile(proposed, FileFilters());
        if (!path) {
            return false;
        }
    }
    if (!m_profile->Save(*path)) {
        // The loader's and the frequency check's messages were shown by the profile; a file
        // that could not be written is told here. The file on disk is as it was.
        if (!m_profile->LastSaveError().empty()) {
            m_questions.ShowMessage(
                FormatMessage(kMsgSaveFailed, {*path, m_profile->LastSaveError()}));
        }
        return false;
    }
    m_undo.setClean();
    if (m_saved) {
        m_saved(*path);
    }
    return true;
}

bool CVelmCPSDoc::SaveModified() {
    // A value typed but not yet taken counts: it goes in first (and marks the document
    // modified), or, refused, keeps the window open with the page's message.
    if (!CommitPage()) {
        return false;
    }
    if (!IsModified()) {
        return true;
    }
    std::string name = DisplayName();
    if (name.empty()) {
        name = LoadString(kMsgUntitled);
    }
    switch (m_questions.AskYesNoCancel(FormatMessage(kMsgSaveChangesPrompt, {name}))) {
        case IUserQuestions::Answer::Cancel:
            return false;
        case IUserQuestions::Answer::No:
            return true;
        case IUserQuestions::Answer::Yes:
            return Save();
    }
    return false;
}

std::string CVelmCPSDoc::DisplayName() const {
    if (!PathName().empty()) {
        return QFileInfo(QString::fromStdString(PathName())).fileName().toStdString();
    }
    return m_title;
}

std::string CVelmCPSDoc::FileFilters() {
    return ApplicationTitle() + " " + LoadString(kStrFiles) + " (*.mrs);;" +
           LoadString(kStrAllFiles) + " (*.*)";
}

std::string CVelmCPSDoc::DocumentBaseName() {
    // The document strings: window title, document name, new-file name, filter, ...
    const std::string strings = LoadString(kMsgDocumentStrings);
    const std::size_t start = strings.find('\n');
    if (start == std::string::npos) {
        return "Profile";
    }
    const std::size_t end = strings.find('\n', start + 1);
    const std::string name = strings.substr(start + 1, end - start - 1);
    return name.empty() ? "Profile" : name;
}

#include "app/docs/VelmCPSDoc.h"

#include <QFileInfo>

#include "app/AppStringIds.h"
#include "app/AppTitle.h"
#include "app/UserQuestions.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "model/ProfileChecks.h"

CVelmCPSDoc::CVelmCPSDoc(std::unique_ptr<CProfileDocument> profile, IUserQuestions& questions,
                         std::string title)
    : m_profile(std::move(profile)), m_questions(questions), m_title(std::move(title)) {}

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
    if (!AreChannelFrequenciesInLimit(m_profile->RootItem())) {
        m_questions.ShowMessage(LoadString(kMsgChannelFrequencyOutOfRange));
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
    if (m_saved) {
        m_saved(*path);
    }
    return true;
}

bool CVelmCPSDoc::SaveModified() {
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

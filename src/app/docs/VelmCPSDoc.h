// One open profile on the window side: owns its CProfileDocument and its undo stack (one step
// per accepted change; the modified flag follows the stack's clean state), knows its title,
// the save steps (commit the page, check the channel frequencies, ask for a file name, save
// atomically) and the close check. The profile window owns the document.
#pragma once

#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/ProfileDocument.h"

class CInstallation;
class IMessageSink;
class IUserQuestions;

class CVelmCPSDoc {
  public:
    // A document around profile (new, opened from a file, or made from a read); title is its
    // name until saved.
    CVelmCPSDoc(std::unique_ptr<CProfileDocument> profile, IUserQuestions& questions,
                std::string title);
    ~CVelmCPSDoc();
    CVelmCPSDoc(const CVelmCPSDoc&) = delete;
    CVelmCPSDoc& operator=(const CVelmCPSDoc&) = delete;

    // OnNewDocument from a template file; false after the loader's message.
    bool OnNewDocument(const std::string& templatePath);

    // File Save: the current path when there is one, Save As otherwise.
    bool Save();
    // File Save As.
    bool SaveAs() { return DoSave(std::nullopt, true); }
    // path: nothing asks for one, proposing the document's path or, with replace, its title
    // and ".mrs". A saved file's path becomes the document's own.
    bool DoSave(std::optional<std::string> path, bool replace);
    // The close check: true when the document may close (saved, or the person chose No).
    bool SaveModified();

    // The name shown: the file name of the path, else the title.
    std::string DisplayName() const;
    const std::string& Title() const { return m_title; }
    const std::string& PathName() const { return m_profile->PathName(); }
    bool IsModified() const { return m_profile->IsModified(); }
    CProfileDocument& Profile() { return *m_profile; }
    // Undo and Redo of the profile's accepted changes; the main window's undo group holds it.
    QUndoStack& UndoStack() { return m_undo; }

    // The current page's pending edit; false when the page refuses it. Set by the window.
    void SetCommitHook(std::function<bool()> commit) { m_commit = std::move(commit); }
    // Called after a successful save with the path (for the recent-file list and titles).
    void SetSavedHook(std::function<void(const std::string&)> saved) { m_saved = std::move(saved); }

    // The filters of the File Open and Save As dialogs.
    static std::string FileFilters();
    // The document name of new documents ("Profile", from string 129).
    static std::string DocumentBaseName();

  private:
    bool CommitPage() const { return !m_commit || m_commit(); }

    std::unique_ptr<CProfileDocument> m_profile;
    IUserQuestions& m_questions;
    std::string m_title;
    std::function<bool()> m_commit;
    std::function<void(const std::string&)> m_saved;
    // After the profile: its steps refer to it.
    QUndoStack m_undo;
};

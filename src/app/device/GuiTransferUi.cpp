/*
 * Passes the transfer flow's calls on to the question interface and the progress window, and keeps
 * no transfer state itself. A transfer runs through TransferStarted(), TransferProgress() and
 * TransferEnded(), which picks how the window ends from the outcome and m_waitForOk.
 */
#include "app/device/GuiTransferUi.h"

#include "app/UserQuestions.h"
#include "app/device/TransferProgressDialog.h"

CGuiTransferUi::CGuiTransferUi(IUserQuestions& questions, CTransferProgressDialog& progress,
                               std::function<void()> transferStarted, bool waitForOk)
    : m_questions(questions),
      m_progress(progress),
      m_transferStarted(std::move(transferStarted)),
      m_waitForOk(waitForOk) {}

void CGuiTransferUi::ShowMessage(const std::string& text) {
    m_questions.ShowMessage(text);
}

bool CGuiTransferUi::AskYesNo(const std::string& question) {
    return m_questions.AskYesNo(question);
}

bool CGuiTransferUi::AskPassword(std::string& entered) {
    return m_questions.AskPassword(entered);
}

ITransferUi::ReadTarget CGuiTransferUi::AskReadTarget(const std::string& question) {
    switch (m_questions.AskYesNoCancel(question)) {
        case IUserQuestions::Answer::Yes:
            return ReadTarget::NewProfile;
        case IUserQuestions::Answer::No:
            return ReadTarget::ActiveProfile;
        case IUserQuestions::Answer::Cancel:
            break;
    }
    return ReadTarget::Cancel;
}

void CGuiTransferUi::TransferStarted(TransferMode, const std::string& title,
                                     const std::string& text) {
    // The window is begun first, so its IsTransferring() is already true when the callback runs.
    // The callback may be empty.
    m_progress.Begin(title, text);
    if (m_transferStarted) {
        m_transferStarted();
    }
}

void CGuiTransferUi::TransferProgress(int percent) {
    m_progress.SetProgress(percent);
}

// With waitForOk set, a success on a visible window holds the caller here until that window
// finishes. A failure does not wait, whatever waitForOk says.
void CGuiTransferUi::TransferEnded(bool succeeded, const std::string& text) {
    if (succeeded && !m_waitForOk) {
        m_progress.Succeed(text);
    } else if (succeeded) {
        m_progress.SucceedAndWaitForOk(text);
    } else {
        m_progress.Fail(text);
    }
}

// The transfer flow's questions answered in the desktop program: messages, yes/no and the
// read target through IUserQuestions, the password through its password dialog, the progress
// of a read or write in the progress window. Made by the device controller for its flow.
#pragma once

#include <functional>

#include "flow/TransferUi.h"

class CTransferProgressDialog;
class IUserQuestions;

class CGuiTransferUi : public ITransferUi {
  public:
    // transferStarted runs when a read or write transfer opens its window (the status bar then
    // says "Transferring..."). waitForOk: a successful transfer's window waits for OK; else it
    // closes by itself (the fleet loop, whose window logs each radio).
    CGuiTransferUi(IUserQuestions& questions, CTransferProgressDialog& progress,
                   std::function<void()> transferStarted, bool waitForOk = true);

    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& question) override;
    bool AskPassword(std::string& entered) override;
    ReadTarget AskReadTarget(const std::string& question) override;
    void TransferStarted(TransferMode mode, const std::string& title,
                         const std::string& text) override;
    void TransferProgress(int percent) override;
    void TransferEnded(bool succeeded, const std::string& text) override;

  private:
    IUserQuestions& m_questions;
    CTransferProgressDialog& m_progress;
    std::function<void()> m_transferStarted;
    bool m_waitForOk;
};

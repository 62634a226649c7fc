// An ITransferUi that hands everything to another one and keeps the last message shown, for
// fleet programming's log. Owned by whoever runs the fleet loop, beside the flow it serves.
#pragma once

#include <string>
#include <utility>

#include "flow/TransferUi.h"

class CMessageTap : public ITransferUi {
  public:
    // showMessages false: messages are only kept (a window's log shows them), never shown.
    explicit CMessageTap(ITransferUi& inner, bool showMessages = true)
        : m_inner(inner), m_showMessages(showMessages) {}

    // The last message since the last call, "" when none; forgets it.
    std::string TakeLast() { return std::exchange(m_last, std::string()); }

    void ShowMessage(const std::string& text) override {
        m_last = text;
        if (m_showMessages) {
            m_inner.ShowMessage(text);
        }
    }
    bool AskYesNo(const std::string& question) override { return m_inner.AskYesNo(question); }
    bool AskPassword(std::string& entered) override { return m_inner.AskPassword(entered); }
    ReadTarget AskReadTarget(const std::string& question) override {
        return m_inner.AskReadTarget(question);
    }
    void TransferStarted(TransferMode mode, const std::string& title,
                         const std::string& text) override {
        m_inner.TransferStarted(mode, title, text);
    }
    void TransferProgress(int percent) override { m_inner.TransferProgress(percent); }
    void TransferEnded(bool succeeded, const std::string& text) override {
        m_inner.TransferEnded(succeeded, text);
    }

  private:
    ITransferUi& m_inner;
    bool m_showMessages;
    std::string m_last;
};

// What a device operation asks of the person at a terminal: messages on the error stream,
// yes/no questions and the password read from the input when it is a terminal, else answered
// from --yes and --password or refused; progress as a bar on a terminal, plain lines
// otherwise. Owned by the command that runs the operation.
#pragma once

#include <istream>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>

#include "cli/InterruptGuard.h"
#include "flow/TransferUi.h"

class CTerminalUi : public ITransferUi {
  public:
    // Wrong passwords a person at a terminal may type before the operation is cancelled.
    static constexpr int kPasswordTries = 3;

    struct SSettings {
        bool interactive = false;  // the input is a terminal: questions are asked
        bool progressBar = false;  // the error stream is a terminal: progress is drawn in place
        bool yes = false;          // --yes
        std::optional<std::string> password;  // --password
    };

    CTerminalUi(SSettings settings, std::istream& in, std::ostream& out);

    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& question) override;
    bool AskPassword(std::string& entered) override;
    ReadTarget AskReadTarget(const std::string& question) override;
    void TransferStarted(TransferMode mode, const std::string& title,
                         const std::string& text) override;
    void TransferProgress(int percent) override;
    void TransferEnded(bool succeeded, const std::string& text) override;

    // Put before every message until changed (the file a message speaks of); "" for none.
    void SetMessagePrefix(std::string prefix) { m_prefix = std::move(prefix); }
    // The stream messages go to (the error stream).
    std::ostream& ErrorStream() { return m_out; }
    // How many times the password was asked.
    int PasswordRequests() const { return m_passwordRequests; }

  private:
    void EndProgressLine();
    bool ReadLine(std::string& line);

    SSettings m_settings;
    std::istream& m_in;
    std::ostream& m_out;
    std::mutex m_mutex;
    std::string m_prefix;
    int m_passwordRequests = 0;
    int m_lastPercent = -1;
    // Held from the start of a read or write transfer to its end (see CInterruptGuard).
    std::optional<CInterruptGuard> m_uninterrupted;
    bool m_progressLineOpen = false;
};

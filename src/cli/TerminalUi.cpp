#include "cli/TerminalUi.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"

namespace {

constexpr int kBarWidth = 40;

// Turns the terminal's echo off while a password is typed; restores it when destroyed.
class CEchoOff {
  public:
    CEchoOff() {
        if (::isatty(STDIN_FILENO) == 1 && ::tcgetattr(STDIN_FILENO, &m_saved) == 0) {
            termios quiet = m_saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            m_active = ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet) == 0;
        }
    }
    ~CEchoOff() {
        if (m_active) {
            ::tcsetattr(STDIN_FILENO, TCSANOW, &m_saved);
        }
    }
    CEchoOff(const CEchoOff&) = delete;
    CEchoOff& operator=(const CEchoOff&) = delete;

  private:
    termios m_saved{};
    bool m_active = false;
};

}  // namespace

CTerminalUi::CTerminalUi(SSettings settings, std::istream& in, std::ostream& out)
    : m_settings(std::move(settings)), m_in(in), m_out(out) {}

void CTerminalUi::EndProgressLine() {
    if (m_progressLineOpen) {
        m_out << '\n';
        m_progressLineOpen = false;
    }
}

bool CTerminalUi::ReadLine(std::string& line) {
    m_out.flush();
    if (!std::getline(m_in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

void CTerminalUi::ShowMessage(const std::string& text) {
    std::lock_guard lock(m_mutex);
    EndProgressLine();
    m_out << m_prefix << text << '\n';
    m_out.flush();
}

bool CTerminalUi::AskYesNo(const std::string& question) {
    std::lock_guard lock(m_mutex);
    EndProgressLine();
    if (m_settings.yes) {
        m_out << FillPlaceholders(LoadString(kCliAnsweredYes), {question}) << '\n';
        return true;
    }
    if (!m_settings.interactive) {
        m_out << FillPlaceholders(LoadString(kCliNoTerminalForQuestion), {question}) << '\n';
        return false;
    }
    m_out << question << LoadString(kCliYesNoPrompt);
    std::string answer;
    if (!ReadLine(answer)) {
        return false;
    }
    return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

bool CTerminalUi::AskPassword(std::string& entered) {
    std::lock_guard lock(m_mutex);
    EndProgressLine();
    // A request after the first means the password given before was not the radio's; the
    // flow has said so already (message 279).
    ++m_passwordRequests;
    if (m_settings.password && m_passwordRequests == 1) {
        entered = *m_settings.password;
        return true;
    }
    if (!m_settings.interactive || m_settings.password || m_passwordRequests > kPasswordTries) {
        if (!m_settings.password && !m_settings.interactive) {
            m_out << LoadString(kCliPasswordNeeded) << '\n';
        }
        m_out.flush();
        return false;
    }
    std::string line;
    bool got = false;
    {
        // Echo goes off before the prompt shows, so that nothing typed at the prompt is echoed.
        CEchoOff quiet;
        m_out << LoadString(kCliPasswordPrompt);
        got = ReadLine(line);
    }
    m_out << '\n';
    if (!got) {
        return false;
    }
    if (line.size() > 4) {
        line.resize(4);
    }
    entered = line;
    return true;
}

ITransferUi::ReadTarget CTerminalUi::AskReadTarget(const std::string& /*question*/) {
    // A read always goes into the new profile file named on the command line.
    return ReadTarget::NewProfile;
}

void CTerminalUi::TransferStarted(TransferMode /*mode*/, const std::string& /*title*/,
                                  const std::string& text) {
    std::lock_guard lock(m_mutex);
    // From here on the radio is in programming mode: an interrupt would leave it so, or
    // half-written. Questions before and after stay interruptible.
    m_uninterrupted.emplace(LoadString(kCliTransferNotInterrupted));
    EndProgressLine();
    m_out << text << '\n';
    m_out.flush();
    m_lastPercent = -1;
}

void CTerminalUi::TransferProgress(int percent) {
    std::lock_guard lock(m_mutex);
    percent = std::clamp(percent, 0, 100);
    if (percent == m_lastPercent) {
        return;
    }
    m_lastPercent = percent;
    if (m_settings.progressBar) {
        const int filled = percent * kBarWidth / 100;
        m_out << "\r[" << std::string(static_cast<size_t>(filled), '#')
              << std::string(static_cast<size_t>(kBarWidth - filled), '.') << "] " << percent
              << '%';
        m_progressLineOpen = true;
    } else {
        m_out << percent << "%\n";
    }
    m_out.flush();
}

void CTerminalUi::TransferEnded(bool /*succeeded*/, const std::string& text) {
    std::lock_guard lock(m_mutex);
    m_uninterrupted.reset();
    EndProgressLine();
    if (!text.empty()) {
        m_out << text << '\n';
    }
    m_out.flush();
}

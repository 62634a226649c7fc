/*
 * Handles the terminal side of a fleet run: it waits between radios while watching for a stop, and
 * prints what became of each one. A stop comes from q on the input or from SIGINT, and Pause()
 * reports either by returning false. The SIGINT handler stays installed for the object's lifetime
 * and sets a flag shared by the whole process.
 */
#include "cli/FleetTerminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <optional>

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "flow/SafetyMessageIds.h"

namespace {

volatile sig_atomic_t g_fleetInterrupted = 0;

void OnFleetInterrupt(int) {
    g_fleetInterrupted = 1;
}

}  // namespace

CFleetTerminal::CFleetTerminal(CMessageTap& tap, std::ostream& out, std::ostream& err)
    : m_tap(tap), m_out(out), m_err(err) {
    // Cleared before the handler is installed, so an interrupt left from an earlier run does not
    // stop this one.
    g_fleetInterrupted = 0;
    struct sigaction action {};
    action.sa_handler = OnFleetInterrupt;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes resume after the signal. poll() still returns early, and the
    // loop in Pause() then sees the flag.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &m_previousInt);
}

CFleetTerminal::~CFleetTerminal() {
    ::sigaction(SIGINT, &m_previousInt, nullptr);
}

namespace {

// While a pause waits, a terminal hands over each key at once (q needs no Enter) without
// echoing it; its modes come back when the pause ends, before any question is asked.
class CKeysAtOnce {
  public:
    CKeysAtOnce() {
        termios modes{};
        if (::isatty(STDIN_FILENO) == 1 && ::tcgetattr(STDIN_FILENO, &modes) == 0) {
            m_saved = modes;
            // ISIG stays on, so Ctrl+C still raises SIGINT.
            modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            modes.c_cc[VMIN] = 0;
            modes.c_cc[VTIME] = 0;
            ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        }
    }
    ~CKeysAtOnce() {
        if (m_saved) {
            ::tcsetattr(STDIN_FILENO, TCSANOW, &*m_saved);
        }
    }
    CKeysAtOnce(const CKeysAtOnce&) = delete;
    CKeysAtOnce& operator=(const CKeysAtOnce&) = delete;

  private:
    std::optional<termios> m_saved;
};

}  // namespace

bool CFleetTerminal::Pause(std::chrono::milliseconds pause) {
    const CKeysAtOnce keys;
    const auto end = std::chrono::steady_clock::now() + pause;
    while (!m_stop && g_fleetInterrupted == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        // Once the input has ended, poll() would report it ready again at once, so the loop sleeps
        // instead of spinning.
        if (!m_inputOpen) {
            ::usleep(static_cast<useconds_t>(std::min<long long>(left.count(), 100) * 1000));
            continue;
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        // Waits 100 ms at most, so a signal that lands between the loop's check and this call is
        // noticed soon.
        const int ready =
            ::poll(&input, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
        if (ready > 0) {
            char buffer[64];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) {
                m_inputOpen = false;  // the end of the input stops nothing
                continue;
            }
            for (ssize_t i = 0; i < got; ++i) {
                if (buffer[i] == 'q' || buffer[i] == 'Q') {
                    m_stop = true;
                }
            }
        }
    }
    // m_stop is not reset here, so after a q later calls return false at once.
    return !m_stop && g_fleetInterrupted == 0;
}

void CFleetTerminal::Waiting() {
    m_err << LoadString(kMsgFleetWaiting) << std::endl;
}

void CFleetTerminal::RadioDone(const SFleetEntry& entry) {
    // The result is a text from the string table, so it is compared with the same entry loaded
    // again.
    if (entry.result == LoadString(kMsgFleetResultWritten)) {
        m_out << FormatMessage(kMsgFleetDone, {entry.serial}) << std::endl;
    } else {
        m_out << FormatMessage(kMsgFleetNotDone, {entry.result, entry.serial}) << std::endl;
    }
}

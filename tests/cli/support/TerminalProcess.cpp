#include "support/TerminalProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace {

const char* const kCli = VELM_BINARY_DIR "/src/cli/velmcps-cli";

using Clock = std::chrono::steady_clock;

// The result lies between 0 and 100: 2500 ms left gives 100, 40 gives 40, and a passed deadline
// gives 0. A negative value would make poll wait without end, and the upper bound lets callers
// look at their other conditions regularly.
int MillisecondsUntil(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 100));
}

// The environment of the test with XDG_RUNTIME_DIR naming runtime and XDG_DATA_HOME (where
// write backups go) a folder inside it.
std::vector<std::string> ChildEnvironment(const std::string& runtime) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "XDG_RUNTIME_DIR=", 16) != 0 &&
            std::strncmp(*entry, "XDG_DATA_HOME=", 14) != 0) {
            variables.emplace_back(*entry);
        }
    }
    variables.push_back("XDG_RUNTIME_DIR=" + runtime);
    variables.push_back("XDG_DATA_HOME=" + runtime + "/data");
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

CTerminalProcess::CTerminalProcess(const std::vector<std::string>& args) {
    const std::string runtime = m_runtime.Path("run");
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

    // O_CLOEXEC keeps the master out of the program, which would otherwise hold both ends of its
    // own terminal. O_NOCTTY keeps it from becoming the test's controlling terminal.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        return;
    }
    const char* slaveName = ::ptsname(m_master);
    if (slaveName == nullptr) {
        return;
    }
    // Opened here, so that the slave side is never without a descriptor until the program ends:
    // the master's reads fail only once it has ended.
    const int terminal = ::open(slaveName, O_RDWR | O_NOCTTY);
    if (terminal < 0) {
        return;
    }
    std::vector<std::string> argTexts{kCli};
    argTexts.insert(argTexts.end(), args.begin(), args.end());
    std::vector<char*> argv = Pointers(argTexts);
    std::vector<std::string> envTexts = ChildEnvironment(runtime);
    std::vector<char*> envp = Pointers(envTexts);

    // The new session has to come before TIOCSCTTY, which only a session leader without a terminal
    // may use. Status 126 means that this step failed, 127 that the program could not be started.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A session of its own whose controlling terminal is the slave side.
        ::setsid();
        if (::ioctl(terminal, TIOCSCTTY, 0) != 0) {
            ::_exit(126);
        }
        ::dup2(terminal, STDIN_FILENO);
        ::dup2(terminal, STDOUT_FILENO);
        ::dup2(terminal, STDERR_FILENO);
        // A descriptor of 0 to 2 is itself one of the standard streams and must stay open.
        if (terminal > STDERR_FILENO) {
            ::close(terminal);
        }
        ::execve(kCli, argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(terminal);
    // A failed fork leaves -1 here, which Kill passes over.
    m_pid = pid;
}

CTerminalProcess::~CTerminalProcess() {
    Kill();
    if (m_master >= 0) {
        ::close(m_master);
    }
}

void CTerminalProcess::Kill() {
    // After the wait the system may give the same id to another process, so a second kill could
    // hit a stranger.
    if (m_pid > 0 && !m_reaped) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_reaped = true;
    }
}

// False means that the terminal has ended or failed. True means only that reading may go on, even
// if nothing arrived in the given time.
bool CTerminalProcess::ReadSome(int milliseconds) {
    pollfd ready{m_master, POLLIN, 0};
    const int polled = ::poll(&ready, 1, milliseconds);
    if (polled < 0) {
        return errno == EINTR;
    }
    if (polled == 0) {
        return true;
    }
    std::array<char, 4096> buffer{};
    const ssize_t count = ::read(m_master, buffer.data(), buffer.size());
    if (count > 0) {
        m_transcript.append(buffer.data(), static_cast<size_t>(count));
        return true;
    }
    // EIO: every descriptor of the slave side is closed.
    return count < 0 && (errno == EINTR || errno == EAGAIN);
}

bool CTerminalProcess::WaitFor(const std::string& text, int seconds) {
    if (!Started()) {
        return false;
    }
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        // The search starts behind the previous match, so waiting twice for the same prompt needs
        // it to appear twice. It comes before the deadline check, so text from the last read is
        // still found.
        const size_t at = m_transcript.find(text, m_found);
        if (at != std::string::npos) {
            m_found = at + text.size();
            return true;
        }
        if (Clock::now() >= end || !ReadSome(MillisecondsUntil(end))) {
            return false;
        }
    }
}

void CTerminalProcess::Type(const std::string& text) {
    size_t done = 0;
    while (Started() && done < text.size()) {
        // The terminal may take only part of the text; the next round goes on from there. An
        // interrupted write adds nothing and is tried again.
        const ssize_t count = ::write(m_master, text.data() + done, text.size() - done);
        if (count < 0 && errno != EINTR) {
            return;
        }
        done += count > 0 ? static_cast<size_t>(count) : 0;
    }
}

bool CTerminalProcess::Echoes() const {
    // The termios requests on the master side act on the terminal the program uses.
    termios settings{};
    // False while the program has echo switched off, as for a password, but also when the settings
    // cannot be read.
    return ::tcgetattr(m_master, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
}

int CTerminalProcess::Wait(int seconds) {
    if (!Started()) {
        return -1;
    }
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    bool open = true;
    while (!m_reaped && Clock::now() < end) {
        // Output is read all along, so that a full terminal never holds the program up.
        open = open && ReadSome(MillisecondsUntil(end));
        if (!open) {
            // Nothing is left to read; do not spin while the program finishes.
            ::poll(nullptr, 0, 10);
        }
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_reaped = true;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    if (!m_reaped) {
        // A program that outlasts the time is killed, so none is left running behind the test.
        Kill();
        return -1;
    }
    // What the program wrote just before it ended.
    while (open && Clock::now() < end) {
        // ReadSome also returns true when nothing came, so the unchanged length is what shows that
        // the output has run dry.
        const size_t before = m_transcript.size();
        open = ReadSome(std::min(MillisecondsUntil(end), 50));
        if (m_transcript.size() == before) {
            break;
        }
    }
    return m_status;
}

/*
 * Starts the helper program with its standard input and output on two pipes and drives it by lines
 * of text. Commands go in through Send, and WaitForLine takes reports out through a buffer that
 * lasts between calls. The process id doubles as the state: it is positive while a child remains
 * to be reaped, and Kill and Quit reset it once they have reaped it.
 */
#include "jobs/support/DeviceInstanceProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

CDeviceInstanceProcess::CDeviceInstanceProcess(unsigned cables) {
    int in[2];
    int out[2];
    // Close-on-exec keeps the pipe ends out of this helper and later ones; the dup2 copies on
    // standard input and output do not inherit the flag. A stray write end in a child would keep
    // the helper from seeing the end of its input.
    if (::pipe2(in, O_CLOEXEC) != 0) {
        return;
    }
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string program = VELM_DEVICE_INSTANCE_HELPER;
    std::string count = std::to_string(cables);
    std::vector<char*> argv{program.data(), count.data(), nullptr};
    if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        m_pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    // With the child's ends closed here, a read returns 0 once the helper has ended instead of
    // waiting on our own copy.
    m_in = in[1];
    m_out = out[0];
}

CDeviceInstanceProcess::~CDeviceInstanceProcess() {
    Kill();
    if (m_in >= 0) {
        ::close(m_in);
    }
    if (m_out >= 0) {
        ::close(m_out);
    }
}

// Lines that accept turns down are dropped for good, while those after a match stay buffered for
// the next call.
bool CDeviceInstanceProcess::WaitForLine(const std::function<bool(const std::string&)>& accept,
                                         int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        // A read may end in mid-line: "report 1 1 1\nrep" yields one line and leaves "rep" until
        // its rest arrives.
        for (size_t newline = m_pending.find('\n'); newline != std::string::npos;
             newline = m_pending.find('\n')) {
            const std::string line = m_pending.substr(0, newline);
            m_pending.erase(0, newline + 1);
            if (accept(line)) {
                return true;
            }
        }
        pollfd p{m_out, POLLIN, 0};
        // Waiting at most 100 ms at a time lets the loop check its deadline even when the helper
        // prints nothing.
        if (::poll(&p, 1, 100) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t got = ::read(m_out, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        m_pending.append(buffer, static_cast<size_t>(got));
    }
    return false;
}

void CDeviceInstanceProcess::Send(const std::string& command) {
    const std::string line = command + "\n";
    if (m_in >= 0 && ::write(m_in, line.data(), line.size()) < 0) {
        return;
    }
}

// Resetting m_pid makes a second call do nothing, so the destructor cannot signal an unrelated
// process that was given the same id.
void CDeviceInstanceProcess::Kill() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

// Polls with WNOHANG every 10 ms so that the bound holds. A helper ended by a signal gives -1 as
// well; after a timeout m_pid is kept, and the destructor still kills the child.
int CDeviceInstanceProcess::Quit(int seconds) {
    Send("quit");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (m_pid > 0 && std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

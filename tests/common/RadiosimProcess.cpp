/*
 * Spawns the program with its standard output on a pipe and reads the first line from that pipe
 * before the constructor returns, so FirstLine() can be used straight away. Signal, Wait, Stop and
 * the destructor go by m_pid, which is above 0 only while a child is still to be collected. Wait
 * sets it to -1 once the child is reaped, so a process id that the system may have given to
 * another program is not signalled. A start that fails leaves an object whose calls do nothing
 * harmful and whose Started() is false.
 */
#include "common/RadiosimProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

constexpr int kFirstLineSeconds = 10;
constexpr int kStopSeconds = 10;

// A file name of its own for each captured standard error of this process.
std::string NewErrPath() {
    static std::atomic<int> counter{0};
    return (std::filesystem::temp_directory_path() /
            ("velm-radiosim-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
             ".err"))
        .string();
}

}  // namespace

const char* CRadiosimProcess::Program() {
    return VELM_RADIOSIM;
}

CRadiosimProcess::CRadiosimProcess(std::vector<std::string> args, EStderr err) {
    if (!std::filesystem::exists(Program())) {
        return;
    }
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends are close-on-exec, so the program keeps only the copy made here as its
    // standard output.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (err == EStderr::Discard) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    } else if (err == EStderr::Capture) {
        m_errPath = NewErrPath();
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_errPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    std::vector<char*> argv{const_cast<char*>(Program())};
    // The pointers lead into the strings of args, which is held by value and outlives the spawn.
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    m_started = posix_spawn(&m_pid, Program(), &actions, nullptr, argv.data(), environ) == 0;
    if (!m_started) {
        m_pid = -1;
    }
    // The write end has to be closed here too: while this process held it, the end of the program
    // would not show as end of file on the pipe.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    m_out = out[0];
    if (m_started) {
        ReadFirstLine();
    }
}

CRadiosimProcess::~CRadiosimProcess() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_out >= 0) {
        ::close(m_out);
    }
    if (!m_errPath.empty()) {
        std::error_code ignored;
        std::filesystem::remove(m_errPath, ignored);
    }
}

void CRadiosimProcess::ReadFirstLine() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kFirstLineSeconds);
    std::string line;
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{m_out, POLLIN, 0};
        // Short polls bring the deadline up for a check about every 100 ms while the program is
        // silent.
        if (::poll(&p, 1, 100) <= 0) {
            continue;
        }
        char c = 0;
        if (::read(m_out, &c, 1) != 1) {
            return;  // ended without a whole line
        }
        if (c == '\n') {
            m_firstLine = line;
            return;
        }
        line += c;
    }
}

void CRadiosimProcess::Signal(int number) {
    if (m_pid > 0) {
        ::kill(m_pid, number);
    }
}

int CRadiosimProcess::Wait(int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (m_pid > 0 && std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The kept status also answers a later call, when the child is already reaped.
    return m_pid > 0 ? -1 : m_exitStatus;
}

bool CRadiosimProcess::Stop() {
    if (m_pid <= 0) {
        return false;
    }
    ::kill(m_pid, SIGTERM);
    return Wait(kStopSeconds) == 0;
}

std::string CRadiosimProcess::Stderr() const {
    std::ifstream in(m_errPath);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

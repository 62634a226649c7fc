/*
 * Swaps the actions of three signals for the guard's lifetime and restores the saved ones in the
 * destructor. The handler receives no object and finds the note in globals, which a second guard
 * would overwrite.
 */
#include "cli/InterruptGuard.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The note, copied before the handler is installed: a handler may only call write().
char g_note[512];
size_t g_noteLength = 0;
volatile sig_atomic_t g_noted = 0;

void OnInterrupt(int signal) {
    if (signal == SIGHUP || g_noted != 0) {
        return;
    }
    g_noted = 1;
    // write may change errno, which the interrupted code may be about to test.
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, g_note, g_noteLength);
    errno = saved;
}

}  // namespace

CInterruptGuard::CInterruptGuard(const std::string& note) {
    const std::string text = "\n" + note + "\n";
    // A note that exceeds 512 bytes with its line breaks is cut.
    g_noteLength = std::min(text.size(), sizeof g_note);
    std::memcpy(g_note, text.data(), g_noteLength);
    g_noted = 0;

    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // Restartable system calls resume after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &m_previousInt);
    ::sigaction(SIGQUIT, &action, &m_previousQuit);
    ::sigaction(SIGHUP, &action, &m_previousHangUp);
}

CInterruptGuard::~CInterruptGuard() {
    ::sigaction(SIGINT, &m_previousInt, nullptr);
    ::sigaction(SIGQUIT, &m_previousQuit, nullptr);
    ::sigaction(SIGHUP, &m_previousHangUp, nullptr);
}

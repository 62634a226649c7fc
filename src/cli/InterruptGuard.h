// While a transfer with the radio runs, Ctrl-C (and Ctrl-\ or a closed terminal) does not end
// the program: a radio left half-written is worse than a few seconds of waiting, so the
// transfer runs to its end, as the progress window of the desktop program cannot be closed
// either. The first interrupt prints a note. One guard at a time, owned by the command running
// the transfer; the previous signal actions come back when it goes.
#pragma once

#include <signal.h>

#include <string>

class CInterruptGuard {
  public:
    explicit CInterruptGuard(const std::string& note);
    ~CInterruptGuard();
    CInterruptGuard(const CInterruptGuard&) = delete;
    CInterruptGuard& operator=(const CInterruptGuard&) = delete;

  private:
    struct sigaction m_previousInt {};
    struct sigaction m_previousQuit {};
    struct sigaction m_previousHangUp {};
};

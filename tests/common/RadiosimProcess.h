// velmcps-radiosim run as a child process of a test or benchmark, which owns the object: the
// first line of its output (the pseudo-terminal it serves) read within a bound, every wait
// bounded, the program killed if it is still running when the object goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class CRadiosimProcess {
  public:
    // Where the program's standard error goes: to ours, nowhere, or to a file for Stderr().
    enum class EStderr { Inherit, Discard, Capture };

    // Starts the built velmcps-radiosim with args and waits at most 10 s for its first line.
    explicit CRadiosimProcess(std::vector<std::string> args, EStderr err = EStderr::Inherit);
    ~CRadiosimProcess();
    CRadiosimProcess(const CRadiosimProcess&) = delete;
    CRadiosimProcess& operator=(const CRadiosimProcess&) = delete;

    // The path of the built program.
    static const char* Program();

    // False when the program could not be started (it is not built, say).
    bool Started() const { return m_started; }
    // The first line of its standard output, "" when no whole line came within 10 s.
    const std::string& FirstLine() const { return m_firstLine; }
    // The pseudo-terminal's path: the first line once the program serves.
    const std::string& Port() const { return m_firstLine; }

    // Sends signal number to the program while it runs.
    void Signal(int number);
    // Waits at most seconds for the program to end: its exit status, or -1 when it did not
    // end in time (it is killed with the object) or was ended by a signal.
    int Wait(int seconds = 10);
    // Ends the program with SIGTERM (it saves its --dump file first); true when it ended with
    // status 0 within 10 s.
    bool Stop();
    // What it wrote to standard error (EStderr::Capture only).
    std::string Stderr() const;

  private:
    void ReadFirstLine();

    bool m_started = false;
    pid_t m_pid = -1;
    int m_exitStatus = -1;
    int m_out = -1;
    std::string m_errPath;
    std::string m_firstLine;
};

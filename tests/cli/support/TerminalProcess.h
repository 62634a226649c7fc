// velmcps-cli run on a pseudo-terminal of its own for the terminal tests, which own the object:
// the terminal is the program's controlling terminal and its input, output and error; every
// read of it bounded, the program killed if it still runs when the object goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/CliProcess.h"

class CTerminalProcess {
  public:
    // Starts the built velmcps-cli with args on a fresh terminal, in a runtime folder of its own
    // so that no other instance's cable lock is waited for.
    explicit CTerminalProcess(const std::vector<std::string>& args);
    ~CTerminalProcess();
    CTerminalProcess(const CTerminalProcess&) = delete;
    CTerminalProcess& operator=(const CTerminalProcess&) = delete;

    // False when the terminal or the program could not be set up.
    bool Started() const { return m_pid > 0; }
    // Waits at most seconds for text in the output past what earlier waits found; true when it
    // came. The output up to the end of text counts as found.
    bool WaitFor(const std::string& text, int seconds = 30);
    // Types text at the keyboard ("\r" is the Enter key).
    void Type(const std::string& text);
    // Whether the terminal echoes what is typed, as the program has set it now.
    bool Echoes() const;
    // Reads the output until the program ends, at most seconds: its exit status, or -1 when it
    // did not end normally in time (it is killed then).
    int Wait(int seconds = 60);
    // Everything the program wrote to its terminal so far, as the terminal sent it: line ends
    // are "\r\n".
    const std::string& Transcript() const { return m_transcript; }

  private:
    // Reads what the terminal holds, waiting at most milliseconds for it; false once the
    // program's side of the terminal is closed.
    bool ReadSome(int milliseconds);
    void Kill();

    CTempFolder m_runtime;
    int m_master = -1;
    pid_t m_pid = -1;
    int m_status = -1;
    bool m_reaped = false;
    std::string m_transcript;
    size_t m_found = 0;
};

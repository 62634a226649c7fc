// device_instance_helper run as a child process: one more "instance" of the program for tests
// of what instances share. Lines of its output are waited for within a bound; the child is
// killed if it still runs when the object goes.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

class CDeviceInstanceProcess {
  public:
    // Starts the helper with the number of cables its fake driver lists.
    explicit CDeviceInstanceProcess(unsigned cables);
    ~CDeviceInstanceProcess();
    CDeviceInstanceProcess(const CDeviceInstanceProcess&) = delete;
    CDeviceInstanceProcess& operator=(const CDeviceInstanceProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    // Reads output lines until one satisfies accept (true) or seconds pass (false).
    bool WaitForLine(const std::function<bool(const std::string&)>& accept, int seconds = 10);
    // Sends a command line to the helper.
    void Send(const std::string& command);
    // Kills the helper at once, as a crash would, and reaps it.
    void Kill();
    // Asks the helper to quit; its exit status, or -1 when it did not end within seconds.
    int Quit(int seconds = 10);

  private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_pending;
};

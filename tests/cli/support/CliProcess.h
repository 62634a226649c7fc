// Runs the built programs for the command-line tests: velmcps-cli with its output captured,
// and velmcps-radiosim serving a simulated radio on a pseudo-terminal. Every wait is bounded;
// a program still running when its object goes is killed.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/RadioImage.h"

struct SCliRun {
    int status = -1;  // exit status, -1 when the program did not end normally in time
    std::string out;
    std::string err;
};

struct SCliRunOptions {
    std::string input;                  // fed to the program's standard input
    std::optional<uint64_t> fileLimit;  // RLIMIT_FSIZE in bytes: writes beyond it fail
    int timeoutSeconds = 60;
};

// Runs velmcps-cli with args in the folder of the test's temporary files.
SCliRun RunCli(const std::vector<std::string>& args, const SCliRunOptions& options = {});

// A temporary folder removed with its contents when the object goes.
class CTempFolder {
  public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;
    std::string Path(const std::string& name) const { return m_path + "/" + name; }

  private:
    std::string m_path;
};

class CRadiosimProcess {
  public:
    // Starts velmcps-radiosim with args (an --image or --model among them, as wanted).
    explicit CRadiosimProcess(std::vector<std::string> args);
    ~CRadiosimProcess();
    CRadiosimProcess(const CRadiosimProcess&) = delete;
    CRadiosimProcess& operator=(const CRadiosimProcess&) = delete;

    // The pseudo-terminal's path, "" when the program did not tell it within 10 s.
    const std::string& Port() const { return m_port; }
    // Ends the program with SIGTERM (it saves its --dump file first); true when it ended.
    bool Stop();

  private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_port;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
// Saves image as a radiosim image file at path.
void SaveImage(const CRadioImage& image, const std::string& path);
// Loads a radiosim image file.
CRadioImage LoadImage(const std::string& path);

// Runs the built velmcps-cli for the command-line tests with its output captured, in a bounded
// wait; and the files those tests hand to it and to velmcps-radiosim.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/TempFolder.h"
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
    // XDG_DATA_HOME of the program (where write backups go); "" : a fresh folder of the run.
    std::string dataHome;
};

// Runs velmcps-cli with args in the folder of the test's temporary files.
SCliRun RunCli(const std::vector<std::string>& args, const SCliRunOptions& options = {});

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
// Saves image as a radiosim image file at path.
void SaveImage(const CRadioImage& image, const std::string& path);
// Loads a radiosim image file.
CRadioImage LoadImage(const std::string& path);

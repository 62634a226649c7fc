// The desktop program's command line: "velmcps [--simulate[=MODEL]] [PROFILE.mrs]".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/device/DeviceController.h"

struct SAppOptions {
    SDeviceOptions device;
    // The profile to open at start.
    std::optional<std::string> profilePath;
};

// Parses the arguments after the program name. False with the argument not understood in
// badArgument.
bool ParseAppOptions(const std::vector<std::string>& args, SAppOptions& options,
                     std::string& badArgument);
// The message that refuses a --simulate model the simulated radio cannot be (it names the
// models it can be); empty when there is none to refuse.
std::string SimulatedModelProblem(const SAppOptions& options);

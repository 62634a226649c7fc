// The command line of velmcps-radiosim, parsed into plain values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SRadiosimOptions {
    std::string model;      // empty: the default model
    std::string imageFile;  // --image: load the radio from this JSON file
    std::string dumpFile;   // --dump: save the memory here on exit
    // --swap-image (repeatable): the radios put on the cable in turn, one at each SIGUSR1
    std::vector<std::string> swapImages;
    bool log = false;
    bool countBytes = false;  // --count-bytes: tell at exit the bytes that crossed the line
    std::optional<uint8_t> status;
    bool refuseWrites = false;
    uint32_t refuseWriteNumber = 0;
    uint32_t dropWriteNumber = 0;  // --drop-write N
    bool stray = false;
    bool corruptOnce = false;
    uint32_t silenceAfter = 0;
    uint32_t slowMs = 0;
    bool pace = false;
    uint32_t turnaroundMs = 2;
    uint32_t idleTimeoutS = 300;
    bool writesNeedProgramming = false;
    bool help = false;
};

// Throws std::invalid_argument with a message naming the offending argument.
SRadiosimOptions ParseRadiosimOptions(const std::vector<std::string>& args);
std::string RadiosimUsage();

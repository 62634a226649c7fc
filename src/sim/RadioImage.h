// One simulated radio: what it answers about itself (model, firmware identity, programming
// status) and its memory. Owned by the CRadioSimulator that plays it; saved as a JSON file by
// CRadioImageFile.
#pragma once

#include <cstdint>
#include <string>

#include "sim/RadioMemory.h"

struct CRadioImage {
    std::string model;     // eight-character model identifier, for diagnostics and files
    std::string firmware;  // three characters answered by Read firmware identity
    uint8_t status = 0;    // answered by Read status; 0 = programming accepted
    CRadioMemory memory;
};

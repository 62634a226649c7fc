// The programming cables among the devices a cable driver offers, as a person knows them:
// device index, device path and USB description. Used by every front end to choose a cable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "link/CableDriver.h"

struct SCableEntry {
    uint32_t index = 0;
    std::string device;
    std::string description;
};

// The programming cables of driver, in device index order; none when listing fails.
std::vector<SCableEntry> ListProgrammingCables(ICableDriver& driver);

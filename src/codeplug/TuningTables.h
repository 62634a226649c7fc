// The two model-specific tuning tables the write job's tuning fix-up compares with the
// radio's tuning area (0x10C9C) and writes there byte for byte when they differ.
#pragma once

#include <array>
#include <cstdint>

#include "codeplug/MemoryMap.h"

using TuningTable = std::array<uint8_t, MemoryMap::kTuningTableLength>;

// Variant 'V' handhelds of power class 5.
extern const TuningTable kTuningTableA;
// Other handhelds of power class 4: table A with byte 89 0x33 instead of 0x43.
extern const TuningTable kTuningTableB;

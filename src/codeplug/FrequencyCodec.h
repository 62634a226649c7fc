// Frequency table entries to hertz and back (reference divider 7, auxiliary value 4).
#pragma once

#include <cstdint>

#include "codeplug/VirtualCP.h"

// ((16 800 000 / (R + 1)) * (base + N) + 2 * F) >> 1, in 32-bit unsigned arithmetic.
uint32_t DecodeFrequencyHz(const FrequencyEntry& entry, uint32_t synthBase);

// R = 7, auxiliary 4, N and F from hz; power_level, compander_lle_mode, bandwidth are 0.
FrequencyEntry EncodeFrequency(uint32_t hz, uint32_t synthBase);

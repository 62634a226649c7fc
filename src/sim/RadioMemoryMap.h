// Where the radio keeps each area of its codeplug, as the simulator lays it out.
#pragma once

#include <cstdint>

namespace radiomap {

inline constexpr uint32_t kConfiguration = 0x10000;
inline constexpr uint32_t kConfigurationSize = 410;
inline constexpr uint32_t kFrequencyTable = 0x10800;
inline constexpr uint32_t kFrequencyEntrySize = 6;
inline constexpr uint32_t kFrequencyEntries = 99;
inline constexpr uint32_t kFrequencyRange = 0x10A80;
inline constexpr uint32_t kLimits = 0x10A8C;
inline constexpr uint32_t kLimitsSize = 20;
inline constexpr uint32_t kSerialClone = 0x10C01;
inline constexpr uint32_t kToneModeMarker = 0x10C8E;
inline constexpr uint32_t kTuning = 0x10C9C;
inline constexpr uint32_t kTuningSize = 196;
inline constexpr uint32_t kSynthesizerBase = 0x10D80;
inline constexpr uint32_t kFactory = 0x10E18;
inline constexpr uint32_t kFactorySize = 32;
inline constexpr uint32_t kTuningFixup = 0x20466;

}  // namespace radiomap

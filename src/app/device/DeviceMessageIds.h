// String-table ids the device side uses beyond those of src/core/MessageIds.h.
#pragma once

#include <cstdint>

// "&OK", the progress window's button.
inline constexpr uint32_t kDeviceOkButton = 140;
// "There is no radio model "%s" to simulate." (velmcps-cli tells the same).
inline constexpr uint32_t kDeviceUnknownSimulatedModel = 5415;

// Tests on a radio's model and firmware identity that choose codec layouts and decide the
// tuning fix-up of a write: model variant 'V', display model, power class, maxCodes layout.
#pragma once

#include <cstdint>

#include "codeplug/RadioInfo.h"
#include "codeplug/VirtualCP.h"

// Model variant 'V': the second model character is 'V'.
bool IsVariantV(const VirtualCP& cp);
bool IsVariantV(const RadioInfo& info);

// Display model: the third model character is 'D'.
bool IsDisplayRadio(const VirtualCP& cp);
bool IsDisplayRadio(const RadioInfo& info);

// Power class: the first model number (4 or 5 on the handhelds the tuning fix-up concerns).
uint8_t PowerClass(const VirtualCP& cp);
uint8_t PowerClass(const RadioInfo& info);
inline bool IsHandheldPowerClass(uint8_t powerClass) {
    return powerClass == 4 || powerClass == 5;
}

// The read job's choice of the newer limits layout (maxCodes in byte 18): phase 'R' with
// firmware number 17 or more, or phase 'D' with second character '7' or more.
bool ReadJobUsesNewCodesLayout(char phase, char version, char revision);
// The radio-information job's narrower test: 'R', '1', '7' or more; or 'D', exactly '7'.
bool RadioInfoUsesNewCodesLayout(char phase, char version, char revision);

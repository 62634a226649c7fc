// The record's button map and scan list: sixteen 4-bit button entries (entry n in byte n / 2,
// low half for even n) and a 24-bit scan list (channel j in byte j / 8, bit j % 8).
#pragma once

#include <cstdint>

#include "codeplug/VirtualCP.h"

// Button entries the profile names.
inline constexpr int kButtonUpperRight = 5;
inline constexpr int kButtonSide1 = 6;
inline constexpr int kButtonLowerLeft = 8;
inline constexpr int kButtonLowerRight = 9;
inline constexpr int kButtonSide2 = 11;

inline uint8_t GetButtonEntry(const VirtualCP& cp, int entry) {
    const uint8_t byte = cp.buttonMap[static_cast<size_t>(entry / 2)];
    return (entry % 2 == 0) ? (byte & 0x0F) : static_cast<uint8_t>(byte >> 4);
}

inline void SetButtonEntry(VirtualCP& cp, int entry, uint8_t value) {
    uint8_t& byte = cp.buttonMap[static_cast<size_t>(entry / 2)];
    if (entry % 2 == 0) {
        byte = static_cast<uint8_t>((byte & 0xF0) | (value & 0x0F));
    } else {
        byte = static_cast<uint8_t>((byte & 0x0F) | ((value & 0x0F) << 4));
    }
}

inline bool InScanList(const VirtualCP& cp, int channel) {
    const uint8_t byte = cp.scanList[static_cast<size_t>(channel / 8)];
    return ((byte >> (channel % 8)) & 1) != 0;
}

inline void SetInScanList(VirtualCP& cp, int channel, bool in) {
    uint8_t& byte = cp.scanList[static_cast<size_t>(channel / 8)];
    const auto mask = static_cast<uint8_t>(1u << (channel % 8));
    byte = in ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
}

// What the radio-information job learns about the radio about to be read or written.
#pragma once

#include <array>
#include <cstdint>

struct RadioInfo {
    std::array<char, 3> modelChars{};       // factory block bytes 10-12
    std::array<uint8_t, 5> modelNumbers{};  // factory block bytes 13-17
    char firmwarePhase = 0;
    char firmwareVersion = 0;
    char firmwareRevision = 0;
    char codeplugPhase = 0;                  // factory byte 18
    uint8_t codeplugVersion = 0;             // factory byte 19
    std::array<char, 4> password{};          // configuration bytes 9-12
    uint8_t max_valid_freqs = 0;             // limits byte 6
    uint8_t serial_clone_compatibility = 0;  // 0x10C01
    uint32_t maxCodes = 0;
    // The synthesizer base (0x10D80), read for a write only (0: not read). A profile is
    // encoded on it, so that the radio decodes the frequencies the profile names.
    uint16_t synthBase = 0;

    void Clear() { *this = RadioInfo(); }
};

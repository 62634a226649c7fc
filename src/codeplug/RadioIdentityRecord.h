// Which radio is on the cable: its serial number, model and firmware identity, and what a
// write's checks and encoding take from it (its own frequency range, synthesizer base and
// password). Read with the radio information of a write and again by the write job right
// before its first block, so that a radio put on the cable in between is never written.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct SRadioIdentityRecord {
    std::array<char, 10> serial{};
    std::array<char, 3> modelChars{};
    std::array<uint8_t, 5> modelNumbers{};
    std::array<char, 3> firmware{};
    uint32_t startFreq = 0;  // Hz; the radio's own range, kept beside the identity
    uint32_t endFreq = 0;
    uint16_t synthBase = 0;          // 0x10D80: the base the frequency entries are encoded on
    std::array<char, 4> password{};  // configuration bytes 9-12

    // Serial, model and firmware are the same.
    bool IsSameRadio(const SRadioIdentityRecord& other) const;
    // The same radio holding the same range, base and password: what the checks were made on.
    bool IsSameRadioAndData(const SRadioIdentityRecord& other) const;
    // The radio's range, when its memory holds a plausible one (not erased, start below end).
    bool HasFrequencyRange() const;

    std::string ModelText() const;   // "WVR51622"
    std::string SerialText() const;  // up to the first zero or blank padding
    std::string FirmwareText() const;
};

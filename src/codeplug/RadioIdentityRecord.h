// Which radio is on the cable: its serial number, model and firmware identity, and the frequency
// range the radio itself allows. Taken when a write's checks pass and again just before the
// write changes anything, so that a radio put on the cable in between is never written unchecked.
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

    // Serial, model and firmware are the same; the range is not compared.
    bool IsSameRadio(const SRadioIdentityRecord& other) const;
    // The radio's range, when its memory holds a plausible one (not erased, start below end).
    bool HasFrequencyRange() const;

    std::string ModelText() const;   // "WVR51622"
    std::string SerialText() const;  // up to the first zero or blank padding
    std::string FirmwareText() const;
};

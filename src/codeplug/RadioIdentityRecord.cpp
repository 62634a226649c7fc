/*
 * Compares two readings of a radio's identity and turns its fixed-size fields into text. The wider
 * comparison builds on the narrower one, so equal frequencies, base and password count only on the
 * same radio.
 */
#include "codeplug/RadioIdentityRecord.h"

bool SRadioIdentityRecord::IsSameRadio(const SRadioIdentityRecord& other) const {
    return serial == other.serial && modelChars == other.modelChars &&
           modelNumbers == other.modelNumbers && firmware == other.firmware;
}

bool SRadioIdentityRecord::IsSameRadioAndData(const SRadioIdentityRecord& other) const {
    return IsSameRadio(other) && startFreq == other.startFreq && endFreq == other.endFreq &&
           synthBase == other.synthBase && password == other.password;
}

bool SRadioIdentityRecord::HasFrequencyRange() const {
    // An erased start needs no test of its own: no 32-bit end lies above 0xFFFFFFFF.
    return startFreq != 0 && endFreq != 0xFFFFFFFFu && startFreq < endFreq;
}

std::string SRadioIdentityRecord::ModelText() const {
    std::string text(modelChars.begin(), modelChars.end());
    for (uint8_t number : modelNumbers) {
        // Goes through decimal text because appending the uint8_t itself would add a raw
        // character.
        text += std::to_string(number);
    }
    return text;
}

std::string SRadioIdentityRecord::SerialText() const {
    std::string text;
    for (char c : serial) {
        if (c == '\0') {
            break;
        }
        text += c;
    }
    // Trims trailing blanks only; a blank inside stays. Empty or all-blank text gives npos, hence
    // an empty result.
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string SRadioIdentityRecord::FirmwareText() const {
    return {firmware.begin(), firmware.end()};
}

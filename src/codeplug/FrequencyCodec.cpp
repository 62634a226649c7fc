/*
 * Splits a frequency into a coarse multiple of 1 050 000 Hz and a remainder in hertz, and joins
 * them again; both directions need the same synthBase.
 */
#include "codeplug/FrequencyCodec.h"

uint32_t DecodeFrequencyHz(const FrequencyEntry& entry, uint32_t synthBase) {
    const uint32_t fraction = (entry.fractionHigh << 16) | (entry.fractionLow & 0xFFFFu);
    const uint32_t step = 16800000u / (static_cast<uint32_t>(entry.R) + 1u);
    return (step * (synthBase + entry.N) + 2u * fraction) >> 1;
}

FrequencyEntry EncodeFrequency(uint32_t hz, uint32_t synthBase) {
    FrequencyEntry entry;
    // For 462 562 500 Hz, q is 440 and the remainder 562 500, stored as halves 8 and 38 212. With
    // a base of 400, N is 40.
    const uint32_t q = hz / 1050000u;
    entry.R = 7;
    entry.auxiliary = 4;
    entry.N = static_cast<uint8_t>((q - synthBase) & 0xFFu);
    const uint32_t fraction = (2u * hz - 2100000u * q) >> 1;
    entry.fractionHigh = (fraction >> 16) & 0x7FFu;
    entry.fractionLow = fraction & 0xFFFFu;
    return entry;
}

// Frequency table entries to and from their six bytes in radio memory (0x10800, 6 bytes per
// entry): R, N, power level, compander mode, bandwidth, auxiliary value and the 27-bit fraction.
#pragma once

#include <array>
#include <cstdint>

#include "codeplug/ByteView.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/VirtualCP.h"

FrequencyEntry DecodeFrequencyEntry(CConstByteView entryBytes);
// Byte 0 bit 7 is 0 and the auxiliary value is always written as 4; every other field is cut
// to its width.
std::array<uint8_t, MemoryMap::kFrequencyEntryLength> EncodeFrequencyEntry(
    const FrequencyEntry& entry);

// Entries the record holds: max_valid_freqs, at most 99.
int FrequencyEntryCount(const VirtualCP& cp);
// The first FrequencyEntryCount entries from the table read at 0x10800.
void DecodeFrequencyTable(CConstByteView table, VirtualCP& cp);

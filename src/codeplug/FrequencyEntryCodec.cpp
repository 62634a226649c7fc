/*
 * Packs frequency entries into six bytes and unpacks them, one at a time or as a whole table. A
 * field list covers the small members, while the fraction is handled apart because the record
 * keeps it in two halves. Decoding a table takes its length from the record, so the limits must be
 * in cp first.
 */
#include "codeplug/FrequencyEntryCodec.h"

#include <algorithm>
#include <span>

#include "codeplug/BitField.h"

namespace {

constexpr uint8_t kAuxiliaryWritten = 4;
constexpr size_t kFractionOffset = 2;
constexpr int kFractionTopBit = 2;
// Three bits of byte 2 plus bytes 3 to 5, matching the record's 11 high and 16 low bits.
constexpr int kFractionWidth = 27;

// Each row gives byte, top bit, width and member. Together the rows fill the entry from byte 0 bit
// 6 down to byte 2 bit 3, where the fraction follows.
constexpr BitField<FrequencyEntry> kEntryFields[] = {
    {0, 6, 4, &FrequencyEntry::R},
    {0, 2, 7, &FrequencyEntry::N},  // byte 0 bits 2-0, then byte 1 bits 7-4
    {1, 3, 2, &FrequencyEntry::power_level},
    {1, 1, 2, &FrequencyEntry::compander_lle_mode},
    {2, 7, 2, &FrequencyEntry::bandwidth},
    {2, 5, 3, &FrequencyEntry::auxiliary},
};

}  // namespace

FrequencyEntry DecodeFrequencyEntry(CConstByteView entryBytes) {
    const CConstByteView bytes = entryBytes.Sub(0, MemoryMap::kFrequencyEntryLength);
    FrequencyEntry entry;
    DecodeFields<FrequencyEntry>(kEntryFields, bytes, entry);
    const uint32_t fraction = bytes.Bits(kFractionOffset, kFractionTopBit, kFractionWidth);
    entry.fractionHigh = fraction >> 16;
    entry.fractionLow = fraction & 0xFFFFu;
    return entry;
}

std::array<uint8_t, MemoryMap::kFrequencyEntryLength> EncodeFrequencyEntry(
    const FrequencyEntry& entry) {
    std::array<uint8_t, MemoryMap::kFrequencyEntryLength> raw{};
    const CByteView bytes{std::span<uint8_t>(raw)};
    // The auxiliary value is replaced in a copy, leaving the caller's entry as it was.
    FrequencyEntry written = entry;
    written.auxiliary = kAuxiliaryWritten;
    EncodeFields<FrequencyEntry>(kEntryFields, written, bytes);
    // Masking the low half keeps stray upper bits from spilling into the high half; masking the
    // high half keeps the sum within 27 bits.
    const uint32_t fraction = ((entry.fractionHigh & 0x7FFu) << 16) | (entry.fractionLow & 0xFFFFu);
    bytes.SetBits(kFractionOffset, kFractionTopBit, kFractionWidth, fraction);
    return raw;
}

int FrequencyEntryCount(const VirtualCP& cp) {
    return std::min<int>(cp.max_valid_freqs, kMaxFrequencyEntries);
}

// Entries past the count keep their former values.
void DecodeFrequencyTable(CConstByteView table, VirtualCP& cp) {
    const int count = FrequencyEntryCount(cp);
    table.Sub(0, static_cast<size_t>(count) * MemoryMap::kFrequencyEntryLength);  // all or none
    for (int i = 0; i < count; ++i) {
        const size_t at = static_cast<size_t>(i) * MemoryMap::kFrequencyEntryLength;
        cp.frequencies[static_cast<size_t>(i)] =
            DecodeFrequencyEntry(table.Sub(at, MemoryMap::kFrequencyEntryLength));
    }
}

#include "codeplug/ChannelCodec.h"

#include "codeplug/BitField.h"
#include "codeplug/MemoryMap.h"

namespace {

using F = BitField<ChannelRecord>;
using C = ChannelRecord;

// Each entry is byte, top bit, width and member. With the name and the checksum, these entries
// cover the bits that matter in bytes 0 to 13.
constexpr F kChannelFields[] = {
    {0, 7, 8, &C::rx_freq_ndx},     {1, 7, 8, &C::rx_code},        {2, 7, 8, &C::tx_freq_ndx},
    {3, 7, 8, &C::tx_code},         {4, 7, 1, &C::tx_bw},          {4, 6, 1, &C::talkaround_power},
    {4, 5, 1, &C::autoScan},        {4, 4, 2, &C::scramble_code},  {4, 2, 1, &C::repeater},
    {4, 1, 1, &C::rx_bw},           {4, 0, 1, &C::repeater_power}, {5, 7, 1, &C::disable_channel},
    {6, 7, 1, &C::talkaround_scan},
};

constexpr size_t kNameOffset = 5;
constexpr size_t kFlaggedNameChars = 2;  // bytes 5 and 6 carry a flag in bit 7
constexpr size_t kChecksumOffset = 13;
constexpr uint8_t kChecksumSeed = 0x5A;

}  // namespace

std::span<const BitField<ChannelRecord>> ChannelFieldTable() {
    return kChannelFields;
}

uint8_t ChannelChecksum(CConstByteView recordBytes) {
    unsigned sum = kChecksumSeed;
    for (size_t i = 0; i < kChecksumOffset; ++i) {
        sum += recordBytes.U8(i);
    }
    return static_cast<uint8_t>(sum & 0xFFu);
}

ChannelRecord DecodeChannelRecord(CConstByteView recordBytes) {
    const CConstByteView bytes = recordBytes.Sub(0, MemoryMap::kChannelRecordLength);
    ChannelRecord channel;
    DecodeFields<ChannelRecord>(kChannelFields, bytes, channel);
    for (size_t i = 0; i < channel.name.size(); ++i) {
        // A flagged character starts at bit 6 with width 7, the others at bit 7 with width 8.
        const int width = i < kFlaggedNameChars ? 7 : 8;
        channel.name[i] = static_cast<char>(bytes.Bits(kNameOffset + i, width - 1, width));
    }
    channel.checksum = bytes.U8(kChecksumOffset);
    return channel;
}

void EncodeChannelRecord(const ChannelRecord& channel, CByteView recordBytes) {
    const CByteView bytes = recordBytes.Sub(0, MemoryMap::kChannelRecordLength);
    for (size_t i = 0; i < channel.name.size(); ++i) {
        const int width = i < kFlaggedNameChars ? 7 : 8;
        bytes.SetBits(kNameOffset + i, width - 1, width, static_cast<uint8_t>(channel.name[i]));
    }
    EncodeFields<ChannelRecord>(kChannelFields, channel, bytes);
    // This must come last, because the sum takes in the name and flag bytes set above.
    bytes.SetU8(kChecksumOffset, ChannelChecksum(bytes));
}

/*
 * The block is handled in three parts, each at fixed offsets: settings, channel records and custom
 * code words. Both directions use the same channel count and the same walk over the custom words,
 * so they agree on what the radio has. Each direction checks the buffer length first, which keeps
 * a short buffer from leaving a half-changed result.
 */
#include "codeplug/ConfigCodec.h"

#include <algorithm>

#include "codeplug/ChannelCodec.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/RadioIdentity.h"
#include "codeplug/SettingsCodec.h"

namespace {

size_t ChannelOffset(int channel) {
    return MemoryMap::kChannelRecordsOffset +
           static_cast<size_t>(channel) * MemoryMap::kChannelRecordLength;
}

// Word index in the record (0-5 tones, 6-11 digital codes) and its block offset.
template <class Visit>
void ForEachPresentWord(uint32_t maxCodes, Visit visit) {
    // The visitor decides what happens to a word, so the length check, decoding and encoding share
    // these offsets. Word 7 is the second of the digital group and lies 2 bytes after that group's
    // offset.
    const auto group = [&visit](size_t first, size_t offset) {
        for (size_t i = 0; i < MemoryMap::kCustomWordsPerGroup; ++i) {
            visit(first + i, offset + 2 * i);
        }
    };
    if (HasCustomTones(maxCodes)) {
        group(0, MemoryMap::kCustomToneWordsOffset);
    }
    if (HasCustomDigitalCodes(maxCodes)) {
        group(MemoryMap::kCustomWordsPerGroup, MemoryMap::kCustomDigitalWordsOffset);
    }
}

}  // namespace

int ChannelRecordCount(const VirtualCP& cp) {
    // The cap keeps a larger limit reported by a radio from indexing past the channel array.
    return std::min<int>(cp.maxChannels, kMaxChannelRecords);
}

bool HasCustomTones(uint32_t maxCodes) {
    return maxCodes > kStandardCodeListCodes;
}

bool HasCustomDigitalCodes(uint32_t maxCodes) {
    return maxCodes > kExtendedCodeListCodes;
}

size_t ConfigWriteLength(uint32_t maxCodes) {
    // The larger limit is tested first because a maxCodes above 213 passes both tests: 214 gives
    // 410 bytes, 213 gives 398.
    if (HasCustomDigitalCodes(maxCodes)) {
        return MemoryMap::kConfigWriteLengthAllCustom;
    }
    if (HasCustomTones(maxCodes)) {
        return MemoryMap::kConfigWriteLengthCustomTones;
    }
    return MemoryMap::kConfigWriteLengthNoCustom;
}

void DecodeConfigBlock(CConstByteView block, VirtualCP& cp) {
    // Refuse a short block before the record changes.
    size_t needed = ChannelOffset(ChannelRecordCount(cp));
    // A word takes two bytes, so its end is offset + 2. The groups that maxCodes rules out do not
    // raise the length needed.
    ForEachPresentWord(cp.maxCodes,
                       [&needed](size_t, size_t offset) { needed = std::max(needed, offset + 2); });
    // The returned view is dropped; the call is made for the exception it throws on a short block.
    block.Sub(0, needed);
    DecodeSettings(block, cp);
    for (int j = 0; j < ChannelRecordCount(cp); ++j) {
        cp.channels[static_cast<size_t>(j)] =
            DecodeChannelRecord(block.Sub(ChannelOffset(j), MemoryMap::kChannelRecordLength));
    }
    ForEachPresentWord(
        cp.maxCodes, [&](size_t word, size_t offset) { cp.customTones[word] = block.U16(offset); });
}

void EncodeConfigBlock(const VirtualCP& cp, CByteView block) {
    // Refuse a short buffer before the first byte changes.
    const CByteView bytes = block.Sub(0, ConfigWriteLength(cp.maxCodes));
    EncodeSettings(cp, IsDisplayRadio(cp), bytes);
    // Each record gets a view of exactly its own bytes, so a channel cannot spill into the next
    // one.
    for (int j = 0; j < ChannelRecordCount(cp); ++j) {
        EncodeChannelRecord(cp.channels[static_cast<size_t>(j)],
                            bytes.Sub(ChannelOffset(j), MemoryMap::kChannelRecordLength));
    }
    ForEachPresentWord(cp.maxCodes, [&](size_t word, size_t offset) {
        bytes.SetU16(offset, cp.customTones[word]);
    });
}

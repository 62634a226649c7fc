/*
 * Assembles each request's body in a local array and hands it to the frame builders, which add
 * header, length and checksum. Arguments are checked before that, and a result of 0 means nothing
 * was written to out.
 */
#include "link/RadioRequests.h"

#include <algorithm>

#include "link/Frame.h"

namespace request {

namespace {
// Stores the low 24 bits, high byte first: 0x012345 becomes 01 23 45. The top eight bits are
// dropped.
void PutAddress(uint32_t address, uint8_t* out) {
    out[0] = static_cast<uint8_t>((address >> 16) & 0xFF);
    out[1] = static_cast<uint8_t>((address >> 8) & 0xFF);
    out[2] = static_cast<uint8_t>(address & 0xFF);
}
}  // namespace

size_t BuildReadBlock(uint32_t count, uint32_t address, std::span<uint8_t> out) {
    if (count < 1 || count > frame::kMaxBlock) {
        return 0;
    }
    // Reading 32 bytes at 0x001000 gives FF 11 00 05 20 00 10 00 BA.
    std::array<uint8_t, 4> body{static_cast<uint8_t>(count)};
    PutAddress(address, &body[1]);
    return frame::BuildLong(kReadBlockCode, body, out);
}

size_t BuildWriteBlock(uint32_t address, std::span<const uint8_t> data, std::span<uint8_t> out) {
    if (data.empty() || data.size() > frame::kMaxBlock) {
        return 0;
    }
    std::array<uint8_t, 3 + frame::kMaxBlock> body{};
    PutAddress(address, body.data());
    std::copy(data.begin(), data.end(), body.begin() + 3);
    // Passes only the filled part, so 5 data bytes make a body of 8 and a length field of 9.
    return frame::BuildLong(kWriteBlockCode, std::span(body).first(3 + data.size()), out);
}

size_t BuildApply(uint8_t p, uint8_t q, std::span<uint8_t> out) {
    const std::array<uint8_t, 4> body{0x1F, p, q, 0x00};
    return frame::BuildLong(kApplyCode, body, out);
}

size_t BuildWriteFrequencyEntry(uint8_t index, std::span<const uint8_t, kFrequencyEntrySize> entry,
                                std::span<uint8_t> out) {
    if (index >= kMaxFrequencyEntries) {
        return 0;
    }
    std::array<uint8_t, 2 + kFrequencyEntrySize> body{0x04, index};
    std::copy(entry.begin(), entry.end(), body.begin() + 2);
    return frame::BuildLong(kFrequencyEntryCode, body, out);
}

size_t BuildFinishFrequencyTable(uint8_t count, uint8_t flag, std::span<uint8_t> out) {
    // Three data bytes and the code make n = 4, hence F4. The code is shared with the entry
    // request; the first data byte, 05 against 04, separates the two.
    const std::array<uint8_t, 3> data{0x05, count, flag};
    return frame::BuildShort(kFrequencyEntryCode, data, out);
}

}  // namespace request

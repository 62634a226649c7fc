/*
 * Lays a code and its payload out as a complete frame in the caller's buffer, and sorts codes by
 * how their answers are read. Both builders check sizes before the first write, so a refused frame
 * leaves out untouched, and they compute the checksum last because it covers every byte before it.
 */
#include "link/Frame.h"

#include <algorithm>

namespace frame {

uint8_t Checksum(std::span<const uint8_t> bytes) {
    uint8_t sum = 0;
    for (uint8_t b : bytes) {
        sum = static_cast<uint8_t>(sum + b);
    }
    // For F2 23 09 the sum wraps from 0x11E to 0x1E, so the checksum is 0xE1.
    return static_cast<uint8_t>(0xFF - sum);
}

size_t BuildLong(uint8_t code, std::span<const uint8_t> body, std::span<uint8_t> out) {
    const size_t length = body.size() + 1;  // body and checksum
    // Four body bytes give length 5 and a frame of 9 bytes.
    const size_t size = 4 + length;
    if (length > 0xFFFF || out.size() < size) {
        return 0;
    }
    out[0] = kLongHeader;
    out[1] = code;
    out[2] = static_cast<uint8_t>(length >> 8);
    out[3] = static_cast<uint8_t>(length & 0xFF);
    std::copy(body.begin(), body.end(), out.begin() + 4);
    out[size - 1] = Checksum(out.first(size - 1));
    return size;
}

size_t BuildShort(uint8_t code, std::span<const uint8_t> data, std::span<uint8_t> out) {
    const size_t n = data.size() + 1;  // code and data
    const size_t size = n + 2;
    if (data.size() > kMaxShortData || out.size() < size) {
        return 0;
    }
    out[0] = static_cast<uint8_t>(kShortHeaderBase + n);
    out[1] = code;
    std::copy(data.begin(), data.end(), out.begin() + 2);
    out[size - 1] = Checksum(out.first(size - 1));
    return size;
}

bool IsAcknowledgeOnly(std::span<const uint8_t> request) {
    return request.size() >= 2 && request[0] == kLongHeader && request[1] == kAcknowledgeOnlyCode;
}

bool HasAddress(uint8_t code) {
    return code == kReadBlockResponse || code == kWriteBlockResponse ||
           code == kWriteRefusedResponse;
}

}  // namespace frame

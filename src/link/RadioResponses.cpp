/*
 * Picks single values out of an answer's data bytes, checking the length first so that a short
 * answer yields none.
 */
#include "link/RadioResponses.h"

namespace response {

std::optional<uint8_t> ReadStatusValue(std::span<const uint8_t> data) {
    if (data.size() < 3) {
        return std::nullopt;
    }
    // 0xE8 gives 8, which ReadStatusMessageId maps to the factory reset message.
    return static_cast<uint8_t>(data[2] & 0x1F);
}

uint32_t ReadStatusMessageId(uint32_t status) {
    switch (status & 0x1F) {
        case 0:
            return 0;
        case 8:
            return kFactoryResetMessageId;
        default:
            return kReturnToManufacturerMessageId;
    }
}

std::optional<std::string> FirmwareIdentity(std::span<const uint8_t> data) {
    if (data.size() < 4) {
        return std::nullopt;
    }
    return std::string(data.begin() + 1, data.begin() + 4);
}

}  // namespace response

// What the jobs take from the radio's answers: the programming status of Read status, the
// firmware identity, and the string-table ids of the status messages (looked up above).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace response {

// String-table ids of the Read status messages, shown as "Warning" ": " message.
inline constexpr uint32_t kFactoryResetMessageId = 5001;
inline constexpr uint32_t kReturnToManufacturerMessageId = 5002;
inline constexpr uint32_t kWarningMessageId = 5003;

// The status in data byte 2 (low five bits); none when the answer is shorter than 3 bytes.
std::optional<uint8_t> ReadStatusValue(std::span<const uint8_t> data);

// The message id for a status: 0 when the radio accepts programming (low five bits 0),
// kFactoryResetMessageId for 8, kReturnToManufacturerMessageId for any other value.
uint32_t ReadStatusMessageId(uint32_t status);

// The three characters in data bytes 1 to 3 (phase letter and two digits); none when the
// answer is shorter than 4 bytes.
std::optional<std::string> FirmwareIdentity(std::span<const uint8_t> data);

}  // namespace response

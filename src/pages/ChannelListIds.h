// String and control identifiers of the scan list page and of the channels overview's table
// (the program's own texts; the product's are numbered below 1000).
#pragma once

#include <cstdint>

// Undo and Redo names of a scan list move.
inline constexpr uint32_t kMsgStepAddToScanList = 5880;
inline constexpr uint32_t kMsgStepRemoveFromScanList = 5881;
// Column titles of the channels overview's table.
inline constexpr uint32_t kMsgColumnReceiveFrequency = 5882;
inline constexpr uint32_t kMsgColumnTransmitFrequency = 5883;
inline constexpr uint32_t kMsgColumnReceiveCode = 5884;
inline constexpr uint32_t kMsgColumnTransmitCode = 5885;
inline constexpr uint32_t kMsgColumnDisabled = 5886;
inline constexpr uint32_t kMsgColumnTalkaroundScan = 5887;
inline constexpr uint32_t kMsgColumnAutoScan = 5889;
inline constexpr uint32_t kMsgColumnScanList = 5890;
inline constexpr uint32_t kMsgColumnFrequency = 5891;  // a model without repeater operation
inline constexpr uint32_t kMsgColumnCode = 5892;       // a model without repeater operation
// The accessible name of the overview's table.
inline constexpr uint32_t kMsgChannelTableName = 5888;

// The overview's table of every used channel.
inline constexpr int kChannelTableId = 1070;

// Names of the string-table ids the program's code refers to. Ids below 1000 are the
// product's documented message ids; ids from 5000 up are the program's own texts.
#pragma once

#include <cstdint>

inline constexpr uint32_t kMsgUnknownError = 131;
inline constexpr uint32_t kMsgProgrammingError107 = 132;
inline constexpr uint32_t kMsgProgrammingError108 = 133;
inline constexpr uint32_t kMsgFatalError102 = 134;
inline constexpr uint32_t kMsgInvalidProfile = 135;
inline constexpr uint32_t kMsgFailedToLoadProfile = 136;
inline constexpr uint32_t kMsgFatalError101 = 137;
inline constexpr uint32_t kMsgInvalidValue = 261;
inline constexpr uint32_t kMsgFilesNotAvailable = 315;
inline constexpr uint32_t kMsgFileFormatErrorSave = 533;

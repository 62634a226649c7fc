// Names of the string-table ids of the reports (product messages and the program's own texts,
// 5920 up in resources/strings/English.txt).
#pragma once

#include <cstdint>

inline constexpr uint32_t kReportCustomerHandout = 323;
inline constexpr uint32_t kReportDetailedReport = 322;
inline constexpr uint32_t kReportBandwidthNarrow = 189;  // "12.5"
inline constexpr uint32_t kReportBandwidthWide = 190;    // "25"
inline constexpr uint32_t kReportOn = 539;
inline constexpr uint32_t kReportOff = 220;

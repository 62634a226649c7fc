// The string and control ids of the report option dialog and the report window (the program's
// own texts 5970 up in resources/strings/English.txt).
#pragma once

#include <cstdint>

// Texts of the product.
inline constexpr uint32_t kStrReportsTitle = 326;        // "Reports"
inline constexpr uint32_t kStrChooseReport = 320;        // "Choose a report template."
inline constexpr uint32_t kStrPrint = 328;               // "Print"
inline constexpr uint32_t kStrPrintPreview = 382;        // "Print Preview"
inline constexpr uint32_t kStrSaveAs = 383;              // "Save As"
inline constexpr uint32_t kStrClose = 384;               // "Close"
inline constexpr uint32_t kStrEmail = 392;               // "E-mail"
inline constexpr uint32_t kMsgMailNotAvailable = 393;    // no mail program can be started
inline constexpr uint32_t kMsgReportFilesMissing = 315;  // a picture of the report is missing

// The program's own texts.
inline constexpr uint32_t kStrReportHtmlFilter =
    5970;  // "Web page with its pictures (*.htm *.html)"
inline constexpr uint32_t kStrReportPdfFilter = 5971;   // "PDF document (*.pdf)"
inline constexpr uint32_t kMsgReportNotSaved = 5972;    // "The report could not be saved as %s..."
inline constexpr uint32_t kMsgReportNotPrinted = 5973;  // "The report could not be printed..."

// Control ids of the report option dialog and the report window.
inline constexpr int kCtlReportList = 1082;
inline constexpr int kCtlReportPrompt = 1083;
inline constexpr int kCtlPrint = 1098;
inline constexpr int kCtlEmail = 1099;
inline constexpr int kCtlPrintPreview = 1104;
inline constexpr int kCtlSaveAs = 1105;
inline constexpr int kCtlClose = 2;

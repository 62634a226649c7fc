// The file side of showing a report: where the report file goes, the fallback folder with the
// pictures copied, and the file's bytes (FF FE, then UTF-16LE text with its terminating zero
// unit). The report window shows the file afterwards.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/ReportQuestions.h"
#include "reports/ReportTypes.h"

// The bytes of a report file holding utf8Html: FF FE, the text in UTF-16 little-endian, one
// zero code unit.
std::string EncodeReportFile(std::string_view utf8Html);

// The user's cache folder for reports: QStandardPaths' cache location (XDG_CACHE_HOME or
// ~/.cache, then the organisation and program) and "Reports"; "" when it cannot be told.
std::string DefaultFallbackFolder();

// Writes utf8Html as fileName in "<installPath>/Report". When that file cannot be written the
// person is asked (418) whether to use the fallback folder (request.fallbackFolder, else
// DefaultFallbackFolder(), created when missing); on Yes the report goes there and every "*.jpg"
// of the "Report" folder is copied beside it (copies replaced, failures ignored). Nothing after
// 420 when neither can be written, nothing (no message) after a No. The result's attachments and
// missing pictures are filled for kind and the profile's model.
std::optional<SReportResult> WriteReportFile(const std::string& fileName, std::string_view utf8Html,
                                             const SReportRequest& request,
                                             const std::string& model, IReportQuestions& questions);

// The pictures of the Customer Handout for a radio kind, in the order a mail attaches them:
// "HandoutHeader.jpg", "HandoutFooter.jpg", then "Display.jpg" and "1.jpg" to "10.jpg" (display
// model) or "Rotary.jpg" and "1.jpg" to "11.jpg".
std::vector<std::string> HandoutPictures(bool displayModel);

// The radio-kind rule: the third character of model is "D" or "d".
bool IsDisplayModelName(std::string_view model);

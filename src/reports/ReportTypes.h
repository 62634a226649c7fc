// The plain values a report is made from and what making one gives back: the report kind, the
// dealer's three texts, the request (installation, language, decimal symbol, dealer texts,
// fallback folder) and the written report (file, folder, pictures to attach). Plain data; the
// caller owns every value.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The two reports. The values are the report window's kind numbers.
enum class EReportKind : int {
    DetailedReport = 0,   // "Detailed.xsl": every setting, button, channel, frequency and code
    CustomerHandout = 1,  // "Handout.xsl": the one-page sheet for the radio's user
};

// The dealer's contact texts of the current language, lines separated by "\r\n" (or "\n").
struct SDealerTexts {
    std::string left;
    std::string middle;
    std::string right;
};

struct SReportRequest {
    EReportKind kind = EReportKind::DetailedReport;
    // The installation's folder; its "Report" folder holds the templates and pictures, and the
    // report is written there when the folder can be written.
    std::string installPath;
    // The user-interface language name ("English", "CaFrench", ...): the report's file name
    // follows it. The texts come from the string table as it is loaded.
    std::string language = "English";
    // The language's decimal symbol.
    std::string decimalSeparator = ".";
    // The Customer Handout needs them; without them no handout is made (and nothing is told).
    std::optional<SDealerTexts> dealerTexts;
    // Where the report goes when the "Report" folder cannot be written; "" for the user's cache
    // folder (QStandardPaths::CacheLocation, under XDG_CACHE_HOME).
    std::string fallbackFolder;
};

struct SReportResult {
    std::string path;    // the written report file
    std::string folder;  // its folder, where its pictures lie
    EReportKind kind = EReportKind::DetailedReport;
    // The profile's radio has a display (third character of the model "D" or "d").
    bool displayModel = false;
    // What a mail takes along, in order: the report, then (Customer Handout only) each picture
    // of the radio kind found in folder.
    std::vector<std::string> attachments;
    // The pictures of the radio kind that are not in folder (the window tells 315 for them).
    std::vector<std::string> missingPictures;
};

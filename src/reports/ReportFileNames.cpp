/*
 * Chooses a report's file name. ReportFileName asks AllowsTranslatedNames first and reads the
 * string table only when the answer is yes.
 */
#include "reports/ReportFileNames.h"

#include <array>
#include <string_view>

#include "core/StringTable.h"
#include "reports/ReportIds.h"

namespace {

constexpr std::array<std::string_view, 9> kWesternLanguages = {
    "CaFrench",     "Dutch",     "French",     "German", "Italian",
    "LaPortuguese", "LaSpanish", "Portuguese", "Spanish"};

bool IsWestern(const std::string& language) {
    for (std::string_view name : kWesternLanguages) {
        if (language == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

int SystemCodePage() {
    // File names of this system are UTF-8 text.
    return kUtf8CodePage;
}

// Names are compared exactly, so "german" is refused while "German" passes on 1252 and on UTF-8.
bool AllowsTranslatedNames(const std::string& language, int codePage) {
    if (language == "English") {
        return true;
    }
    const bool utf8 = codePage == kUtf8CodePage;
    if (IsWestern(language)) {
        return utf8 || codePage == 1252;
    }
    if (language == "Polish") {
        return utf8 || codePage == 1250;
    }
    if (language == "Russian") {
        return utf8 || codePage == 1251;
    }
    return false;
}

std::string ReportFileName(EReportKind kind, const std::string& language, int codePage) {
    const bool handout = kind == EReportKind::CustomerHandout;
    if (!AllowsTranslatedNames(language, codePage)) {
        return handout ? "Customer Handout.htm" : "Detailed Report.htm";
    }
    std::string name =
        LoadString(handout ? kReportCustomerHandout : kReportDetailedReport) + ".htm";
    // Only translated names need this; the two fixed ones hold no forbidden character. Going byte
    // by byte keeps UTF-8 characters whole, since no byte of a multi-byte one is ASCII. A title
    // "A/B" gives "A B.htm".
    for (char& c : name) {
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
            c = ' ';
        }
    }
    return name;
}

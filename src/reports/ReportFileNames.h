// The report file names of a language: the translated names (322 "Detailed Report", 323
// "Customer Handout") with ".htm" where the language's characters can be written in the system
// code page, the fixed English names otherwise. File names never hold \ / : * ? " < > |.
#pragma once

#include <string>

#include "reports/ReportTypes.h"

// The code page of a UTF-8 system; every language of the product can be written there.
inline constexpr int kUtf8CodePage = 65001;

// The code page this system writes file names in: always UTF-8 here.
int SystemCodePage();

// Whether language allows the translated names on a system of codePage: "English" always;
// the Western languages on 1252, "Polish" on 1250, "Russian" on 1251, each of them on UTF-8;
// any other language (and no language) never.
bool AllowsTranslatedNames(const std::string& language, int codePage);

// The file name of a report kind: the string of the kind plus ".htm", each forbidden character
// replaced by a blank, when the language allows it; else "Detailed Report.htm" or
// "Customer Handout.htm".
std::string ReportFileName(EReportKind kind, const std::string& language,
                           int codePage = SystemCodePage());

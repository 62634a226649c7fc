/*
 * Turns findings into text in the current language, by looking up their string ids and filling in
 * their values. FormatFindings builds the whole report from Text, Cure and VerdictText, while
 * AnyProblem gives only the overall result.
 */
#include "doctor/DoctorFinding.h"

#include <algorithm>

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "doctor/DoctorIds.h"

std::string SDoctorFinding::Text() const {
    return FormatMessage(textId, textArgs);
}

std::string SDoctorFinding::Cure() const {
    return cureId == 0 ? "" : FormatMessage(cureId, cureArgs);
}

std::string SDoctorFinding::VerdictText(EDoctorVerdict verdict) {
    switch (verdict) {
        case EDoctorVerdict::Ok:
            return LoadString(kDocVerdictOk);
        case EDoctorVerdict::Problem:
            return LoadString(kDocVerdictProblem);
        case EDoctorVerdict::Note:
            // A note leaves the switch and takes the return below it.
            break;
    }
    return LoadString(kDocVerdictNote);
}

bool AnyProblem(const std::vector<SDoctorFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(), [](const SDoctorFinding& finding) {
        return finding.verdict == EDoctorVerdict::Problem;
    });
}

std::string FormatFindings(const std::vector<SDoctorFinding>& findings) {
    // The column is as wide as the longest verdict word of the current language. With "OK",
    // "PROBLEM" and "NOTE" the width is 7, so texts and cures start after 9 characters.
    size_t width = 0;
    for (const EDoctorVerdict verdict :
         {EDoctorVerdict::Ok, EDoctorVerdict::Problem, EDoctorVerdict::Note}) {
        width = std::max(width, SDoctorFinding::VerdictText(verdict).size());
    }
    const std::string indent(width + 2, ' ');
    std::string text;
    size_t problems = 0;
    for (const SDoctorFinding& finding : findings) {
        std::string verdict = SDoctorFinding::VerdictText(finding.verdict);
        verdict.resize(width + 2, ' ');
        text += verdict + finding.Text() + '\n';
        if (const std::string cure = finding.Cure(); !cure.empty()) {
            text += indent + FormatMessage(kDocCureLine, {cure}) + '\n';
        }
        // Only problems count; a report with nothing but notes ends with the good summary.
        problems += finding.verdict == EDoctorVerdict::Problem ? 1 : 0;
    }
    text += problems == 0 ? LoadString(kDocSummaryGood)
                          : FormatMessage(kDocSummaryProblems, {std::to_string(problems)});
    text += '\n';
    return text;
}

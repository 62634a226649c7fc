// What the report tests share: an install folder holding a copy of the built "Report" folder,
// a scripted person for the report's questions, and reading back a UTF-16 report file.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/TempFolder.h"
#include "reports/ReportQuestions.h"
#include "reports/ReportTypes.h"

class CScriptedReportQuestions : public IReportQuestions {
  public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    bool AskYesNo(const std::string& question) override {
        questions.push_back(question);
        if (yes.empty()) {
            return false;
        }
        const bool answer = yes.front();
        yes.pop_front();
        return answer;
    }
    std::deque<bool> yes;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
};

// A temporary installation with the product's report templates and pictures.
class CReportInstallation : public CTempFolder {
  public:
    CReportInstallation();
    std::string ReportFolder() const { return Path("Report"); }
    // A request of kind for this installation: English, the point, three dealer texts.
    SReportRequest Request(EReportKind kind) const;
};

// The text of a report file: FF FE and UTF-16LE with a final zero unit, as UTF-8 without the
// zero. Fails the test when the file is not of that form.
std::string ReadReportFile(const std::string& path);
// Bytes of a file ("" when it cannot be read).
std::string FileBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// Runs "tidy -errors -q" on html; the tool's complaints, "" when it has none. Skips nothing:
// the tool is a build dependency of the tests.
std::string TidyErrors(const std::string& html, const std::string& folder);

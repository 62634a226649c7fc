/*
 * Takes one report from choice to display. Run asks m_chooser for a kind, Make has GenerateReport
 * build the report from the document's current profile text and the values Request collects, and
 * m_shower gets the result. An empty answer from the chooser or from Make ends the run without a
 * window.
 */
#include "app/reports/ReportCommand.h"

#include "app/UserQuestions.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/reports/ReportDlg.h"
#include "app/reports/ReportOptionDlg.h"
#include "app/reports/ReportPageMargins.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportQuestions.h"
#include "startup/Installation.h"

namespace {

// The report generation's questions, answered by the person's questions interface.
class CReportQuestions : public IReportQuestions {
  public:
    // Holds only a reference, so the questions object must outlive the adapter; Make creates one
    // for each report.
    explicit CReportQuestions(IUserQuestions& questions) : m_questions(questions) {}
    void ShowMessage(const std::string& text) override { m_questions.ShowMessage(text); }
    bool AskYesNo(const std::string& question) override { return m_questions.AskYesNo(question); }

  private:
    IUserQuestions& m_questions;
};

}  // namespace

CReportCommand::CReportCommand(CInstallation& installation, IUserQuestions& questions)
    : m_installation(installation), m_questions(questions) {
    m_chooser = [](QWidget* parent) -> std::optional<EReportKind> {
        CReportOptionDlg dialog(parent);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.ChosenKind();
    };
    m_shower = [this](const SReportResult& report, QWidget* parent) {
        // Declared before the window so that it is destroyed after it: the report's margins stay
        // in the settings until exec has returned and the window is gone.
        const CReportPageMargins margins;
        CReportDlg window(report, m_questions, parent);
        window.exec();
    };
}

SReportRequest CReportCommand::Request(EReportKind kind) const {
    SReportRequest request;
    request.kind = kind;
    request.installPath = m_installation.InstallPath();
    request.language = m_installation.CurrentLanguage();
    request.decimalSeparator = m_installation.DecimalSeparator();
    SDealerTexts dealer;
    // Without dealer texts for this language, request.dealerTexts keeps its initial state.
    if (m_installation.Settings().GetDealerInfo(request.language, dealer.left, dealer.middle,
                                                dealer.right)) {
        request.dealerTexts = dealer;
    }
    return request;
}

std::optional<SReportResult> CReportCommand::Make(CVelmCPSDoc& document, EReportKind kind) {
    CReportQuestions questions(m_questions);
    return GenerateReport(document.Profile().CurrentText(), Request(kind), questions);
}

void CReportCommand::Run(CVelmCPSDoc& document) {
    // m_parent is a QPointer, so it reads as null once the parent widget is destroyed, and the
    // dialogs then open without a parent.
    const std::optional<EReportKind> kind = m_chooser(m_parent);
    if (!kind) {
        return;
    }
    const std::optional<SReportResult> report = Make(document, *kind);
    if (report) {
        m_shower(*report, m_parent);
    }
}

// The Report command of a profile window: the report option dialog, the report made from the
// document's profile in the current language (with the dealer texts of that language), and the
// report window shown modally while the page setup holds the report's margins. The choice and
// the window are injectable, so that tests run the command without a modal window.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "reports/ReportTypes.h"

class CInstallation;
class CVelmCPSDoc;
class IUserQuestions;

class CReportCommand {
  public:
    using Chooser = std::function<std::optional<EReportKind>(QWidget* parent)>;
    using Shower = std::function<void(const SReportResult& report, QWidget* parent)>;

    CReportCommand(CInstallation& installation, IUserQuestions& questions);

    void SetParent(QWidget* parent) { m_parent = parent; }
    // Defaults: the modal CReportOptionDlg; the modal CReportDlg inside CReportPageMargins.
    void SetChooser(Chooser chooser) { m_chooser = std::move(chooser); }
    void SetShower(Shower shower) { m_shower = std::move(shower); }

    void Run(CVelmCPSDoc& document);
    // Makes the report of kind from the document (messages told); nothing when none was made.
    std::optional<SReportResult> Make(CVelmCPSDoc& document, EReportKind kind);
    // What a report of kind is made from: the installation, the language, its decimal symbol
    // and its dealer texts.
    SReportRequest Request(EReportKind kind) const;

  private:
    CInstallation& m_installation;
    IUserQuestions& m_questions;
    QPointer<QWidget> m_parent;
    Chooser m_chooser;
    Shower m_shower;
};

/*
 * Runs the cable check once while the dialog is built and again at each press of the check button.
 * Refresh does both: it replaces the kept findings, builds one HTML table from them and sets the
 * summary line from the number of problems. The check runs inside that call, so the window does
 * not respond until it returns.
 */
#include "app/dialogs/CableCheckDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/AppTitle.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "doctor/CableDoctor.h"
#include "doctor/DoctorIds.h"

namespace {

QString Text(uint32_t id) {
    return QString::fromStdString(LoadString(id));
}

// Escapes first and puts in the line break tags second; the other way round, the tags would be
// escaped too and appear as text.
QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().replace(QLatin1Char('\n'),
                                                                QStringLiteral("<br>"));
}

const char* VerdictColour(EDoctorVerdict verdict) {
    switch (verdict) {
        case EDoctorVerdict::Ok:
            return "#1a7f37";
        case EDoctorVerdict::Problem:
            return "#c62828";
        // A note leaves the switch and takes the colour below, as would a value outside the three
        // cases, so a colour is returned for every verdict.
        case EDoctorVerdict::Note:
            break;
    }
    return "#8a5a00";
}

}  // namespace

CCableCheckDlg::CCableCheckDlg(SDoctorEnvironment environment, QWidget* parent)
    : QDialog(parent),
      m_environment(std::move(environment)),
      m_view(new QTextBrowser(this)),
      m_summary(new QLabel(this)),
      m_checkAgain(new QPushButton(Text(kDocCheckAgain), this)) {
    setObjectName(QStringLiteral("cableCheckDialog"));
    setWindowTitle(Text(kDocDialogCaption));
    auto* layout = new QVBoxLayout(this);  // owned by the dialog
    auto* intro = new QLabel(Text(kDocDialogIntro), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_view->setObjectName(QStringLiteral("cableCheckFindings"));
    // A click on a link must not load its target in place of the findings.
    m_view->setOpenLinks(false);
    m_view->setMinimumSize(640, 360);
    layout->addWidget(m_view, 1);
    m_summary->setObjectName(QStringLiteral("cableCheckSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    auto* buttons = new QDialogButtonBox(this);
    m_checkAgain->setObjectName(QStringLiteral("cableCheckAgain"));
    buttons->addButton(m_checkAgain, QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(Text(kDocClose), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cableCheckClose"));
    // Enter closes the dialog rather than starting another check.
    close->setDefault(true);
    layout->addWidget(buttons);
    connect(m_checkAgain, &QPushButton::clicked, this, &CCableCheckDlg::Refresh);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Refresh();
}

void CCableCheckDlg::Refresh() {
    m_findings = CCableDoctor(m_environment).Run();
    QString html = QStringLiteral("<table cellspacing='4'>");
    size_t problems = 0;
    for (const SDoctorFinding& finding : m_findings) {
        // One arg call with three values fills the places in a single pass, so a "%1" inside a
        // finding's text stays as it is; chained calls would replace it.
        html += QStringLiteral("<tr><td valign='top'><b style='color:%1'>%2</b></td><td>%3")
                    .arg(QLatin1String(VerdictColour(finding.verdict)),
                         Escaped(SDoctorFinding::VerdictText(finding.verdict)),
                         Escaped(finding.Text()));
        if (const std::string cure = finding.Cure(); !cure.empty()) {
            html +=
                QStringLiteral("<br><i>%1</i>").arg(Escaped(FormatMessage(kDocCureLine, {cure})));
        }
        html += QStringLiteral("</td></tr>");
        // Problems alone are counted: one Ok, one Note and two Problems give 2, while notes
        // without a problem still get the good summary.
        problems += finding.verdict == EDoctorVerdict::Problem ? 1 : 0;
    }
    html += QStringLiteral("</table>");
    m_view->setHtml(html);
    m_summary->setText(QString::fromStdString(
        problems == 0 ? LoadString(kDocSummaryGood)
                      : FormatMessage(kDocSummaryProblems, {std::to_string(problems)})));
}

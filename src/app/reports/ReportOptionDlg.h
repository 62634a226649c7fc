// The Report command's choice of a report: a list of the Customer Handout and the Detailed
// Report, the first selected; OK (enabled while a row is selected) or a double click on a row
// gives the chosen kind.
#pragma once

#include <QDialog>

#include <memory>
#include <optional>

#include "reports/ReportTypes.h"

namespace Ui {
class ReportOptionDlg;
}
class QListWidget;
class QPushButton;

class CReportOptionDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CReportOptionDlg(QWidget* parent = nullptr);
    ~CReportOptionDlg() override;

    // The report chosen by OK; nothing before.
    std::optional<EReportKind> ChosenKind() const { return m_chosen; }
    QListWidget& List();
    QPushButton& OkButton();

  public slots:
    void accept() override;

  private:
    std::unique_ptr<Ui::ReportOptionDlg> m_ui;
    std::optional<EReportKind> m_chosen;
};

/*
 * Offers the report kinds in a list and keeps the chosen one for the caller. Each row carries its
 * kind as item data, and accept, reached from OK or a double click, copies it to m_chosen before
 * the dialog closes. After a cancel m_chosen is still empty.
 */
#include "app/reports/ReportOptionDlg.h"

#include "app/AppIcons.h"
#include "core/StringTable.h"
#include "pages/FormTexts.h"
#include "reports/ReportIds.h"
#include "ui_ReportOptionDlg.h"

CReportOptionDlg::CReportOptionDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ReportOptionDlg>()) {
    m_ui->setupUi(this);
    ApplyFormTexts(*this);
    QListWidget& list = *m_ui->reports;
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setIconSize(QSize(25, 20));
    // Row 0 the Customer Handout, row 1 the Detailed Report.
    for (const auto& [kind, text] :
         {std::pair{EReportKind::CustomerHandout, kReportCustomerHandout},
          std::pair{EReportKind::DetailedReport, kReportDetailedReport}}) {
        auto* item =
            new QListWidgetItem(AppIcon("report"), QString::fromStdString(LoadString(text)), &list);
        // The kind travels with the item, so accept does not depend on the order of the rows.
        item->setData(Qt::UserRole, static_cast<int>(kind));
    }
    list.setCurrentRow(0);
    auto enableOk = [this] { m_ui->ok->setEnabled(!m_ui->reports->selectedItems().isEmpty()); };
    connect(&list, &QListWidget::itemSelectionChanged, this, enableOk);
    // Row 0 was selected before the signal was connected, so the button's first state has to be
    // set by hand.
    enableOk();
    connect(m_ui->ok, &QPushButton::clicked, this, &CReportOptionDlg::accept);
    connect(m_ui->cancel, &QPushButton::clicked, this, &CReportOptionDlg::reject);
    connect(&list, &QListWidget::itemDoubleClicked, this, &CReportOptionDlg::accept);
}

CReportOptionDlg::~CReportOptionDlg() = default;

QListWidget& CReportOptionDlg::List() {
    return *m_ui->reports;
}

QPushButton& CReportOptionDlg::OkButton() {
    return *m_ui->ok;
}

// With nothing selected the dialog stays open, which also covers calls that do not come through
// the OK button.
void CReportOptionDlg::accept() {
    const QList<QListWidgetItem*> selected = m_ui->reports->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    m_chosen = static_cast<EReportKind>(selected.front()->data(Qt::UserRole).toInt());
    QDialog::accept();
}

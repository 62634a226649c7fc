/*
 * Fills the About box once, in its constructor: general form texts first, then the title and the
 * lines that carry the product name or the version.
 */
#include "app/dialogs/AboutDlg.h"

#include "app/AppStringIds.h"
#include "app/AppTitle.h"
#include "app/AppVersion.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "pages/FormTexts.h"
#include "ui_AboutDlg.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::AboutDlg>()) {
    m_ui->setupUi(this);
    // Comes first, so that no text it gives these widgets can replace the formatted ones below.
    ApplyFormTexts(*this);
    const std::string product = TitleWithoutCps();
    setWindowTitle(QString::fromStdString(LoadString(kStrAboutCaption) + " " + ApplicationTitle()));
    m_ui->productLine->setText(QString::fromStdString(FormatMessage(kStrAboutProduct, {product})));
    m_ui->versionLine->setText(
        QString::fromStdString(FormatMessage(kStrAboutVersion, {kVelmVersion})));
    m_ui->notice2->setText(QString::fromStdString(FormatMessage(kStrAboutNotice2, {product})));
    connect(m_ui->ok, &QPushButton::clicked, this, &CAboutDlg::accept);
}

// Defined here because unique_ptr needs the complete Ui::AboutDlg to delete it.
CAboutDlg::~CAboutDlg() = default;

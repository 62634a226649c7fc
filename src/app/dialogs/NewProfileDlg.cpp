/*
 * Shows the template names it is given and turns the selected one into a path. The caller checks
 * HasTemplates first and uses TellNoTemplates when the list is empty; after OK it reads
 * ChosenTemplatePath. Cancel never sets m_chosen.
 */
#include "app/dialogs/NewProfileDlg.h"

#include "app/UserQuestions.h"
#include "app/dialogs/ProfileTemplates.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "pages/FormTexts.h"
#include "ui_NewProfileDlg.h"

CNewProfileDlg::CNewProfileDlg(const std::vector<std::string>& templateNames,
                               std::string installPath, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::NewProfileDlg>()),
      m_installPath(std::move(installPath)) {
    m_ui->setupUi(this);
    ApplyFormTexts(*this);
    for (const std::string& name : templateNames) {
        m_ui->templates->addItem(QString::fromStdString(name));
    }
    if (m_ui->templates->count() > 0) {
        // With a row selected from the start, OK works without a click in the list.
        m_ui->templates->setCurrentRow(0);
    }
    connect(m_ui->ok, &QPushButton::clicked, this, &CNewProfileDlg::accept);
    connect(m_ui->cancel, &QPushButton::clicked, this, &CNewProfileDlg::reject);
    connect(m_ui->templates, &QListWidget::itemDoubleClicked, this, &CNewProfileDlg::accept);
}

CNewProfileDlg::~CNewProfileDlg() = default;

bool CNewProfileDlg::HasTemplates() const {
    return m_ui->templates->count() > 0;
}

void CNewProfileDlg::TellNoTemplates(IUserQuestions& questions) {
    questions.ShowMessage(LoadString(kMsgTemplateFilesMissing));
}

void CNewProfileDlg::accept() {
    const QListWidgetItem* item = m_ui->templates->currentItem();
    // Without a current item, as in an empty list, OK does nothing and the dialog stays open.
    if (item == nullptr) {
        return;
    }
    // Stored before the base accept(), whose signals may already lead a receiver to read the path.
    m_chosen = ProfileTemplatePath(m_installPath, item->text().toStdString());
    QDialog::accept();
}

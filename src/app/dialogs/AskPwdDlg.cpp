/*
 * Sets up a prompt whose edit itself restricts what can be typed, so accept() needs no check of
 * its own and the caller reads Password() afterwards.
 */
#include "app/dialogs/AskPwdDlg.h"

#include <QRegularExpressionValidator>

#include "app/AppTitle.h"
#include "app/shell/ClipboardRules.h"
#include "pages/FormTexts.h"
#include "ui_AskPwdDlg.h"

CAskPwdDlg::CAskPwdDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::AskPwdDlg>()) {
    m_ui->setupUi(this);
    ApplyFormTexts(*this);
    // The form's caption string reads "Dialog"; the prompt is captioned as the program's
    // message boxes are.
    setWindowTitle(QString::fromStdString(ApplicationTitle()));
    m_ui->password->setMaxLength(4);
    m_ui->password->setEchoMode(QLineEdit::Password);
    GuardPasswordBox(*m_ui->password);
    // The pattern also matches an empty text, so OK on an untouched box is possible and Password()
    // then returns "".
    m_ui->password->setValidator(new QRegularExpressionValidator(  // owned by the edit
        QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_ui->password));
    m_ui->password->setFocus();
    connect(m_ui->ok, &QPushButton::clicked, this, &CAskPwdDlg::accept);
    connect(m_ui->cancel, &QPushButton::clicked, this, &CAskPwdDlg::reject);
}

// Needs the complete Ui::AskPwdDlg, which the header only declares.
CAskPwdDlg::~CAskPwdDlg() = default;

std::string CAskPwdDlg::Password() const {
    return m_ui->password->text().toStdString();
}

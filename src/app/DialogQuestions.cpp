#include "app/DialogQuestions.h"

#include <QFileDialog>
#include <QMessageBox>

#include "app/AppTitle.h"
#include "app/MessageBoxStyle.h"
#include "app/dialogs/AskPwdDlg.h"

namespace {

QString Title() {
    return QString::fromStdString(ApplicationTitle());
}

}  // namespace

void CDialogQuestions::ShowMessage(const std::string& text) {
    QMessageBox::information(m_parent, Title(), QString::fromStdString(text), QMessageBox::Ok);
}

void CDialogQuestions::ShowWarning(const std::string& text) {
    QMessageBox::warning(m_parent, Title(), QString::fromStdString(text), QMessageBox::Ok);
}

bool CDialogQuestions::AskYesNo(const std::string& text) {
    return QMessageBox::question(m_parent, Title(), QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool CDialogQuestions::AskConfirm(const std::string& text, int boxStyle) {
    const SBoxStyle style = DecodeBoxStyle(boxStyle);
    QMessageBox box(style.icon, Title(), QString::fromStdString(text), style.buttons, m_parent);
    return IsYesAnswer(static_cast<QMessageBox::StandardButton>(box.exec()));
}

IUserQuestions::Answer CDialogQuestions::AskYesNoCancel(const std::string& text) {
    switch (QMessageBox::question(m_parent, Title(), QString::fromStdString(text),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

std::optional<std::string> CDialogQuestions::AskOpenFile(const std::string& filters) {
    const QString path = QFileDialog::getOpenFileName(m_parent, QString(), QString(),
                                                      QString::fromStdString(filters));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path.toStdString();
}

std::optional<std::string> CDialogQuestions::AskSaveFile(const std::string& proposed,
                                                         const std::string& filters) {
    QFileDialog dialog(m_parent, QString(), QString(), QString::fromStdString(filters));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("mrs"));
    dialog.selectFile(QString::fromStdString(proposed));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

bool CDialogQuestions::AskPassword(std::string& entered) {
    CAskPwdDlg dialog(m_parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    entered = dialog.Password();
    return true;
}

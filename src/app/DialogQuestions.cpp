#include "app/DialogQuestions.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/AppTitle.h"
#include "app/dialogs/AskPwdDlg.h"
#include "app/dialogs/ProfileFileDialog.h"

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

void CDialogQuestions::SetFileFolder(const std::string& folder) {
    m_fileFolder = QString::fromStdString(folder);
}

std::optional<std::string> CDialogQuestions::AskOpenFile(const std::string& filters) {
    CProfileFileDialog dialog(m_parent, QFileDialog::AcceptOpen, m_fileFolder,
                              QString::fromStdString(filters));
    dialog.setOption(QFileDialog::ReadOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> CDialogQuestions::AskSaveFile(const std::string& proposed,
                                                         const std::string& filters) {
    // A name without a folder (a new profile's) starts in the last profile's folder.
    const QFileInfo name(QString::fromStdString(proposed));
    const QString folder = name.isAbsolute() ? name.absolutePath() : m_fileFolder;
    CProfileFileDialog dialog(m_parent, QFileDialog::AcceptSave, folder,
                              QString::fromStdString(filters));
    dialog.setDefaultSuffix(QStringLiteral("mrs"));
    if (!proposed.empty()) {
        dialog.selectFile(folder.isEmpty() ? name.filePath()
                                           : QDir(folder).filePath(name.fileName()));
    }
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

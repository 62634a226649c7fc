#include "app/DialogQuestions.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QStringList>
#include <QVBoxLayout>

#include "app/AppTitle.h"
#include "app/MessageBoxStyle.h"
#include "app/dialogs/AskPwdDlg.h"
#include "app/dialogs/ProfileFileDialog.h"

namespace {

QString Title() {
    return QString::fromStdString(ApplicationTitle());
}

// A message box with the program's title, at least as wide as the title bar needs for it
// beside the window's icon and buttons: a short text ("Invalid profile.") must not cut it.
int Ask(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
        QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, Title(), QString::fromStdString(text), buttons, parent);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int width =
            QFontMetrics(titleFont).horizontalAdvance(Title()) + CDialogQuestions::kTitleBarRoom;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());  // owned by the layout
    }
    return box.exec();
}

// Lines under a title in a read-only box, a question (when there is one) and buttons below;
// Yes and OK accept, No and closing the window reject.
int ListDialog(QWidget* parent, const std::string& title, const std::vector<std::string>& lines,
               const std::string& question, QDialogButtonBox::StandardButtons buttonSet) {
    QDialog dialog(parent);
    dialog.setWindowTitle(Title());
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QPlainTextEdit(&dialog);
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString text = QString::fromStdString(title) + QStringLiteral("\n");
    for (const std::string& line : lines) {
        text += QStringLiteral("\n") + QString::fromStdString(line);
    }
    list->setPlainText(text);
    layout->addWidget(list);
    if (!question.empty()) {
        auto* label = new QLabel(QString::fromStdString(question), &dialog);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* buttons = new QDialogButtonBox(buttonSet, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    const QFontMetrics metrics(list->font());
    dialog.resize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 24);
    return dialog.exec();
}

}  // namespace

void CDialogQuestions::ShowMessage(const std::string& text) {
    Ask(m_parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void CDialogQuestions::ShowWarning(const std::string& text) {
    Ask(m_parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

void CDialogQuestions::ShowList(const std::string& title, const std::vector<std::string>& lines) {
    ListDialog(m_parent, title, lines, {}, QDialogButtonBox::Ok);
}

bool CDialogQuestions::AskList(const std::string& title, const std::vector<std::string>& lines,
                               const std::string& question) {
    return ListDialog(m_parent, title, lines, question,
                      QDialogButtonBox::Yes | QDialogButtonBox::No) == QDialog::Accepted;
}

bool CDialogQuestions::AskYesNo(const std::string& text) {
    return Ask(m_parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool CDialogQuestions::AskConfirm(const std::string& text, int boxStyle) {
    const SBoxStyle style = DecodeBoxStyle(boxStyle);
    QMessageBox box(style.icon, Title(), QString::fromStdString(text), style.buttons, m_parent);
    return IsYesAnswer(static_cast<QMessageBox::StandardButton>(box.exec()));
}

IUserQuestions::Answer CDialogQuestions::AskYesNoCancel(const std::string& text) {
    switch (Ask(m_parent, QMessageBox::Question, text,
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
    // A name typed without an ending takes the ending of the chosen filter ("*.mrs").
    const auto suffixOf = [](const QString& filter) {
        const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch match = pattern.match(filter);
        return match.hasMatch() ? match.captured(1) : QStringLiteral("mrs");
    };
    dialog.setDefaultSuffix(suffixOf(QString::fromStdString(filters)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (!proposed.empty()) {
        dialog.selectFile(folder.isEmpty() ? name.filePath()
                                           : QDir(folder).filePath(name.fileName()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

std::optional<size_t> CDialogQuestions::AskChoice(const std::string& text,
                                                  const std::vector<std::string>& items) {
    if (items.empty()) {
        return std::nullopt;
    }
    QStringList list;
    for (const std::string& item : items) {
        list << QString::fromStdString(item);
    }
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(m_parent, Title(), QString::fromStdString(text), list, 0, false, &ok);
    if (!ok) {
        return std::nullopt;
    }
    const qsizetype at = list.indexOf(chosen);
    return at < 0 ? std::nullopt : std::optional<size_t>(static_cast<size_t>(at));
}

bool CDialogQuestions::AskPassword(std::string& entered) {
    CAskPwdDlg dialog(m_parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    entered = dialog.Password();
    return true;
}

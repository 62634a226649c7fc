/*
 * Puts the program's questions and messages to the user as modal Qt dialogs; each call blocks
 * until its dialog is closed and then returns the answer as a plain value. Message texts go
 * through a shared message box helper or, where the buttons vary, a box built on the spot, and
 * longer line lists through a resizable read-only text dialog. Dismissing a dialog counts as the
 * negative answer: false, Cancel or an empty optional. The parent window is shared by the dialogs,
 * and the remembered file folder is where the file dialogs start, so it has to be set before they
 * are asked.
 */
#include "app/DialogQuestions.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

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
    // QMessageBox works out its own fixed size from its layout, so a plain resize would not hold.
    // An empty spacer in a new last row, spanning all columns, forces the minimum width instead.
    // If the layout is not a grid, the box keeps its usual width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        // Measured in bold because title bars often draw the caption that way, and bold text runs
        // wider.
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
    // The widgets made with new here are children of the dialog on the stack, which deletes them
    // when the function returns.
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QPlainTextEdit(&dialog);
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The title's line break and the one before each line leave one blank row between the title
    // and the list.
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
    // As wide as the longest line and as high as the lines, within the screen: a comparison's
    // lines ("Buttons (preset channel 1): Preset 1 Channel ...") are read without scrolling.
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (const QString& line : text.split(u'\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // What surrounds the text: the frame and document margin on both sides, room for a vertical
    // scroll bar so that it does not narrow the text, the layout's margins and 8 spare pixels. The
    // height below reuses this sum.
    const int margins = 2 * list->frameWidth() +
                        2 * static_cast<int>(list->document()->documentMargin()) +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                        layout->contentsMargins().left() + layout->contentsMargins().right() + 8;
    // Two more rows than lines, for the title and the blank row: 3 lines give 5 rows.
    const int rows = static_cast<int>(lines.size()) + 2;
    // Short lists still get a width of 90 average characters and a height of 24 text rows. With 30
    // lines the count is 32 rows, so the content decides the height instead.
    int width = std::max(metrics.averageCharWidth() * 90, widest + margins);
    int height =
        std::max(metrics.lineSpacing() * 24, metrics.lineSpacing() * rows + margins +
                                                 buttons->sizeHint().height() + layout->spacing());
    // The limits come after the minimum sizes so that the screen has the last word: an available
    // area of 1920 x 1080 allows at most 1728 x 864. Without a screen the size stays unlimited.
    if (const QScreen* screen =
            parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        width = std::min(width, room.width() * 9 / 10);
        height = std::min(height, room.height() * 8 / 10);
    }
    dialog.resize(width, height);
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
    // Closing the window rejects the dialog, so it counts as No.
    return ListDialog(m_parent, title, lines, question,
                      QDialogButtonBox::Yes | QDialogButtonBox::No) == QDialog::Accepted;
}

bool CDialogQuestions::AskYesNo(const std::string& text) {
    return Ask(m_parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool CDialogQuestions::AskConfirm(const std::string& text, int boxStyle) {
    // The icon and buttons come from boxStyle, so the affirmative button need not be Yes;
    // IsYesAnswer judges the button pressed instead of a comparison with one fixed value.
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
        // Escape and closing the window arrive here too, since Qt reports them as the Cancel
        // button.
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
    // Keeps the dialog from renaming or deleting files and from creating folders while one is
    // being picked.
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
    // A proposed "/a/b.mrs" starts in "/a", while "b.mrs" starts in the folder given to
    // SetFileFolder.
    const QString folder = name.isAbsolute() ? name.absolutePath() : m_fileFolder;
    CProfileFileDialog dialog(m_parent, QFileDialog::AcceptSave, folder,
                              QString::fromStdString(filters));
    // A name typed without an ending takes the ending of the chosen filter ("*.mrs").
    const auto suffixOf = [](const QString& filter) {
        // Takes the first "*.ending" in the text: "Text (*.csv);;All (*)" gives "csv". A filter
        // such as "All (*)" has no ending to capture and falls back to "mrs".
        const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch match = pattern.match(filter);
        return match.hasMatch() ? match.captured(1) : QStringLiteral("mrs");
    };
    dialog.setDefaultSuffix(suffixOf(QString::fromStdString(filters)));
    // The default ending has to follow the filter when the user switches it, or a typed name would
    // keep the ending of the first one. The dialog is also the connection's context, so the
    // captured reference does not outlive it.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (!proposed.empty()) {
        // Only the file name is joined to the folder, as an absolute proposal's own folder is
        // already in it.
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
    // The list is not editable and starts on the first item, so the result is one of the given
    // texts.
    const QString chosen =
        QInputDialog::getItem(m_parent, Title(), QString::fromStdString(text), list, 0, false, &ok);
    if (!ok) {
        return std::nullopt;
    }
    // The input dialog returns the chosen text, not its row, so the index is found by searching.
    // The items must therefore differ from each other: equal texts give the index of the first.
    const qsizetype at = list.indexOf(chosen);
    return at < 0 ? std::nullopt : std::optional<size_t>(static_cast<size_t>(at));
}

std::optional<size_t> CDialogQuestions::AskChoiceButtons(const std::string& text,
                                                         const std::vector<std::string>& items) {
    if (items.empty()) {
        return std::nullopt;
    }
    QMessageBox box(QMessageBox::Question, Title(), QString::fromStdString(text),
                    QMessageBox::NoButton, m_parent);
    // Kept in the order of items, so that a button's position here is the index to return.
    std::vector<QPushButton*> buttons;
    for (const std::string& item : items) {
        buttons.push_back(box.addButton(QString::fromStdString(item), QMessageBox::AcceptRole));
    }
    // Also serves as the escape button: closing the box counts as clicking it, and as it is not in
    // the vector the search below ends without a choice.
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(buttons.front());
    // The return value is of no use with custom buttons; clickedButton tells which one was
    // pressed.
    box.exec();
    const auto at = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    if (at == buttons.end()) {
        return std::nullopt;
    }
    return static_cast<size_t>(at - buttons.begin());
}

bool CDialogQuestions::AskPassword(std::string& entered) {
    CAskPwdDlg dialog(m_parent);
    // On a cancel, entered keeps the value the caller gave it.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    entered = dialog.Password();
    return true;
}

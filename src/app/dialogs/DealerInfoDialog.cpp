/*
 * Edits three stored texts of the installation's current language. Prepare must succeed before the
 * dialog is shown: it loads and checks the texts, and the edits then hold the only working copy
 * until accept() writes all three back. While typing, LimitLength trims each edit on its own.
 * Lengths are counted with CR LF breaks although the edits hold a bare LF, so both conversions and
 * both limits must agree on that.
 */
#include "app/dialogs/DealerInfoDialog.h"

#include "app/UserQuestions.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "pages/FormTexts.h"
#include "startup/Installation.h"
#include "ui_DealerInfoDialog.h"

namespace {

// Characters as the stored text counts them: a line break is CR LF.
qsizetype StoredLength(const QString& edited) {
    // Each LF will be stored as two characters: "ab\ncd" has 5 here and counts as 6.
    return edited.size() + edited.count(u'\n');
}

}  // namespace

CDealerInfoDialog::CDealerInfoDialog(CInstallation& installation, IUserQuestions& questions,
                                     QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::DealerInfoDialog>()),
      m_installation(installation),
      m_questions(questions) {
    m_ui->setupUi(this);
    ApplyFormTexts(*this);
    for (QPlainTextEdit* edit : {m_ui->dealer, m_ui->notes, m_ui->contact}) {
        edit->setTabChangesFocus(true);
        connect(edit, &QPlainTextEdit::textChanged, this, [this, edit] { LimitLength(*edit); });
    }
    connect(m_ui->ok, &QPushButton::clicked, this, &CDealerInfoDialog::accept);
    connect(m_ui->cancel, &QPushButton::clicked, this, &CDealerInfoDialog::reject);
}

CDealerInfoDialog::~CDealerInfoDialog() = default;

QPlainTextEdit& CDealerInfoDialog::DealerEdit() {
    return *m_ui->dealer;
}
QPlainTextEdit& CDealerInfoDialog::NotesEdit() {
    return *m_ui->notes;
}
QPlainTextEdit& CDealerInfoDialog::ContactEdit() {
    return *m_ui->contact;
}

std::size_t CDealerInfoDialog::StoredSize(const std::string& text) {
    // 250 units give (250 + 1) * 2 = 502 bytes, just under kTooLongBytes; 251 give 504 and are
    // refused.
    return (static_cast<std::size_t>(QString::fromStdString(text).size()) + 1) * 2;
}

QString CDealerInfoDialog::ToEditText(const std::string& stored) {
    return QString::fromStdString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string CDealerInfoDialog::ToStoredText(const QString& edited) {
    QString text = edited;
    // Existing CR LF pairs become LF first; otherwise the next step would turn them into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(u'\n', QStringLiteral("\r\n")).toStdString();
}

bool CDealerInfoDialog::Prepare() {
    const std::string& language = m_installation.CurrentLanguage();
    if (language.empty()) {
        m_questions.ShowMessage(LoadString(kMsgLanguageTypeError));
        return false;
    }
    std::string left;
    std::string middle;
    std::string right;
    if (!m_installation.Settings().GetDealerInfo(language, left, middle, right)) {
        m_questions.ShowMessage(LoadString(kMsgLoadDealerInfoFailed));
        return false;
    }
    // All three are checked before any edit is filled, so a refusal leaves the edits as they were.
    for (const std::string* text : {&left, &right, &middle}) {
        if (StoredSize(*text) >= kTooLongBytes) {
            m_questions.ShowMessage(LoadString(kMsgDealerInfoTooLong));
            return false;
        }
    }
    // Left, middle and right are dealer, notes and contact; accept() passes them back in this same
    // order.
    m_ui->dealer->setPlainText(ToEditText(left));
    m_ui->notes->setPlainText(ToEditText(middle));
    m_ui->contact->setPlainText(ToEditText(right));
    return true;
}

void CDealerInfoDialog::LimitLength(QPlainTextEdit& edit) {
    const QString text = edit.toPlainText();
    if (StoredLength(text) <= kMaxCharacters) {
        return;
    }
    QString cut = text;
    // The length is counted anew after each cut because a line break weighs two: 249 letters and a
    // final LF count as 251, and dropping the LF leaves 249.
    while (StoredLength(cut) > kMaxCharacters) {
        cut.chop(1);
    }
    // setPlainText would emit textChanged and enter this method again.
    const QSignalBlocker blocker(edit);
    edit.setPlainText(cut);
    // setPlainText puts the cursor at the start, and further typing would go in there.
    edit.moveCursor(QTextCursor::End);
}

void CDealerInfoDialog::accept() {
    if (!m_installation.Settings().SetDealerInfo(
            m_installation.CurrentLanguage(), ToStoredText(m_ui->dealer->toPlainText()),
            ToStoredText(m_ui->notes->toPlainText()), ToStoredText(m_ui->contact->toPlainText()))) {
        // Returning without the base accept() keeps the dialog open with the typed texts, so OK
        // can be tried again.
        m_questions.ShowMessage(LoadString(kMsgRegistryWriteFailed));
        return;
    }
    QDialog::accept();
}

// The dealer information editor: the three texts of the current language that the Customer
// Handout report shows (dealer, notes, contact), each at most 250 characters, line breaks
// kept. Prepare reads them and refuses texts too long for the dialog; OK writes them back.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class DealerInfoDialog;
}
class CInstallation;
class IUserQuestions;
class QPlainTextEdit;

class CDealerInfoDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kMaxCharacters = 250;
    // A stored text of this many bytes or more does not fit the dialog.
    static constexpr std::size_t kTooLongBytes = 503;

    CDealerInfoDialog(CInstallation& installation, IUserQuestions& questions,
                      QWidget* parent = nullptr);
    ~CDealerInfoDialog() override;

    // Reads the three texts into the edits; false after message 264, 263 or 375, and the
    // dialog is not to be shown.
    bool Prepare();
    // The bytes a stored text takes: its UTF-16 units and the closing zero, two bytes each.
    static std::size_t StoredSize(const std::string& text);
    // Stored texts break lines with CR LF; the edits with LF.
    static QString ToEditText(const std::string& stored);
    static std::string ToStoredText(const QString& edited);

    QPlainTextEdit& DealerEdit();
    QPlainTextEdit& NotesEdit();
    QPlainTextEdit& ContactEdit();

  public slots:
    // Writes the texts; message 374 and the dialog stays open when they cannot be written.
    void accept() override;

  private:
    void LimitLength(QPlainTextEdit& edit);

    std::unique_ptr<Ui::DealerInfoDialog> m_ui;
    CInstallation& m_installation;
    IUserQuestions& m_questions;
};

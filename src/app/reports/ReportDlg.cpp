/*
 * Shows a finished report modally and lets the person preview, print, save or mail it. The
 * constructor loads the file into the browser and wires the buttons, and each action works from
 * m_report or from the browser's document. Preview and print share one printer, which is created
 * on first use. Failures of saving and mailing are told through m_questions, those of a mail
 * launcher already running by way of the mailer's failed signal.
 */
#include "app/reports/ReportDlg.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QUrl>

#include <filesystem>

#include "app/UserQuestions.h"
#include "app/reports/ReportBrowser.h"
#include "app/reports/ReportMailer.h"
#include "app/reports/ReportSaving.h"
#include "app/reports/ReportWindowIds.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "pages/FormTexts.h"
#include "reports/ReportWriter.h"
#include "ui_ReportDlg.h"

namespace {

// The error_code overload does not throw, so a path that is absent or cannot be examined simply
// counts as no file.
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string InFolder(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

CReportDlg::CReportDlg(SReportResult report, IUserQuestions& questions, QWidget* parent,
                       QString mailProgram)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::ReportDlg>()),
      m_report(std::move(report)),
      m_questions(questions),
      m_mailer(std::make_unique<CReportMailer>(std::move(mailProgram))) {
    m_ui->setupUi(this);
    ApplyFormTexts(*this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The offsets need the size the form was designed with, so it is taken before the window is
    // laid out. In a form of 600 x 400 a button at (500, 360) gets the offset (100, 40); in a
    // client area of 800 x 500 resizeEvent then puts it at (700, 460).
    const QSize form = size();
    for (QPushButton* button :
         {m_ui->printPreview, m_ui->print, m_ui->saveAs, m_ui->email, m_ui->close}) {
        m_buttonOffsets[button] = QPoint(form.width(), form.height()) - button->pos();
    }
    connect(m_ui->printPreview, &QPushButton::clicked, this, &CReportDlg::PrintPreview);
    connect(m_ui->print, &QPushButton::clicked, this, &CReportDlg::Print);
    connect(m_ui->saveAs, &QPushButton::clicked, this, &CReportDlg::SaveAs);
    connect(m_ui->email, &QPushButton::clicked, this, &CReportDlg::Email);
    connect(m_ui->close, &QPushButton::clicked, this, &CReportDlg::reject);
    connect(m_ui->browser, &CReportBrowser::pageButton, this, &CReportDlg::OnPageButton);
    connect(m_mailer.get(), &CReportMailer::failed, this,
            [this](unsigned messageId) { m_questions.ShowMessage(LoadString(messageId)); });

    // The type is given explicitly so that the browser's loadResource gets HtmlResource and reads
    // the file with ReadReportText, whatever its suffix.
    m_ui->browser->setSource(QUrl::fromLocalFile(QString::fromStdString(m_report.path)),
                             QTextDocument::HtmlResource);
    if (!MissingPictures().empty()) {
        m_questions.ShowMessage(LoadString(kMsgReportFilesMissing));
    }
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full types.
CReportDlg::~CReportDlg() = default;

CReportBrowser& CReportDlg::Browser() {
    return *m_ui->browser;
}

QPushButton& CReportDlg::Button(int controlId) {
    // The cast is unchecked: controlId must belong to a push button of this form.
    return *static_cast<QPushButton*>(FindControl(*this, controlId));
}

std::vector<std::string> CReportDlg::MissingPictures() const {
    std::vector<std::string> missing;
    if (m_report.kind != EReportKind::CustomerHandout) {
        return missing;
    }
    for (const std::string& name : HandoutPictures(m_report.displayModel)) {
        if (!IsFile(InFolder(m_report.folder, name))) {
            missing.push_back(name);
        }
    }
    return missing;
}

std::vector<std::string> CReportDlg::MailAttachments() const {
    // The report comes first even when no picture is found; Email relies on this when it counts
    // the entries.
    std::vector<std::string> attachments{m_report.path};
    if (m_report.kind != EReportKind::CustomerHandout) {
        return attachments;
    }
    for (const std::string& name : HandoutPictures(m_report.displayModel)) {
        const std::string path = InFolder(m_report.folder, name);
        if (IsFile(path)) {
            attachments.push_back(path);
        }
    }
    return attachments;
}

// The printer is kept in m_printer so that choices from one print dialog are still there for the
// next. The margins are applied anew on each call, so the settings' values take precedence over
// margins left from an earlier use.
QPrinter& CReportDlg::Printer() {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    ApplyReportMargins(*m_printer);
    return *m_printer;
}

void CReportDlg::PrintPreview() {
    QPrintPreviewDialog preview(&Printer(), this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { m_ui->browser->print(printer); });
    preview.exec();
}

void CReportDlg::Print() {
    QPrintDialog dialog(&Printer(), this);
    if (dialog.exec() == QDialog::Accepted) {
        // Calling Printer() again puts the margins back on the page layout the person has just
        // accepted.
        m_ui->browser->print(&Printer());
    }
}

void CReportDlg::SaveAs() {
    const std::string filters =
        LoadString(kStrReportHtmlFilter) + ";;" + LoadString(kStrReportPdfFilter);
    const std::optional<std::string> chosen = m_questions.AskSaveFile(
        QFileInfo(QString::fromStdString(m_report.path)).fileName().toStdString(), filters);
    // No answer and an empty name both count as cancelled.
    if (!chosen || chosen->empty()) {
        return;
    }
    QString target = QString::fromStdString(*chosen);
    // The suffix alone picks the format: "a.PDF" is saved as PDF, "a.txt" as a web page under that
    // name, and "a" becomes "a.htm".
    const QString suffix = QFileInfo(target).suffix().toLower();
    if (suffix.isEmpty()) {
        target += QStringLiteral(".htm");
    }
    const bool pdf = suffix == QLatin1String("pdf");
    const bool saved = pdf ? SaveReportAsPdf(*m_ui->browser->document(), target)
                           : SaveReportAsHtml(QString::fromStdString(m_report.path), target);
    if (!saved) {
        m_questions.ShowMessage(FillPlaceholders(
            LoadString(pdf ? kMsgReportNotPrinted : kMsgReportNotSaved), {target.toStdString()}));
    }
}

void CReportDlg::Email() {
    const std::vector<std::string> attachments = MailAttachments();
    // Fewer than two entries means the report without a single picture. A handout with only some
    // of its pictures is still mailed.
    if (m_report.kind == EReportKind::CustomerHandout && attachments.size() < 2) {
        m_questions.ShowMessage(LoadString(kMsgReportFilesMissing));
        return;
    }
    // Send blocks until the launcher has started or a time limit has passed. The override cursor
    // is a stack, so each set needs its restore before any message is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool started = m_mailer->Send(attachments);
    QApplication::restoreOverrideCursor();
    if (!started) {
        m_questions.ShowMessage(LoadString(kMsgMailNotAvailable));
    }
}

void CReportDlg::OnPageButton(const QString& elementId) {
    if (elementId == QLatin1String(CReportBrowser::kButtonOk)) {
        accept();
    } else {
        reject();
    }
}

void CReportDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const QSize client = event->size();
    // The height is clamped at zero: a client area 30 high would otherwise give 30 - 50 = -20.
    m_ui->browser->setGeometry(0, 0, client.width(), std::max(0, client.height() - kButtonRoom));
    for (const auto& [button, offset] : m_buttonOffsets) {
        button->move(QPoint(client.width(), client.height()) - offset);
    }
}

// The report window: the report file written by the report generation in an HTML area, with
// Print Preview, Print (the page setup's margins, CReportPageMargins), Save As (a web page with
// its pictures, or a PDF), E-mail (CReportMailer) and Close. The page's own "ButtonOK" and
// "ButtonCancel" close it too. The buttons keep their distance from the bottom-right corner
// and the HTML area fills the window above them. Messages go through the questions interface.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "reports/ReportTypes.h"

namespace Ui {
class ReportDlg;
}
class CReportBrowser;
class CReportMailer;
class IUserQuestions;
class QPrinter;
class QPushButton;

class CReportDlg : public QDialog {
    Q_OBJECT

  public:
    // The room below the HTML area, where the buttons are.
    static constexpr int kButtonRoom = 50;

    // Opens the report: the file is shown, and for the Customer Handout a missing picture of
    // the radio kind is told (315; the window still opens). mailProgram: the mail launcher.
    CReportDlg(SReportResult report, IUserQuestions& questions, QWidget* parent = nullptr,
               QString mailProgram = QStringLiteral("xdg-email"));
    ~CReportDlg() override;

    CReportBrowser& Browser();
    QPushButton& Button(int controlId);
    CReportMailer& Mailer() { return *m_mailer; }
    const SReportResult& Report() const { return m_report; }
    // The pictures of the radio kind that are not in the report folder (Customer Handout).
    std::vector<std::string> MissingPictures() const;
    // What a mail attaches now: the report, then the pictures of the radio kind found in the
    // report folder (Customer Handout).
    std::vector<std::string> MailAttachments() const;

    void PrintPreview();
    void Print();
    void SaveAs();
    void Email();
    // A printer set up for the report: the page setup's margins (and, after the first print or
    // preview of this window, the person's choices in the print dialog).
    QPrinter& Printer();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void OnPageButton(const QString& elementId);

    std::unique_ptr<Ui::ReportDlg> m_ui;
    SReportResult m_report;
    IUserQuestions& m_questions;
    std::unique_ptr<CReportMailer> m_mailer;
    std::unique_ptr<QPrinter> m_printer;
    // Each button's top-left corner, measured from the bottom-right corner of the window.
    std::map<QPushButton*, QPoint> m_buttonOffsets;
};

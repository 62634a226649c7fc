// The Report command and the report window: the option dialog's choice, the report of the open
// profile shown in the window, Save As a web page with its pictures or a PDF, E-mail through
// a stand-in "xdg-email" that records its arguments, the messages when pictures or the mail
// program are missing, the page's own buttons, the page setup's margins and the layout on
// resize.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/reports/ReportBrowser.h"
#include "app/reports/ReportCommand.h"
#include "app/reports/ReportDlg.h"
#include "app/reports/ReportMailer.h"
#include "app/reports/ReportOptionDlg.h"
#include "app/reports/ReportPageMargins.h"
#include "app/reports/ReportSaving.h"
#include "app/reports/ReportWindowIds.h"
#include "app/shell/MainFrame.h"
#include "common/TempFolder.h"
#include "core/StringTable.h"
#include "reports/ReportWriter.h"
#include "settings/SettingsStore.h"
#include "support/FormChecks.h"
#include "support/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A stand-in for the mail launcher, first on PATH while it lives: it writes each argument on a
// line of its log and ends with the given status.
class CFakeMailProgram {
  public:
    explicit CFakeMailProgram(int exitStatus = 0) : m_oldPath(qgetenv("PATH")) {
        const fs::path script = m_folder.Root() / "xdg-email";
        // The temporary stream is closed at the end of this statement, before the script is made
        // executable and run. The loop's output is redirected as a whole, so each launch starts
        // the log afresh. The quoted "$@" keeps a path with spaces, such as "Customer
        // Handout.htm", on one line.
        std::ofstream(script) << "#!/bin/sh\n"
                              << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << Log().string() << "'\n"
                              << "exit " << exitStatus << "\n";
        fs::permissions(script, fs::perms::owner_all);
        // The old PATH stays behind the new folder, so other programs are still found while this
        // xdg-email wins over an installed one.
        qputenv("PATH", QByteArray::fromStdString(m_folder.Root().string()) + ":" + m_oldPath);
    }
    ~CFakeMailProgram() { qputenv("PATH", m_oldPath); }

    fs::path Log() const { return m_folder.Root() / "argv.log"; }
    // Gives the arguments of the last launch. A log that was never written reads as empty text and
    // yields an empty list, so a test that must prove nothing was launched looks for the log file
    // instead.
    std::vector<std::string> Arguments() const {
        std::vector<std::string> lines;
        std::istringstream text(ReadWhole(Log()));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        return lines;
    }

  private:
    CTempFolder m_folder{"velm-mail"};
    QByteArray m_oldPath;
};

// PATH without any mail launcher while it lives.
class CNoMailProgram {
  public:
    CNoMailProgram() : m_oldPath(qgetenv("PATH")) {
        // Replaces PATH instead of extending it, so that a mail launcher installed on the test
        // machine cannot be found either.
        qputenv("PATH", QByteArray::fromStdString(m_folder.Root().string()));
    }
    ~CNoMailProgram() { qputenv("PATH", m_oldPath); }

  private:
    CTempFolder m_folder{"velm-nomail"};
    QByteArray m_oldPath;
};

class ReportWindow : public CShellFixture {
  protected:
    // Pictures and dealer texts are put in place here because each test starts the program later,
    // and a complete installation is the normal case. Tests for missing pictures remove files from
    // this set.
    ReportWindow() {
        // Every picture of both radio kinds, small and real.
        QImage picture(8, 8, QImage::Format_RGB32);
        // The pictures are real JPEG data, not empty files, because the PDF test expects them to
        // be drawn.
        picture.fill(Qt::darkCyan);
        const fs::path folder = InstallRoot() / "Report";
        for (bool display : {true, false}) {
            for (const std::string& name : HandoutPictures(display)) {
                picture.save(QString::fromStdString((folder / name).string()), "JPG");
            }
        }
        m_settings.SetUser("Language/English/DealerInfoLeft", QStringList{"Trevant Radio"});
        m_settings.SetUser("Language/English/DealerInfoMiddle", QStringList{"Mo-Fr 9-5"});
        m_settings.SetUser("Language/English/DealerInfoRight", QStringList{"555-0100"});
    }

    // Starts the program with the profile of model open and makes its report of kind.
    SReportResult MakeReport(const std::string& model, EReportKind kind) {
        // EXPECT is used here because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(Start());
        EXPECT_TRUE(Frame().OpenPath(CopyProfile(model, model + ".mrs")));
        CReportCommand& command = *App().ReportCommand();
        std::optional<SReportResult> report;
        // The chooser answers in place of the option dialog, and the shower keeps a copy of the
        // result in place of opening a window. RunReport can therefore finish without a person.
        command.SetChooser([kind](QWidget*) { return kind; });
        command.SetShower([&report](const SReportResult& made, QWidget*) { report = made; });
        Frame().RunReport();
        // Without a report the shower was never called. The failure is recorded and an empty
        // result returned, which a caller can tell by its empty path.
        if (!report) {
            ADD_FAILURE() << "no report was made";
            return {};
        }
        return *report;
    }

    // The window gets the fixture's m_questions, so messages given while it opens, such as the one
    // for missing pictures, can be checked as soon as this returns.
    std::unique_ptr<CReportDlg> OpenWindow(const SReportResult& report) {
        auto window = std::make_unique<CReportDlg>(report, m_questions);
        window->show();
        ProcessEvents();
        return window;
    }

    // Mails the report and waits for the launcher to end.
    void Mail(CReportDlg& window) {
        // The spy must exist before the click, since a quick launcher could end before the wait
        // starts and its signal would be missed. The wait is skipped only when the launcher has
        // stopped and the signal was already counted; otherwise it lasts at most ten seconds.
        QSignalSpy ended(&window.Mailer(), &CReportMailer::ended);
        window.Button(kCtlEmail).click();
        if (window.Mailer().IsRunning() || ended.isEmpty()) {
            ASSERT_TRUE(ended.wait(10000));
        }
    }

    // Turns each path into two arguments, so "/r/a.htm" becomes "--attach" and "/r/a.htm". Tests
    // compare the whole list, so an extra argument or another order fails.
    static std::vector<std::string> AttachArguments(const std::vector<std::string>& paths) {
        std::vector<std::string> arguments;
        for (const std::string& path : paths) {
            arguments.push_back("--attach");
            arguments.push_back(path);
        }
        return arguments;
    }
};

}  // namespace

TEST_F(ReportWindow, OptionDialogOffersBothReportsAndNeedsASelection) {
    CReportOptionDlg dialog;
    ExpectFormComplete(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), LoadString(kStrReportsTitle));
    ASSERT_EQ(dialog.List().count(), 2);
    // The handout, text 323, comes first and the detailed report, text 322, second: the rows do
    // not follow the order of the text numbers.
    EXPECT_EQ(dialog.List().item(0)->text().toStdString(), LoadString(323));
    EXPECT_EQ(dialog.List().item(1)->text().toStdString(), LoadString(322));
    EXPECT_EQ(dialog.List().currentRow(), 0);
    EXPECT_TRUE(dialog.OkButton().isEnabled());
    // Clearing the selection leaves the current row as it was, so the dialog has to go by the
    // selection. accept() is then called directly because a disabled button cannot be clicked, and
    // it must still leave no kind chosen.
    dialog.List().clearSelection();
    EXPECT_FALSE(dialog.OkButton().isEnabled());
    dialog.accept();
    EXPECT_FALSE(dialog.ChosenKind().has_value());
    dialog.List().setCurrentRow(1);
    EXPECT_TRUE(dialog.OkButton().isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.ChosenKind(), EReportKind::DetailedReport);
}

TEST_F(ReportWindow, ShowsTheGeneratedReportWithItsTexts) {
    for (const auto& [kind, title] : {std::pair{EReportKind::CustomerHandout, 323},
                                      std::pair{EReportKind::DetailedReport, 322}}) {
        SCOPED_TRACE(title);
        // Ends the program of the previous round so that MakeReport can start a new one. The
        // previous window is already gone, as it belonged to the loop body.
        m_app.reset();
        const SReportResult report = MakeReport("WVD51922", kind);
        ASSERT_FALSE(report.path.empty());
        auto window = OpenWindow(report);
        EXPECT_TRUE(m_questions.messages.empty());
        ExpectFormComplete(*window);
        EXPECT_EQ(window->windowTitle().toStdString(), LoadString(kStrReportsTitle));
        for (const auto& [id, text] :
             {std::pair{kCtlPrintPreview, kStrPrintPreview}, std::pair{kCtlPrint, kStrPrint},
              std::pair{kCtlSaveAs, kStrSaveAs}, std::pair{kCtlEmail, kStrEmail},
              std::pair{kCtlClose, kStrClose}}) {
            EXPECT_EQ(window->Button(id).text().toStdString(), LoadString(text));
        }
        const QString shown = window->Browser().toPlainText();
        EXPECT_TRUE(shown.contains(QString::fromStdString(LoadString(title))))
            << shown.left(300).toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("$#")));
        // The file's terminating zero unit is no character of the page.
        EXPECT_FALSE(shown.contains(QChar(u'\0')));
        // Closing only hides the window; the unique_ptr still owns it, so asking for its
        // visibility afterwards is valid.
        window->Button(kCtlClose).click();
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(ReportWindow, SaveAsWritesAWebPageWithItsPicturesOrAPdf) {
    const SReportResult report = MakeReport("WVD51922", EReportKind::CustomerHandout);
    auto window = OpenWindow(report);
    const std::string page = FilePath("handout copy.htm");
    const std::string pdf = FilePath("handout.pdf");
    // One answer for each Save As click, in this order. The file's ending decides between web page
    // and PDF, and nullopt stands for a cancelled dialog.
    m_questions.saveFiles = {page, pdf, std::nullopt};
    window->Button(kCtlSaveAs).click();
    window->Button(kCtlSaveAs).click();
    window->Button(kCtlSaveAs).click();  // cancelled: nothing happens
    EXPECT_TRUE(m_questions.messages.empty());

    const QString html = ReadReportText(QString::fromStdString(page));
    // The saved page may differ from the report only in its picture paths: src="7.jpg" becomes
    // src="handout copy_files/7.jpg", with the folder named after the chosen file without its
    // ending.
    EXPECT_EQ(html,
              ReadReportText(QString::fromStdString(report.path))
                  .replace(QStringLiteral("src=\""), QStringLiteral("src=\"handout copy_files/")));
    for (const std::string& name : HandoutPictures(true)) {
        EXPECT_TRUE(fs::is_regular_file(fs::path(FilePath("handout copy_files")) / name)) << name;
    }
    // A PDF starts with "%PDF-", and the dictionary of an embedded image stays readable in the
    // file even when the image data is compressed, so a plain text search is enough.
    const std::string printed = ReadWhole(pdf);
    EXPECT_EQ(printed.substr(0, 5), "%PDF-");
    // The pictures are printed too.
    EXPECT_NE(printed.find("/Subtype /Image"), std::string::npos);
    // The proposed name is the report's, the choices a web page and a PDF.
    ASSERT_FALSE(m_questions.proposedSaveNames.empty());
    EXPECT_EQ(m_questions.proposedSaveNames.front(), "Customer Handout.htm");
    // Qt separates the choices of a file dialog with ";;", the web page being the first.
    EXPECT_EQ(m_questions.fileFilters.front(),
              LoadString(kStrReportHtmlFilter) + ";;" + LoadString(kStrReportPdfFilter));
}

TEST_F(ReportWindow, SaveAsIntoAFolderThatCannotBeWrittenIsTold) {
    const SReportResult report = MakeReport("WTR41622", EReportKind::DetailedReport);
    auto window = OpenWindow(report);
    // The parent folder is never created, so writing must fail. The message has to name the full
    // target path.
    const std::string target = FilePath("no such folder/report.pdf");
    m_questions.saveFiles = {target};
    window->SaveAs();
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_NE(m_questions.messages[0].find(target), std::string::npos);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(ReportWindow, MailAttachesTheReportAndThePicturesOfTheRadioKind) {
    const std::string folder = (InstallRoot() / "Report").string();
    struct Case {
        const char* model;
        EReportKind kind;
        size_t pictures;
    };
    // The expected paths come from HandoutPictures itself, so the fixed counts, 13 and 14, are
    // what catches a picture dropped from that list. The detailed report's 0 is never compared;
    // its mail carries the report file alone.
    for (const Case& c : {Case{"WVD51922", EReportKind::CustomerHandout, 13},
                          Case{"WTR41622", EReportKind::CustomerHandout, 14},
                          Case{"WVD51922", EReportKind::DetailedReport, 0}}) {
        SCOPED_TRACE(c.model);
        m_app.reset();
        m_questions.messages.clear();
        const SReportResult report = MakeReport(c.model, c.kind);
        auto window = OpenWindow(report);
        CFakeMailProgram mail;
        Mail(*window);
        std::vector<std::string> expected{report.path};
        if (c.kind == EReportKind::CustomerHandout) {
            // The model's third letter tells the radio kind: 'D' in WVD51922 asks for the display
            // pictures, 'R' in WTR41622 for the others.
            const std::vector<std::string> names = HandoutPictures(c.model[2] == 'D');
            ASSERT_EQ(names.size(), c.pictures);
            for (const std::string& name : names) {
                expected.push_back((fs::path(folder) / name).string());
            }
        }
        EXPECT_EQ(mail.Arguments(), AttachArguments(expected));
        EXPECT_TRUE(m_questions.messages.empty());
    }
}

TEST_F(ReportWindow, AMissingPictureIsToldAndLeftOutOfTheMail) {
    // The file must go before the window opens, because the message is expected on opening, before
    // any button is clicked.
    fs::remove(InstallRoot() / "Report/7.jpg");
    const SReportResult report = MakeReport("WVD51922", EReportKind::CustomerHandout);
    auto window = OpenWindow(report);
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_EQ(m_questions.messages[0], LoadString(kMsgReportFilesMissing));
    EXPECT_EQ(window->MissingPictures(), std::vector<std::string>{"7.jpg"});
    EXPECT_TRUE(window->isVisible());

    CFakeMailProgram mail;
    Mail(*window);
    std::vector<std::string> expected{report.path};
    for (const std::string& name : HandoutPictures(true)) {
        if (name != "7.jpg") {
            expected.push_back((InstallRoot() / "Report" / name).string());
        }
    }
    EXPECT_EQ(mail.Arguments(), AttachArguments(expected));
    // Still one message: mailing with some pictures left does not repeat the warning given on
    // opening.
    EXPECT_EQ(m_questions.messages.size(), 1u);

    // With no picture at all nothing is mailed.
    for (const std::string& name : HandoutPictures(true)) {
        fs::remove(InstallRoot() / "Report" / name);
    }
    // Removes the log of the first mail, so that a log found afterwards could only come from a new
    // launch.
    fs::remove(mail.Log());
    // Email() is called directly because Mail() would wait for a launcher that must not start, and
    // fail after ten seconds.
    window->Email();
    EXPECT_FALSE(fs::exists(mail.Log()));
    ASSERT_EQ(m_questions.messages.size(), 2u);
    EXPECT_EQ(m_questions.messages[1], LoadString(kMsgReportFilesMissing));
}

TEST_F(ReportWindow, NoMailProgramGivesMessage393AndTheWindowStaysUsable) {
    const SReportResult report = MakeReport("WTR41622", EReportKind::DetailedReport);
    auto window = OpenWindow(report);
    {
        CNoMailProgram none;
        window->Button(kCtlEmail).click();
    }
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_EQ(m_questions.messages[0], LoadString(kMsgMailNotAvailable));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Button(kCtlEmail).isEnabled());
    {
        // The launcher runs but finds no mail program (its status 3).
        CFakeMailProgram noClient(3);
        // Here the failure is known only from the exit status, so the test waits for the launcher
        // to end before it counts messages.
        Mail(*window);
    }
    ASSERT_EQ(m_questions.messages.size(), 2u);
    EXPECT_EQ(m_questions.messages[1], LoadString(kMsgMailNotAvailable));
    // A later mail works.
    CFakeMailProgram mail;
    Mail(*window);
    EXPECT_EQ(mail.Arguments(), AttachArguments({report.path}));
    EXPECT_EQ(m_questions.messages.size(), 2u);
}

TEST_F(ReportWindow, ThePagesOwnButtonsCloseTheWindow) {
    ASSERT_TRUE(Start());
    const fs::path folder = InstallRoot() / "Report";
    const std::string page = (folder / "buttons.htm").string();
    // The first link carries its button name in both id and href, the second only in name with an
    // unrelated href, so the target alone cannot tell which button was clicked.
    const std::string html =
        "<html><body><p>Report</p><p><a id=\"ButtonOK\" href=\"#ButtonOK\">OKAY</a></p>"
        "<p><a name=\"ButtonCancel\" href=\"#x\">CANCEL</a></p></body></html>";
    const std::string bytes = EncodeReportFile(html);
    // Written in binary mode so that the encoded bytes reach the file unchanged.
    std::ofstream(page, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    SReportResult report;
    report.path = page;
    report.folder = folder.string();
    report.kind = EReportKind::DetailedReport;

    for (const auto& [text, result] :
         {std::pair{"OKAY", QDialog::Accepted}, std::pair{"CANCEL", QDialog::Rejected}}) {
        SCOPED_TRACE(text);
        auto window = OpenWindow(report);
        // A new QDialog's result is 0, the same as Rejected. Starting from -1 shows that the
        // CANCEL link really set it.
        window->setResult(-1);
        CReportBrowser& browser = window->Browser();
        const QTextCursor found = browser.document()->find(QString::fromLatin1(text));
        ASSERT_FALSE(found.isNull());
        QTextCursor inside(browser.document());
        // One position past the start puts the cursor between the first two letters, for OKAY
        // between O and K, so the click lands inside the link and not on its edge. cursorRect
        // gives viewport coordinates, which is why the click goes to the viewport.
        inside.setPosition(found.selectionStart() + 1);
        const QPoint at = browser.cursorRect(inside).center();
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
        ProcessEvents();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), result);
    }
}

TEST_F(ReportWindow, PageSetupHoldsTheReportMarginsWhileTheWindowIsOpen) {
    CSettingsTestFolders& settings = m_settings;
    // Only left and top are set beforehand, so the end of the test covers both cases: values that
    // existed and values that did not.
    settings.SetUser("PageSetup/margin_left", "0.75");
    settings.SetUser("PageSetup/margin_top", "1.0");
    {
        // The report margins hold for the lifetime of this object; the enclosing block ends it so
        // that the restored values can be read.
        const CReportPageMargins margins;
        ASSERT_TRUE(margins.IsSet());
        EXPECT_EQ(settings.User("PageSetup/margin_left").toString(), "0.23667");
        EXPECT_EQ(settings.User("PageSetup/margin_right").toString(), "0.23667");
        EXPECT_EQ(settings.User("PageSetup/margin_top").toString(), "0.16667");
        EXPECT_EQ(settings.User("PageSetup/margin_bottom").toString(), "0.16667");
        QPrinter printer;
        ApplyReportMargins(printer);
        const QMarginsF inches = printer.pageLayout().margins(QPageLayout::Inch);
        EXPECT_NEAR(inches.left(), 0.23667, 1e-3);
        EXPECT_NEAR(inches.right(), 0.23667, 1e-3);
        EXPECT_NEAR(inches.top(), 0.16667, 1e-3);
        EXPECT_NEAR(inches.bottom(), 0.16667, 1e-3);
    }
    // The user's own values come back; the absent ones as empty texts.
    EXPECT_EQ(settings.User("PageSetup/margin_left").toString(), "0.75");
    EXPECT_EQ(settings.User("PageSetup/margin_top").toString(), "1.0");
    EXPECT_EQ(settings.User("PageSetup/margin_right").toString(), "");
    EXPECT_EQ(settings.User("PageSetup/margin_bottom").toString(), "");
}

TEST_F(ReportWindow, ButtonsKeepTheirPlaceFromTheBottomRightCorner) {
    const SReportResult report = MakeReport("WTR41622", EReportKind::DetailedReport);
    auto window = OpenWindow(report);
    std::map<int, QPoint> fromCorner;
    // Computed anew on each call, so the same expression serves before and after a resize.
    const auto corner = [&window] { return QPoint(window->width(), window->height()); };
    for (int id : {kCtlPrintPreview, kCtlPrint, kCtlSaveAs, kCtlEmail, kCtlClose}) {
        // Keeps the distance from the bottom right corner to the button's top left. In an 800 by
        // 600 window a button at (700, 560) gives (100, 40), so at 1100 by 760 it must stand at
        // (1000, 720).
        fromCorner[id] = corner() - window->Button(id).pos();
    }
    for (const QSize size : {QSize(1100, 760), QSize(640, 480)}) {
        window->resize(size);
        ProcessEvents();
        for (const auto& [id, offset] : fromCorner) {
            EXPECT_EQ(corner() - window->Button(id).pos(), offset) << id;
        }
        // The browser takes the full width and all the height except the strip of kButtonRoom at
        // the bottom. The window must also really accept 640 by 480; a larger minimum size would
        // fail here.
        EXPECT_EQ(window->Browser().geometry(),
                  QRect(0, 0, size.width(), size.height() - CReportDlg::kButtonRoom));
    }
}

TEST_F(ReportWindow, PrintPreviewShowsTheReportWithItsMargins) {
    const SReportResult report = MakeReport("WTR41622", EReportKind::DetailedReport);
    auto window = OpenWindow(report);
    // Kept until the end of the test, so the report margins are in the page setup when the preview
    // reads them.
    const CReportPageMargins margins;
    QMarginsF previewed;
    bool seen = false;
    // The preview is modal and the click returns only once it is closed. The timer is therefore
    // set first and fires inside the dialog's own event loop, where it copies the margins and
    // rejects the dialog; without that the test would hang.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview != nullptr) {
            seen = true;
            previewed = preview->printer()->pageLayout().margins(QPageLayout::Inch);
            preview->reject();
        }
    });
    window->Button(kCtlPrintPreview).click();
    // Checked before the margins, which would otherwise just be the zeros of a default QMarginsF.
    ASSERT_TRUE(seen);
    EXPECT_NEAR(previewed.left(), CReportPageMargins::kLeftRight, 1e-3);
    EXPECT_NEAR(previewed.top(), CReportPageMargins::kTopBottom, 1e-3);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ReportWindow, AReportInFrenchShowsFrenchTextsAndTheDecimalComma) {
    // The language has to be set up before MakeReport starts the program. The dealer texts are
    // stored for each language, so the English ones from the constructor do not serve here.
    m_settings.SetMachine("Language/CaFrench/GUIResource", "lang/CaFrench.txt");
    m_settings.SetUser("CurrentLanguage", "CaFrench");
    for (const char* value : {"DealerInfoLeft", "DealerInfoMiddle", "DealerInfoRight"}) {
        m_settings.SetUser(std::string("Language/CaFrench/") + value, QStringList{"Détaillant"});
    }
    const SReportResult report = MakeReport("WVD51922", EReportKind::DetailedReport);
    // The file name follows the translated report title, accents included, as the handout's
    // English name does in the Save As test.
    EXPECT_EQ(fs::path(report.path).filename().string(), "Rapport détaillé.htm");
    auto window = OpenWindow(report);
    EXPECT_TRUE(m_questions.messages.empty());
    EXPECT_EQ(window->windowTitle().toStdString(), "Rapports");
    EXPECT_EQ(window->Button(kCtlSaveAs).text().toStdString(), "Enregistrer sous");
    const QString shown = window->Browser().toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Rapport détaillé")));
    // The same number is looked for in both spellings: 151,82 must appear and 151.82 must not, so
    // one value left with a decimal point fails the test.
    EXPECT_TRUE(shown.contains(QStringLiteral("151,82")));
    EXPECT_FALSE(shown.contains(QStringLiteral("151.82")));
}

// The small dialogs: their forms carry control and string ids and show no template text; the
// new-profile list, the password edit, the dealer texts (length limits, line breaks, the
// refusal of texts too long) and the About box's version from the build.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/AppTitle.h"
#include "app/AppVersion.h"
#include "app/DialogQuestions.h"
#include "app/ShellDialogsImpl.h"
#include "app/dialogs/AboutDlg.h"
#include "app/dialogs/AskPwdDlg.h"
#include "app/dialogs/DealerInfoDialog.h"
#include "app/dialogs/NewProfileDlg.h"
#include "app/dialogs/ProfileTemplates.h"
#include "app/shell/ClipboardRules.h"
#include "common/ProductData.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "pages/FormTexts.h"
#include "startup/Installation.h"
#include "support/FormChecks.h"
#include "support/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

// Each test runs against a started application shell, because the dialogs take their install path
// and settings from its installation. Most tests build a dialog directly and drive or read its
// widgets without running it modally, while m_questions records the messages that would otherwise
// be shown. The tests of CDialogQuestions open real modal boxes, so they queue a zero timer first,
// which reads and closes the box from inside its own event loop.
class SmallDialogs : public CShellFixture {
  protected:
    // A fatal failure here makes the test framework skip the test body, so no test runs on a shell
    // that did not start.
    void SetUp() override { ASSERT_TRUE(Start()); }
    CInstallation& Installation() { return App().Installation(); }
};

}  // namespace

TEST_F(SmallDialogs, FormsCarryIdsAndShowNoTemplateText) {
    CNewProfileDlg newProfile({"WVD51922"}, Installation().InstallPath());
    CAskPwdDlg password;
    CDealerInfoDialog dealer(Installation(), m_questions);
    CAboutDlg about;
    // The four forms are held as plain widgets so that one check covers them all; none of them has
    // to be shown for it.
    for (QWidget* form : std::initializer_list<QWidget*>{&newProfile, &password, &dealer, &about}) {
        ExpectFormComplete(*form);
    }
    EXPECT_EQ(newProfile.windowTitle().toStdString(), LoadString(272));
    // Id 136 belongs to the dialog itself, so the lookup must return the form and not one of its
    // children.
    EXPECT_EQ(FindControl(password, 136), &password);
    EXPECT_EQ(password.windowTitle().toStdString(), ApplicationTitle());
    // This must stop the test when the control is absent, since the next check reads the label's
    // text through the pointer.
    ASSERT_NE(FindControl(password, 1074), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(FindControl(password, 1074))->text().toStdString(),
              LoadString(379));
    EXPECT_EQ(FindControl(dealer, 4242), nullptr);
}

TEST_F(SmallDialogs, NewProfileListsOnlyTemplateFiles) {
    const fs::path folder = FilePath("install");
    // A directory whose name ends in .mrs shows that the extension alone does not make a template.
    // The call also creates the profiletemplate folder that the next two files go into.
    fs::create_directories(folder / "profiletemplate" / "folder.mrs");
    fs::copy_file(TemplatePath("WVD51922"), folder / "profiletemplate" / "WVD51922.mrs");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // folder is listed.
    std::ofstream(folder / "profiletemplate" / "readme.txt") << "text";
    const std::vector<std::string> names = ListProfileTemplates(folder.string());
    EXPECT_EQ(names, std::vector<std::string>{"WVD51922"});

    // From here on the fixture's own installation is used, which has five templates, not the
    // folder built above with its single one.
    CNewProfileDlg dialog(ListProfileTemplates(Installation().InstallPath()),
                          Installation().InstallPath());
    auto* list = dialog.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 5);
    // The first row is selected from the start, so accepting at once still yields a template path.
    EXPECT_EQ(list->currentRow(), 0);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(
        dialog.ChosenTemplatePath(),
        ProfileTemplatePath(Installation().InstallPath(), list->item(0)->text().toStdString()));
}

TEST_F(SmallDialogs, NoTemplateGivesMessage296AndNothing) {
    for (const auto& entry : fs::directory_iterator(InstallRoot() / "profiletemplate")) {
        if (entry.path().extension() == ".mrs") {
            fs::remove(entry.path());
        }
    }
    // With every .mrs file removed, ChooseTemplate has nothing to offer: it reports one message
    // and returns an empty optional.
    CShellDialogs dialogs(Installation(), m_questions);
    EXPECT_FALSE(dialogs.ChooseTemplate().has_value());
    ASSERT_EQ(m_questions.messages.size(), 1u);
    EXPECT_EQ(m_questions.messages[0], LoadString(kMsgTemplateFilesMissing));
}

TEST_F(SmallDialogs, PasswordTakesAtMostFourHiddenDigits) {
    CAskPwdDlg dialog;
    auto* edit = dialog.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // The letters are dropped and the digits after the fourth are ignored: 1, 2, 3 and 4 stay, 5
    // and 6 do not.
    QTest::keyClicks(edit, "1a2b3456");
    EXPECT_EQ(dialog.Password(), "1234");
    // Nothing goes to the clipboard nor comes from there.
    EXPECT_TRUE(IsPasswordBox(edit));
    // The clipboard holds a digit, which typing would accept, and the box is emptied first so that
    // it has room. An empty password afterwards therefore means that the paste itself was blocked.
    QApplication::clipboard()->setText(QStringLiteral("9"));
    edit->clear();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.Password(), "");
}

TEST_F(SmallDialogs, DealerTextsKeepTheirLinesAndTheirLimits) {
    CDealerInfoDialog dialog(Installation(), m_questions);
    // Prepare loads the stored texts into the edits, so it comes before the test's own texts are
    // set.
    ASSERT_TRUE(dialog.Prepare());
    dialog.DealerEdit().setPlainText(QStringLiteral("Radio Shop\nMain Street 1"));
    // 300 characters go in and the edit cuts them to the limit at once; 250 of them reach the
    // settings below.
    dialog.NotesEdit().setPlainText(QString(300, u'n'));
    dialog.ContactEdit().setPlainText(QStringLiteral("phone"));
    EXPECT_EQ(dialog.NotesEdit().toPlainText().size(), CDealerInfoDialog::kMaxCharacters);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    std::string left, middle, right;
    ASSERT_TRUE(Installation().Settings().GetDealerInfo("English", left, middle, right));
    // The edit separates lines with a bare line feed, while the settings store a carriage return
    // and line feed. The second dialog below shows that loading turns them back.
    EXPECT_EQ(left, "Radio Shop\r\nMain Street 1");
    EXPECT_EQ(middle, std::string(250, 'n'));
    EXPECT_EQ(right, "phone");

    CDealerInfoDialog again(Installation(), m_questions);
    ASSERT_TRUE(again.Prepare());
    EXPECT_EQ(again.DealerEdit().toPlainText().toStdString(), "Radio Shop\nMain Street 1");
    EXPECT_TRUE(m_questions.messages.empty());
}

TEST_F(SmallDialogs, DealerTextTooLongOrMissingIsRefused) {
    struct SCase {
        const char* name;
        std::string right;  // "" with missing: the value is absent
        bool missing;
        bool opens;
        // Zero means that no message is expected.
        uint32_t message;
    };
    for (const SCase& c : std::vector<SCase>{
             {"250 characters", std::string(250, 'x'), false, true, 0},
             {"251 characters", std::string(251, 'x'), false, false, kMsgDealerInfoTooLong},
             {"missing value", "", true, false, kMsgLoadDealerInfoFailed},
         }) {
        SCOPED_TRACE(c.name);
        m_questions.messages.clear();
        // The settings take a text of 251 characters as it is; the limit is enforced when the
        // dialog is prepared. Storing all three texts each round also brings back a value removed
        // earlier.
        Installation().Settings().SetDealerInfo("English", "left", "middle", c.right);
        if (c.missing) {
            // Leaving this block destroys the QSettings object, which writes the removal out
            // before the dialog reads the settings. An absent value is a different case from an
            // empty one.
            QSettings user(QString::fromStdString(m_settings.UserFile()), QSettings::IniFormat);
            user.remove(QStringLiteral("Language/English/DealerInfoRight"));
        }
        CDealerInfoDialog dialog(Installation(), m_questions);
        EXPECT_EQ(dialog.Prepare(), c.opens);
        if (c.message != 0) {
            ASSERT_EQ(m_questions.messages.size(), 1u);
            EXPECT_EQ(m_questions.messages[0], LoadString(c.message));
        } else {
            EXPECT_TRUE(m_questions.messages.empty());
        }
    }
}

TEST_F(SmallDialogs, AboutShowsTheBuildsVersion) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle().toStdString(), "About Fell Series MURS CPS");
    const auto labels = about.findChildren<QLabel*>();
    std::vector<std::string> texts;
    for (const QLabel* label : labels) {
        texts.push_back(label->text().toStdString());
    }
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), "Fell Series MURS Customer Programming Software"),
        texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string("Version ") + kVelmVersion),
              texts.end());
    // The installed product data names the same version as the build.
    std::stringstream region;
    // The whole file is copied in one go. If it could not be read, the text stays empty and the
    // search below fails the test.
    region << std::ifstream(fs::path(BuildProductDataPath()) / "lib" / "Region.stv").rdbuf();
    std::smatch match;
    // The match refers into this string, so it needs a named variable that lives as long as the
    // match does.
    const std::string text = region.str();
    ASSERT_TRUE(std::regex_search(text, match, std::regex("ProductVersion value=\"([^\"]*)\"")));
    EXPECT_EQ(match[1].str(), kVelmVersion);
}

TEST_F(SmallDialogs, MessageBoxesLeaveRoomForTheWholeTitle) {
    // "Invalid profile." is far shorter than the program's title, which the box carries.
    CDialogQuestions questions;
    QString title;
    int width = 0;
    // ShowMessage returns only once the box is closed, so the timer has to be queued before the
    // call. Title and width are read before accept, while the box is certain to exist.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        width = box->width();
        box->accept();
    });
    questions.ShowMessage(LoadString(kMsgInvalidProfile));
    EXPECT_EQ(title.toStdString(), ApplicationTitle());
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The title is measured in the bold application font, with kTitleBarRoom added for the rest of
    // the title bar, so the box must be wider than its short message needs.
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + CDialogQuestions::kTitleBarRoom);
}

TEST_F(SmallDialogs, AListWithAQuestionIsAnsweredByItsButtons) {
    CDialogQuestions questions;
    for (const auto& [button, expected] :
         std::vector<std::pair<QDialogButtonBox::StandardButton, bool>>{
             {QDialogButtonBox::Yes, true}, {QDialogButtonBox::No, false}}) {
        QString listed;
        QString asked;
        // The button is copied into the lambda by name because C++17 does not let a lambda capture
        // a structured binding directly.
        QTimer::singleShot(0, [&, button = button] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            listed = dialog->findChild<QPlainTextEdit*>()->toPlainText();
            asked = dialog->findChild<QLabel*>()->text();
            dialog->findChild<QDialogButtonBox*>()->button(button)->click();
        });
        EXPECT_EQ(questions.AskList("Differences", {"one -> two"}, "Write anyway?"), expected);
        // The text shown is the heading, an empty line and then the entries.
        EXPECT_EQ(listed.toStdString(), "Differences\n\none -> two");
        EXPECT_EQ(asked.toStdString(), "Write anyway?");
    }
}

// A comparison's long lines are shown whole: the list is as wide as its longest line while the
// screen has room for it, and never wider than the screen.
TEST_F(SmallDialogs, AListIsAsWideAsItsLongestLineWithinTheScreen) {
    CDialogQuestions questions;
    const std::string longLine =
        "Buttons (preset channel 1): Preset 1 Channel Channel 5 (MURS 5) -> Channel 1 (MURS 1)";
    // The line has 85 characters: once is meant to fit the screen, while 40 times makes 3400
    // characters, to test the limit at the screen's width.
    for (const size_t repeat : {size_t{1}, size_t{40}}) {
        std::string line;
        for (size_t at = 0; at < repeat; ++at) {
            line += longLine;
        }
        // Starting from true makes the single-line case fail if the dialog was never measured.
        bool scrolls = true;
        int width = 0;
        int screenWidth = 0;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* list = dialog->findChild<QPlainTextEdit*>();
            ASSERT_NE(list, nullptr);
            // The scroll bar's range and the dialog's width are settled only after it is shown and
            // its pending events are handled.
            dialog->show();
            QApplication::processEvents();
            // A maximum above zero means that part of a line lies outside the view.
            scrolls = list->horizontalScrollBar()->maximum() > 0;
            width = dialog->width();
            screenWidth = dialog->screen()->availableGeometry().width();
            dialog->close();
        });
        questions.ShowList("Differences from other.mrs", {"General settings: a -> b", line});
        SCOPED_TRACE(repeat);
        EXPECT_LE(width, screenWidth);
        // Only the single line must fit without scrolling; the repeated one may scroll, as long as
        // the dialog stays within the screen.
        if (repeat == 1) {
            EXPECT_FALSE(scrolls);
        }
    }
}

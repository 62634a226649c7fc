// The reports made from the installed templates: both kinds for every template profile are
// valid HTML (tidy), in the language's decimals, with the dealer table and the code texts;
// profile and dealer texts never become markup or markers; a template that fails gives 315
// and no report.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/SettingCatalogue.h"
#include "common/ProfileText.h"
#include "common/QtApplication.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/XmlDocument.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportTexts.h"
#include "support/ReportFixture.h"

namespace {

// The third letter tells the radio kind: the first test expects displayModel exactly when it is D,
// so WVD51922 and WVD51970 are display models and the other three are rotary ones. A name added
// here also needs a template profile, because each test hands it to ProfileTemplateText.
const char* const kModels[] = {"WTR20822", "WTR41622", "WVR51622", "WVD51922", "WVD51970"};

// GoogleTest builds a new object for each test, so every test starts with its own copy of the
// templates and a person with no answers queued. That is why tests may break or overwrite
// templates in install without putting them back for others.
class ReportGenerator : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureQtApplication();
        // The string table is one instance for the whole process, so a language loaded elsewhere
        // would still be there. The reset makes the LoadString texts compared below the English
        // ones.
        CStringTable::Instance().ResetToEnglish();
    }
    CReportInstallation install;
    // Messages and questions pile up here over all GenerateReport calls of one test. A test that
    // checks them after several calls must clear them or count on the sum. With no answer queued,
    // each question is answered no.
    CScriptedReportQuestions person;
};

// Five models times two kinds make ten reports in one installation. No message may appear in any
// of them, as the person's list is never cleared between rounds.
TEST_F(ReportGenerator, EveryTemplateProfileGivesValidReportsOfBothKinds) {
    for (const char* model : kModels) {
        for (const EReportKind kind : {EReportKind::CustomerHandout, EReportKind::DetailedReport}) {
            SCOPED_TRACE(std::string(model) +
                         (kind == EReportKind::CustomerHandout ? " handout" : " detailed"));
            const std::optional<SReportResult> report =
                GenerateReport(ProfileTemplateText(model), install.Request(kind), person);
            // An assertion and not an expectation, because the lines below read through the
            // optional. The first message shown to the person is printed as the likely reason.
            ASSERT_TRUE(report) << (person.messages.empty() ? "" : person.messages.front());
            EXPECT_TRUE(person.messages.empty());
            EXPECT_EQ(report->folder, install.ReportFolder());
            const std::string html = ReadReportFile(report->path);
            EXPECT_EQ(html.find("$#"), std::string::npos) << "an untranslated marker";
            EXPECT_EQ(html.find("ABCDEFG"), std::string::npos) << "a placeholder left";
            // These are the first two UTF-8 bytes of the characters U+E000 to U+E03F in the
            // private use area. Finding them means that a shielded text was not turned back before
            // the report was written.
            EXPECT_EQ(html.find("\xEE\x80"), std::string::npos) << "a shielded character left";
            EXPECT_EQ(TidyErrors(html, install.Root().string()), "");
            EXPECT_EQ(report->displayModel, model[2] == 'D');
            if (kind == EReportKind::CustomerHandout) {
                EXPECT_TRUE(report->missingPictures.empty());
                // The report itself counts as an attachment: 1 + 13 pictures for a display model,
                // 1 + 14 for a rotary one. The picture lists come from HandoutPictures, so a
                // change there changes these numbers too.
                EXPECT_EQ(report->attachments.size(), report->displayModel ? 14u : 15u);
                EXPECT_NE(html.find(report->displayModel ? "Display.jpg" : "Rotary.jpg"),
                          std::string::npos);
            } else {
                // A detailed report is sent alone, so the list holds just its own path and no
                // picture.
                EXPECT_EQ(report->attachments, std::vector<std::string>{report->path});
            }
        }
    }
}

// The text of the table cell that follows the first cell holding after in html.
std::string CellAfter(const std::string& html, const std::string& after) {
    // The search for the next cell starts behind the found text, so the label's own cell is passed
    // over. In a row with the cells Tone and 67,0 the text Tone gives "67,0". The result is raw
    // HTML, with entities still escaped.
    const size_t at = html.find(after);
    // The miss is returned as readable text, so that the caller's EXPECT_EQ fails and prints which
    // label was absent.
    if (at == std::string::npos) {
        return "(" + after + " not found)";
    }
    const size_t open = html.find("<td", at + after.size());
    const size_t start = html.find('>', open) + 1;
    return html.substr(start, html.find("</td>", start) - start);
}

// Values are changed in the profile text before the report is made, so that the expected cells
// depend on what the profile stores and not on the template's defaults.
TEST_F(ReportGenerator, DetailedReportShowsCodesSettingsAndDecimalsOfTheLanguage) {
    std::string profile = ProfileTemplateText("WVD51922");
    // The neighbouring tx_freq_ndx is part of the match because channel 1 has a code of 0 as well;
    // this way the edit reaches channel 2 and leaves channel 1 alone.
    profile =
        Replaced(profile, "rx_code=\"0\" tx_freq_ndx=\"1\"", "rx_code=\"5\" tx_freq_ndx=\"1\"");
    profile = Replaced(profile, "microphoneGain=\"1\"", "microphoneGain=\"2\"");
    SReportRequest request = install.Request(EReportKind::DetailedReport);
    request.decimalSeparator = ",";
    const std::optional<SReportResult> report = GenerateReport(profile, request, person);
    ASSERT_TRUE(report);
    const std::string html = ReadReportFile(report->path);

    // The code of channel 2 is the channel page's text; channel 1 keeps its 0.
    const size_t chan1 = html.find(">CHAN 1<");
    const size_t chan2 = html.find(">CHAN 2<");
    // Both positions must be real before they are used: substr throws out_of_range when its start
    // is npos. The slice also relies on channel 1 standing before channel 2, since the length is
    // their difference.
    ASSERT_NE(chan1, std::string::npos);
    ASSERT_NE(chan2, std::string::npos);
    const std::string row1 = html.substr(chan1, chan2 - chan1);
    EXPECT_NE(row1.find("<td>0</td>"), std::string::npos) << row1;
    // Code 5 becomes the number, a dash and its tone with the comma, the same form that
    // ChannelCodeText gives 1 as "1 - 67,0 Hz".
    EXPECT_NE(html.find("<td>5 - 79,7 Hz</td>"), std::string::npos);

    // Megahertz, custom tones and the bandwidth rules in the language's decimals.
    EXPECT_NE(html.find("151,82"), std::string::npos);
    // Finding the comma form alone would not be enough: one column could still print the point
    // while another prints the comma.
    EXPECT_EQ(html.find("151.82"), std::string::npos);
    EXPECT_NE(html.find("12,5 KHz only"), std::string::npos);
    // Only the closing bracket is added to the label here, so other text may stand before it in
    // its cell. The line for text 173 below asks for the label as the complete cell text.
    EXPECT_EQ(CellAfter(html, LoadString(472) + "<"), "67,0");
    // A list setting shows its page's text for the stored value (the setting catalogue).
    EXPECT_EQ(CellAfter(html, ">" + LoadString(173) + "<"), LoadString(183));
}

// The setting catalogue is the yardstick here: a setting with a label that is added to it but not
// to the detailed report makes this test fail for each model whose profile has the attribute.
TEST_F(ReportGenerator, DetailedReportListsEveryLabelledSettingThePagesShow) {
    for (const char* model : kModels) {
        SCOPED_TRACE(model);
        const std::string profile = ProfileTemplateText(model);
        const std::optional<SReportResult> report =
            GenerateReport(profile, install.Request(EReportKind::DetailedReport), person);
        ASSERT_TRUE(report);
        const std::string html = ReadReportFile(report->path);
        // In XPath 1.0 a name without a prefix matches only elements in no namespace. With the
        // profile's default namespace left in, /VelmProfile/limit would select nothing.
        const CXmlDocument document =
            CXmlDocument::ParseOrRaise(WithoutDefaultNamespace(profile), "test");
        const CXmlNode limit = document.SelectSingleNode("/VelmProfile/limit");
        // The leading zero lets an empty attribute text read as 0, where stoll would throw on an
        // empty string. It doesn't change other values: "12" is read as "012", which is still 12
        // in base ten.
        const auto limitValue = [&limit](const char* name) {
            return std::stoll("0" + limit.GetAttribute(name));
        };
        // The tests in the skip condition depend on their order: the null check on attribute must
        // come before the std::string made from it, since building a string from a null pointer is
        // undefined. Settings hidden by the profile's limits are skipped with the same
        // IsHiddenByLimit rule and the values read above.
        for (const SSetting& setting : SettingCatalogue()) {
            // The password stays out of a report that is handed around.
            if (setting.labelText == 0 || setting.attribute == nullptr ||
                std::string(setting.attribute) == "password" ||
                IsHiddenByLimit(setting, limitValue)) {
                continue;
            }
            // Settings of the Limit kind are attributes of the limit element; the others are
            // looked up in setting. Frequency settings skip the lookup, so their labels are
            // required in every model's report.
            const char* element = setting.element == ESettingElement::Limit ? "limit" : "setting";
            // A template profile need not have each attribute of the catalogue. One that it lacks
            // has no value to list, so its label isn't demanded.
            if (setting.element != ESettingElement::Frequency &&
                !document.SelectSingleNode(std::string("/VelmProfile/") + element + "/@" +
                                           setting.attribute)) {
                continue;
            }
            // The brackets around the label make it match a whole element text. Without them a
            // short label would also be found inside a longer one and hide a missing row.
            EXPECT_NE(html.find(">" + LoadString(setting.labelText) + "<"), std::string::npos)
                << setting.attribute;
        }
    }
}

// The same profile is reported twice and differs only in one limit flag. The first report proves
// that the label is listed at all; without it the absence in the second would show nothing.
TEST_F(ReportGenerator, SettingsThePagesHideAreNotListed) {
    const std::string vox = ">" + LoadString(175) + "<";
    std::string profile = ProfileTemplateText("WVD51922");
    SReportRequest request = install.Request(EReportKind::DetailedReport);
    std::optional<SReportResult> report = GenerateReport(profile, request, person);
    ASSERT_TRUE(report);
    EXPECT_NE(ReadReportFile(report->path).find(vox), std::string::npos);

    // The setting's own value stays in the profile. The row therefore has to vanish because of the
    // limit flag and not because there is no value to show.
    profile = Replaced(profile, "disable_vox_feature=\"0\"", "disable_vox_feature=\"1\"");
    report = GenerateReport(profile, request, person);
    ASSERT_TRUE(report);
    EXPECT_EQ(ReadReportFile(report->path).find(vox), std::string::npos);
}

// Channel names go to the detailed report and dealer texts to the handout, so both kinds are made
// from the same profile and each is checked for the texts it carries.
TEST_F(ReportGenerator, ProfileAndDealerTextsNeverBecomeMarkupOrMarkers) {
    std::string profile = ProfileTemplateText("WVD51922");
    // The profile is XML, so the name is written with entities here. Once parsed it is a real b
    // element as text, and the report has to escape it again.
    profile = Replaced(profile, "name=\"CHAN 1\"", "name=\"&lt;b&gt;X&lt;/b&gt;\"");
    // This is a real marker of the general list, which TranslateMarkers would turn into "Low". The
    // name has to come out with its two leading signs still there.
    profile = Replaced(profile, "name=\"CHAN 2\"", "name=\"$#Low\"");
    profile = Replaced(profile, "name=\"CHAN 3\"",
                       "name=\"ABCDEFGTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRFCKUOPQWBFDSA\"");
    for (const EReportKind kind : {EReportKind::DetailedReport, EReportKind::CustomerHandout}) {
        SReportRequest request = install.Request(kind);
        // One text for each way of going wrong: markup with a line break, a marker of the handout
        // list, and a bare ampersand. Each should appear as typed, with only the line break turned
        // into a BR tag.
        request.dealerTexts = SDealerTexts{"<script>x()</script>\r\nline 2", "$#Model", "A & B"};
        const std::optional<SReportResult> report = GenerateReport(profile, request, person);
        ASSERT_TRUE(report);
        const std::string html = ReadReportFile(report->path);
        EXPECT_EQ(html.find("<b>X"), std::string::npos);
        EXPECT_EQ(html.find("<script"), std::string::npos);
        // The searches above know only these two tags. Tidy covers the rest, such as an unescaped
        // character that damages the page elsewhere.
        EXPECT_EQ(TidyErrors(html, install.Root().string()), "");
        if (kind == EReportKind::DetailedReport) {
            EXPECT_NE(html.find("&lt;b&gt;X&lt;/b&gt;"), std::string::npos);
            EXPECT_NE(html.find(">$#Low<"), std::string::npos);
            EXPECT_NE(html.find(">ABCDEFGTRTRTR"), std::string::npos);
        } else {
            // The first dealer text has two lines, and each gets a BR tag behind it. The closing
            // td in the pattern shows that nothing follows the last break.
            EXPECT_NE(html.find(">&lt;script&gt;x()&lt;/script&gt;<BR>line 2<BR></td>"),
                      std::string::npos);
            EXPECT_NE(html.find(">$#Model<BR></td>"), std::string::npos);
            EXPECT_NE(html.find(">A &amp; B<BR></td>"), std::string::npos);
        }
    }
}

TEST_F(ReportGenerator, TheReportFileIsUtf16WithItsByteOrderMark) {
    SReportRequest request = install.Request(EReportKind::CustomerHandout);
    request.dealerTexts = SDealerTexts{"Caf\u00e9 \u260e", "", ""};
    const std::optional<SReportResult> report =
        GenerateReport(ProfileTemplateText("WTR41622"), request, person);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->path, install.ReportFolder() + "/Customer Handout.htm");
    const std::string bytes = FileBytes(report->path);
    // The bytes FF FE are the mark of little-endian UTF-16, and the first character follows with
    // its low byte first. The explicit length 4 is needed because a string made from the bare
    // literal would end before the zero byte.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE<\0", 4));
    // Six characters of two bytes each make the 12. The accented e, U+00E9, is stored as E9 00 and
    // the telephone sign, U+260E, as 0E 26, so a detour through a one-byte code page would lose
    // the sign.
    EXPECT_NE(bytes.find(std::string("C\0a\0f\0\xE9\0 \0\x0E\x26", 12)), std::string::npos);
    // The page also names its encoding in its own text, and that has to agree with the bytes
    // checked above.
    EXPECT_NE(ReadReportFile(report->path).find("charset=UTF-16"), std::string::npos);
}

// CellAfter returns the whole cell, so each comparison checks both the function's text and whether
// the factory mark follows it. A mark too many fails just as one too few.
TEST_F(ReportGenerator, HandoutTellsEachButtonsFunctionAndItsFactoryDefault) {
    std::string profile = ProfileTemplateText("WTR20822");  // every button as the factory sets it
    // One button is moved off its factory value, so that a single report shows both forms: four
    // buttons with the mark and this one without it.
    profile = Replaced(profile, "lower_right_but=\"10\"", "lower_right_but=\"7\"");
    const std::optional<SReportResult> report =
        GenerateReport(profile, install.Request(EReportKind::CustomerHandout), person);
    ASSERT_TRUE(report);
    const std::string html = ReadReportFile(report->path);
    const std::string mark = " " + LoadString(459);
    // Function text 416 is expected twice, here with the mark and on button C without it. The mark
    // therefore has to come from comparing each button with its own default, not from the function
    // alone.
    EXPECT_EQ(CellAfter(html, ">" + LoadString(160) + "<"), LoadString(416) + mark);
    EXPECT_EQ(CellAfter(html, ">" + LoadString(161) + "<"), LoadString(417) + mark);
    EXPECT_EQ(CellAfter(html, ">" + LoadString(162) + "<"), LoadString(221) + mark);
    EXPECT_EQ(CellAfter(html, ">" + LoadString(163) + "<"), LoadString(424) + mark);
    // Monitor on button C is not what the factory puts there.
    EXPECT_EQ(CellAfter(html, ">" + LoadString(164) + "<"), LoadString(416));
    EXPECT_NE(html.find("Rotary.jpg"), std::string::npos);
}

TEST_F(ReportGenerator, WithoutDealerTextsNoHandoutIsMade) {
    SReportRequest request = install.Request(EReportKind::CustomerHandout);
    // No dealer texts at all is different from empty ones: the UTF-16 test passes two empty
    // strings and still gets its handout. Here the call ends without a report, a message or a
    // file.
    request.dealerTexts.reset();
    EXPECT_FALSE(GenerateReport(ProfileTemplateText("WTR41622"), request, person));
    EXPECT_TRUE(person.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(install.ReportFolder() + "/Customer Handout.htm"));
}

TEST_F(ReportGenerator, ATemplateThatFailsGives315AndNoReport) {
    // The templates fail at different points: the file can't be read, the XML doesn't parse, the
    // XPath expression is invalid, the run ends itself by a terminating message, or a second style
    // sheet is imported. The person must see the same message for all.
    const std::string broken[] = {
        "",                                                        // missing
        "<?xml version=\"1.0\"?><xsl:stylesheet version=\"1.0\"",  // not well-formed
        "<?xml version=\"1.0\"?><xsl:stylesheet version=\"1.0\" "
        "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:template match=\"/\">"
        "<xsl:value-of select=\"(((\"/></xsl:template></xsl:stylesheet>",
        "<?xml version=\"1.0\"?><xsl:stylesheet version=\"1.0\" "
        "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:template match=\"/\">"
        "<xsl:message terminate=\"yes\">stop</xsl:message></xsl:template></xsl:stylesheet>",
        "<?xml version=\"1.0\"?><xsl:stylesheet version=\"1.0\" "
        "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:import "
        "href=\"Other.xsl\"/></xsl:stylesheet>",
    };
    for (const EReportKind kind : {EReportKind::DetailedReport, EReportKind::CustomerHandout}) {
        const std::string name = kind == EReportKind::DetailedReport ? "Detailed" : "Handout";
        const std::string saved = FileBytes(install.ReportFolder() + "/" + name + ".xsl");
        for (const std::string& text : broken) {
            SCOPED_TRACE(name + ": " + text);
            const std::string sheet = install.ReportFolder() + "/" + name + ".xsl";
            // The old file is removed first, because an empty text stands for a missing template
            // and then nothing is written in its place.
            std::filesystem::remove(sheet);
            if (!text.empty()) {
                WriteBytes(sheet, text);
            }
            // The person is shared by all ten runs. Without this the exact comparison below would
            // fail from the second run on.
            person.messages.clear();
            EXPECT_FALSE(
                GenerateReport(ProfileTemplateText("WVD51922"), install.Request(kind), person));
            EXPECT_EQ(person.messages, std::vector<std::string>{LoadString(kMsgFilesNotAvailable)});
            // Any file with this extension counts, whatever its name, so a half-written report or
            // one in the wrong language's name is caught too.
            for (const auto& entry : std::filesystem::directory_iterator(install.ReportFolder())) {
                EXPECT_NE(entry.path().extension(), ".htm") << entry.path();
            }
        }
        // The working template goes back, so that the next kind runs with only its own template
        // broken.
        WriteBytes(install.ReportFolder() + "/" + name + ".xsl", saved);
    }
}

TEST_F(ReportGenerator, TemplatesReadOnlyTheReportFolderAndWriteNothing) {
    // The two files differ only in place and in the word they hold. The word found in a report
    // therefore tells which of them was read.
    WriteBytes(install.ReportFolder() + "/Names.xml", "<names><name>inside</name></names>");
    WriteBytes(install.Path("Secret.xml"), "<names><name>outside</name></names>");
    // The version is 1.1 because the xsl:document element used in the last case below belongs to
    // that draft of XSLT.
    const std::string head =
        "<?xml version=\"1.0\"?><xsl:stylesheet version=\"1.1\" "
        "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:output method=\"html\"/><xsl:template match=\"/\"><html><body>";
    const std::string tail = "</body></html></xsl:template></xsl:stylesheet>";
    const std::string sheet = install.ReportFolder() + "/Detailed.xsl";
    const SReportRequest request = install.Request(EReportKind::DetailedReport);

    WriteBytes(sheet, head + "<xsl:value-of select=\"document('" + install.ReportFolder() +
                          "/Names.xml')/names/name\"/>" + tail);
    std::optional<SReportResult> report =
        GenerateReport(ProfileTemplateText("WVD51922"), request, person);
    ASSERT_TRUE(report) << (person.messages.empty() ? "" : person.messages.back());
    EXPECT_NE(ReadReportFile(report->path).find("inside"), std::string::npos);
    // A relative address reads beside the template.
    WriteBytes(sheet, head + "<xsl:value-of select=\"document('Names.xml')/names/name\"/>" + tail);
    report = GenerateReport(ProfileTemplateText("WVD51922"), request, person);
    ASSERT_TRUE(report);
    EXPECT_NE(ReadReportFile(report->path).find("inside"), std::string::npos);

    // The second address begins with the report folder's path and then climbs out of it, so
    // comparing the start of the unresolved path would let it through. The last case writes a file
    // and does not read one.
    const std::string outside[] = {
        head + "<xsl:value-of select=\"document('" + install.Path("Secret.xml") +
            "')/names/name\"/>" + tail,
        head + "<xsl:value-of select=\"document('" + install.ReportFolder() +
            "/../Secret.xml')/names/name\"/>" + tail,
        head + "<xsl:value-of select=\"document('../Secret.xml')/names/name\"/>" + tail,
        head + "<xsl:value-of select=\"document('http://127.0.0.1:9/x.xml')\"/>" + tail,
        head + "<xsl:document href=\"" + install.Path("written.htm") + "\">x</xsl:document>" + tail,
    };
    for (const std::string& text : outside) {
        SCOPED_TRACE(text);
        WriteBytes(sheet, text);
        report = GenerateReport(ProfileTemplateText("WVD51922"), request, person);
        // Either outcome is accepted: no report, or a report without the foreign text. What counts
        // is that the word from the outer file never reaches the page.
        if (report) {
            EXPECT_EQ(ReadReportFile(report->path).find("outside"), std::string::npos);
        }
        EXPECT_FALSE(std::filesystem::exists(install.Path("written.htm")));
    }
}

// The same situation is played twice, first with a person who declines the other folder and then
// with one who accepts it.
TEST_F(ReportGenerator, AReportFolderThatCannotBeWrittenAsksAndUsesTheFallbackFolder) {
    // A folder in the file's place: no one, root included, can open it for writing.
    std::filesystem::create_directory(install.ReportFolder() + "/Customer Handout.htm");
    const SReportRequest request = install.Request(EReportKind::CustomerHandout);

    // One answer is queued for one expected question. It is taken off the queue when used, so the
    // second run needs an answer of its own.
    person.yes = {false};
    EXPECT_FALSE(GenerateReport(ProfileTemplateText("WVD51922"), request, person));
    ASSERT_EQ(person.questions.size(), 1u);
    EXPECT_NE(person.questions[0].find("Customer Handout.htm"), std::string::npos);
    // The question has to name the file, the folder offered instead and the installation, so that
    // the person can decide from its text alone.
    EXPECT_NE(person.questions[0].find(request.fallbackFolder), std::string::npos);
    EXPECT_NE(person.questions[0].find(request.installPath), std::string::npos);
    EXPECT_TRUE(person.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(request.fallbackFolder + "/Customer Handout.htm"));

    person.yes = {true};
    const std::optional<SReportResult> report =
        GenerateReport(ProfileTemplateText("WVD51922"), request, person);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->folder, request.fallbackFolder);
    EXPECT_EQ(report->path, request.fallbackFolder + "/Customer Handout.htm");
    EXPECT_FALSE(ReadReportFile(report->path).empty());
    for (const auto& entry : std::filesystem::directory_iterator(install.ReportFolder())) {
        if (entry.path().extension() == ".jpg") {
            // The handout needs its pictures beside it, so the pictures have to be copied along,
            // byte for byte, when the folder changes.
            EXPECT_EQ(FileBytes(request.fallbackFolder + "/" + entry.path().filename().string()),
                      FileBytes(entry.path().string()))
                << entry.path();
        }
    }
    EXPECT_TRUE(report->missingPictures.empty());
    ASSERT_EQ(report->attachments.size(), 14u);
    EXPECT_EQ(report->attachments[0], report->path);
    // The report is entry 0 and the pictures follow in the order of HandoutPictures. Display.jpg
    // has index 2 there and so index 3 here.
    EXPECT_EQ(report->attachments[3], request.fallbackFolder + "/Display.jpg");
}

TEST_F(ReportGenerator, NeitherFolderWritableGives420) {
    std::filesystem::create_directory(install.ReportFolder() + "/Detailed Report.htm");
    WriteBytes(install.Path("plain-file"), "x");
    SReportRequest request = install.Request(EReportKind::DetailedReport);
    // A folder can't be made below a plain file, so this path fails even for root, just as the
    // folder in the report's place does.
    request.fallbackFolder = install.Path("plain-file") + "/cache";
    // The person agrees to the other folder, because a refusal would end the call before the
    // second failure is reached.
    person.yes = {true};
    EXPECT_FALSE(GenerateReport(ProfileTemplateText("WVD51922"), request, person));
    EXPECT_EQ(person.messages, std::vector<std::string>{LoadString(kMsgReportFailed)});
}

}  // namespace

// The text rules of report making: the order of both marker lists, the formatted entries in a
// comma language, the dealer cells, the style-sheet edits, the shield of profile texts, the
// file names of each language and code page, and the channel code texts.
#include <gtest/gtest.h>

#include <string>

#include "core/StringTable.h"
#include "reports/ReportCodeTexts.h"
#include "reports/ReportFileNames.h"
#include "reports/ReportMarkers.h"
#include "reports/ReportTexts.h"
#include "reports/ReportWriter.h"

namespace {

// Some tests here load other texts into the process-wide string table. The reset before each test
// gives it English to compare with, and the one afterwards keeps the loaded texts from reaching
// tests of other fixtures.
class ReportTexts : public ::testing::Test {
  protected:
    void SetUp() override { CStringTable::Instance().ResetToEnglish(); }
    void TearDown() override { CStringTable::Instance().ResetToEnglish(); }
};

TEST_F(ReportTexts, NoMarkerBeginsALaterOneAndEveryMarkerHasItsText) {
    // Markers are replaced in list order, so a short one standing before a longer one that it
    // begins would eat its start. With "$#Disable" first, "$#Disable Channel" would never be
    // matched as a whole. Whoever adds a marker has to place it by this rule.
    for (const auto& [name, markers] :
         {std::pair{"general", GeneralMarkers()}, std::pair{"handout", HandoutMarkers()}}) {
        SCOPED_TRACE(name);
        for (size_t i = 0; i < markers.size(); ++i) {
            const std::string earlier = markers[i].marker;
            // A marker with an empty text would silently vanish from the report and leave a blank
            // where a word belongs.
            EXPECT_FALSE(LoadString(markers[i].textId).empty()) << earlier;
            for (size_t j = i + 1; j < markers.size(); ++j) {
                EXPECT_FALSE(std::string(markers[j].marker).starts_with(earlier))
                    << "\"" << earlier << "\" is replaced before \"" << markers[j].marker << "\"";
            }
        }
    }
}

TEST_F(ReportTexts, MarkersAreTranslatedInTheirOrderWithTheLanguageDecimals) {
    struct SCase {
        const char* html;
        const char* separator;
        const char* expected;
    };
    // The result comes from the string table and not from the marker's own words: "$#15" gives "15
    // min" and "$#Prog 1 (URB)" gives "Button A". The separator takes the place of the point, so
    // "$#12.5KHz" with a comma becomes "12,5 KHz", while "$#25KHz" has no decimals to change.
    const SCase cases[] = {
        {"$#User selectable with 12.5 KHz as default", ",",
         "User selectable with 12,5 KHz as default"},
        {"$#User selectable with 25 KHz as default", ",", "User selectable with 25 KHz as default"},
        {"[$#12.5KHz|$#12.5 KHz only|$#25KHz]", ",", "[12,5 KHz|12,5 KHz only|25 KHz]"},
        {"$#12.5KHz", ".", "12.5 KHz"},
        // The longer markers first: none is eaten by a shorter one that begins it.
        {"$#Disable Channel/$#Disable", ".", "Disable Channel/Disable"},
        {"$#15 min/$#15/$#30 min/$#30", ".", "15 min/15 min/30 min/30 min"},
        {"$#Preset 1 Channel|$#Preset 1", ".", "Preset 1 Channel|Preset 1"},
        {"$#High Power only|$#High", ".", "High power only|High"},
        {"$#Prog 1 (URB)|$#Side Button 2|$#Talkaround Scan", ".",
         "Button A|Side Button 2 (SB2)|Dynamic Talkaround Scan"},
        {"$#TSQ Code 219|$#Scan List Member", ".", "TSQ Code 219 (OCT)|Scan List Members"},
    };
    for (const SCase& c : cases) {
        std::string html = c.html;
        TranslateMarkers(html, GeneralMarkers(), c.separator);
        EXPECT_EQ(html, c.expected) << c.html;
    }
    // The handout has a list of its own with the same trap: "$#Model" begins "$#Model Number", and
    // "$#Call Tone" begins its default form.
    std::string handout = "$#Call Tone (default)|$#Call Tone|$#Holm|$#Model Number|$#Model";
    TranslateMarkers(handout, HandoutMarkers(), ".");
    EXPECT_EQ(handout, "Call Tone (default)|Call Tone|Holm Series|Model Number|Model");
}

TEST_F(ReportTexts, TranslationsNeverBecomeMarkup) {
    std::string error;
    // Text 541 is the one behind the marker "$#English". Each line given to LoadText is a number,
    // a tab and the text.
    ASSERT_TRUE(CStringTable::Instance().LoadText("541\tEnglish <b>&</b>\n", error)) << error;
    std::string html = "$#English";
    TranslateMarkers(html, GeneralMarkers(), ".");
    EXPECT_EQ(html, "English &lt;b&gt;&amp;&lt;/b&gt;");
}

TEST_F(ReportTexts, DealerCellsAreSafeAndEndWithOneBreak) {
    EXPECT_EQ(DealerCellText("Dealer & Sons\r\nMain Street 1"),
              "Dealer &amp; Sons<BR>Main Street 1<BR>");
    EXPECT_EQ(DealerCellText("a <b>\"bold\"</b> > b"),
              "a &lt;b&gt;&quot;bold&quot;&lt;/b&gt; &gt; b<BR>");
    // A bare line feed counts as a line end just like the pair. The one that closes the text adds
    // no second break, so the cell still ends with exactly one.
    EXPECT_EQ(DealerCellText("line one\nline two\r\n"), "line one<BR>line two<BR>");
    // An empty dealer text still gives one break, so its cell in the table is not left without
    // content.
    EXPECT_EQ(DealerCellText(""), "<BR>");
    EXPECT_EQ(DealerTable({"L", "M\r\nM2", "R"}),
              "<table class=\"std\" summary=\"\"><tr>"
              "<td class=\"ItemVal\" width=\"33%\" align=\"left\">L<BR></td>"
              "<td class=\"ItemVal\" width=\"33%\" align=\"center\">M<BR>M2<BR></td>"
              "<td class=\"ItemVal\" width=\"33%\" align=\"right\">R<BR></td></tr></table>");
}

TEST_F(ReportTexts, ProfileAndStyleSheetEdits) {
    EXPECT_EQ(WithoutDefaultNamespace(
                  "<VelmProfile xmlns=\"urn:trevant:velm:profile:1\"><limit/></VelmProfile>"),
              "<VelmProfile><limit/></VelmProfile>");

    // The pattern in format-number has to use the separator that decimal-format declares, so both
    // are changed together. If only one were, the pattern would no longer be read as three
    // decimals.
    const std::string sheet =
        "<xsl:decimal-format decimal-separator=\"$#SPLITTER\"/>"
        "<xsl:value-of select=\"format-number(1, '#.000')\"/>"
        "<xsl:variable name=\"rx_freq_start\" select=\"/VelmProfile/limit/@rx_start_freq\"/>"
        "<xsl:variable name=\"rx_freq_end\" select=\"/VelmProfile/limit/@rx_end_freq\"/>"
        "<xsl:variable name=\"tx_freq_start\" select=\"/VelmProfile/limit/@tx_start_freq\"/>"
        "<xsl:variable name=\"tx_freq_end\" select=\"/VelmProfile/limit/@tx_end_freq\"/>"
        "<xsl:value-of select=\"/VelmProfile/limit/@rx_start_freq\"/>";
    // The four variables for receiving and sending end up on the same two attributes, start_freq
    // and end_freq.
    EXPECT_EQ(EditDetailedStyleSheet(sheet, ","),
              "<xsl:decimal-format decimal-separator=\",\"/>"
              "<xsl:value-of select=\"format-number(1, '#,000')\"/>"
              "<xsl:variable name=\"rx_freq_start\" select=\"/VelmProfile/limit/@start_freq\"/>"
              "<xsl:variable name=\"rx_freq_end\" select=\"/VelmProfile/limit/@end_freq\"/>"
              "<xsl:variable name=\"tx_freq_start\" select=\"/VelmProfile/limit/@start_freq\"/>"
              "<xsl:variable name=\"tx_freq_end\" select=\"/VelmProfile/limit/@end_freq\"/>"
              // Only the definitions, matched whole, change.
              "<xsl:value-of select=\"/VelmProfile/limit/@rx_start_freq\"/>");

    // Each row marker becomes an opening tr tag, the last one too; no closing tag is produced.
    std::string rows = std::string(kRowMarker) + "<td>1</td>" + std::string(kRowMarker);
    ReplaceRowMarkers(rows);
    EXPECT_EQ(rows, "<tr><td>1</td><tr>");
}

TEST_F(ReportTexts, ShieldedTextsSurviveTheMarkersAndComeBackWhole) {
    // The name contains both things that the later passes look for, a marker and the row marker,
    // so it would be changed by either if it were not shielded.
    const std::string name = "$#Low " + std::string(kRowMarker);
    // The order of the steps is the point: shield while the page is put together, run both
    // replacements, and unshield last. The marker outside the cell is left open and becomes "Low",
    // which proves that the translation really ran.
    std::string html = "<td>" + ShieldText(name) + "</td>$#Low";
    ReplaceRowMarkers(html);
    TranslateMarkers(html, GeneralMarkers(), ".");
    UnshieldText(html);
    EXPECT_EQ(html, "<td>" + name + "</td>Low");
}

TEST_F(ReportTexts, FileNamesFollowTheLanguageAndTheCodePage) {
    struct SCase {
        const char* language;
        int codePage;
        bool translated;
    };
    // A language's own names are allowed when the code page can hold them: Russian with 1251 but
    // not with 1252, Polish with 1250 but not with 1252. Japanese and an empty language are
    // refused even with UTF-8, so the language itself has to be a known one.
    const SCase cases[] = {
        {"English", 1252, true},
        {"English", 932, true},
        {"Russian", 1252, false},
        {"Russian", 1251, true},
        {"Russian", kUtf8CodePage, true},
        {"Polish", 1250, true},
        {"Polish", 1252, false},
        {"German", 1252, true},
        {"LaSpanish", 1250, false},
        {"CaFrench", kUtf8CodePage, true},
        {"Japanese", kUtf8CodePage, false},
        {"", kUtf8CodePage, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(AllowsTranslatedNames(c.language, c.codePage), c.translated)
            << c.language << " " << c.codePage;
    }
    EXPECT_EQ(SystemCodePage(), kUtf8CodePage);

    std::string error;
    ASSERT_TRUE(CStringTable::Instance().LoadText(
        "322\tRapport: détaillé/complet\n323\tFiche \"client\" <a|b>*?\\\\\n", error))
        << error;
    // Each character that a file name can't hold becomes one space, and runs of spaces are not
    // joined. The colon and the space behind it therefore give two spaces, and the slash gives
    // one.
    EXPECT_EQ(ReportFileName(EReportKind::DetailedReport, "CaFrench", kUtf8CodePage),
              "Rapport  détaillé complet.htm");
    EXPECT_EQ(ReportFileName(EReportKind::CustomerHandout, "CaFrench", kUtf8CodePage),
              "Fiche  client   a b    .htm");
    // The loaded table still holds the French texts here, so these names have to be the fixed
    // English ones and not table entries.
    EXPECT_EQ(ReportFileName(EReportKind::DetailedReport, "Russian", 1252), "Detailed Report.htm");
    EXPECT_EQ(ReportFileName(EReportKind::CustomerHandout, "Japanese", kUtf8CodePage),
              "Customer Handout.htm");
}

TEST_F(ReportTexts, PicturesOfEachRadioKind) {
    EXPECT_TRUE(IsDisplayModelName("WVD51922"));
    EXPECT_TRUE(IsDisplayModelName("wvd51922"));
    EXPECT_FALSE(IsDisplayModelName("WTR20822"));
    // A name too short to have a third letter is no display model and must not be read past its
    // end.
    EXPECT_FALSE(IsDisplayModelName("WV"));
    const std::vector<std::string> display = HandoutPictures(true);
    const std::vector<std::string> rotary = HandoutPictures(false);
    // The sizes are asserted because the lines below index into the lists. The handout's
    // attachment counts in the generator tests are these numbers plus one for the report itself.
    ASSERT_EQ(display.size(), 13u);
    ASSERT_EQ(rotary.size(), 14u);
    EXPECT_EQ(display[2], "Display.jpg");
    EXPECT_EQ(display.back(), "10.jpg");
    EXPECT_EQ(rotary[2], "Rotary.jpg");
    EXPECT_EQ(rotary.back(), "11.jpg");
}

TEST_F(ReportTexts, ChannelCodeTextsAsTheChannelPageShowsThem) {
    // The function stands for the profile's store of custom codes. It answers only for the two
    // names used below, so a lookup under a wrong name gives an empty text and a failing case.
    const auto words = [](const std::string& name) -> std::string {
        if (name == "TSQcode124") {
            return "1234";
        }
        // The stored number is decimal and is shown in octal: 83 is 1 * 64 + 2 * 8 + 3, so code
        // 214 prints 123.
        if (name == "TSQcode214") {
            return "83";  // octal 123
        }
        return "";
    };
    struct SCase {
        uint32_t code;
        const char* separator;
        const char* text;
    };
    // A custom tone is stored in tenths of a hertz, so "1234" prints as 123,4 with the comma. The
    // separator matters only for tones; the CSQ texts have no decimals.
    const SCase cases[] = {
        {1, ",", "1 - 67,0 Hz"},
        {39, ".", "39 - CSQ 023"},
        {124, ",", "124 - Customized TSQ (123,4 Hz)"},
        {130, ".", "130 - Inverted CSQ 39"},
        {213, ".", "213 - Inverted CSQ 123"},
        {214, ".", "214 - Customized CSQ (123)"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(ChannelCodeText(c.code, c.separator, words), c.text) << c.code;
    }
}

}  // namespace

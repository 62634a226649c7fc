// The product queries, against the shipped setting documents and against small fixtures for
// the rules about missing or odd elements; loading setting documents.
#include <gtest/gtest.h>

#include <QString>

#include "core/MessageIds.h"
#include "core/ProductConstants.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "settings/ProductFileReader.h"
#include "settings/ProductQueries.h"
#include "settings/SettingDocLoader.h"
#include "settings/SettingDocuments.h"
#include "support/ProductDataFixtures.h"
#include "common/SettingsTestFolders.h"

namespace {

// Checks the product queries and the loader of the setting documents. The first tests run on the
// shipped documents, which the fixture loads anew for each test; later ones build small documents
// or installation folders of their own to reach cases such as missing elements, odd numbers and
// broken files. A recording sink collects the messages meant for the user, so the tests can count
// them and compare their texts.
const char* const kPageKeys[] = {"AudioSettings", "Buttons",       "Channels",  "Channel",
                                 "CustomizedCSQ", "CustomizedTSQ", "Frequency", "RadioProfile",
                                 "ScanList",      "Settings"};

class ShippedDocuments : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_documents.Load(BuildProductDataPath(), m_sink));
        ASSERT_TRUE(m_sink.messages.empty());
    }
    CProductQueries Queries() const {
        return CProductQueries(m_documents.Region(), m_documents.VisibleSetting(),
                               m_documents.HelpMap());
    }

    CSettingDocuments m_documents;
    CRecordingSink m_sink;
};

}  // namespace

TEST_F(ShippedDocuments, AllFiveLoad) {
    EXPECT_FALSE(m_documents.VisibleSetting().IsNull());
    EXPECT_FALSE(m_documents.ButtonList().IsNull());
    EXPECT_FALSE(m_documents.Region().IsNull());
    EXPECT_FALSE(m_documents.HelpMap().IsNull());
    EXPECT_FALSE(m_documents.UpgradeSetting().IsNull());
}

TEST_F(ShippedDocuments, RegionQueries) {
    const CProductQueries queries = Queries();
    EXPECT_EQ(queries.GetRegionName(), "NorthAmerica");
    EXPECT_EQ(queries.GetProductVersion(), "0.1.0");

    std::vector<std::string> support;
    queries.GetSupportList(support);
    EXPECT_EQ(support, (std::vector<std::string>{"22", "70", "73"}));
    EXPECT_TRUE(queries.IsSupported("73"));
    EXPECT_FALSE(queries.IsSupported("31"));
    // The comparison is by text: "022" is refused although it is the number 22.
    EXPECT_FALSE(queries.IsSupported("022"));

    EXPECT_EQ(queries.GetCPVersion(), 3);
    // For 'R' the limit is the product's own version: 1 and 3 pass, 4 does not. 'D' passes with 4
    // as well, and the letter is case-sensitive, since 'd' with 4 is refused.
    EXPECT_TRUE(queries.IsCodeplugVersionAccepted('R', 3));
    EXPECT_TRUE(queries.IsCodeplugVersionAccepted('R', 1));
    EXPECT_FALSE(queries.IsCodeplugVersionAccepted('R', 4));
    EXPECT_FALSE(queries.IsCodeplugVersionAccepted('d', 4));
    EXPECT_TRUE(queries.IsCodeplugVersionAccepted('D', 4));

    std::vector<std::string> languages;
    queries.GetSupportLanguages(languages);
    EXPECT_EQ(languages, (std::vector<std::string>{"English", "CaFrench", "LaSpanish"}));
    EXPECT_EQ(queries.GetLanguageDisplayName("English"), "English");
    // The literal is split because a hexadecimal escape takes in all hex digits that follow it: in
    // one piece, the "a" of "ais" would become part of \xA7.
    EXPECT_EQ(queries.GetLanguageDisplayName("CaFrench"),
              "Fran\xC3\xA7"
              "ais (Canada)");
    EXPECT_EQ(queries.GetLanguageDisplayName("German"), " ");
    // Quotes in a name must not change the meaning of the query; pasted into a path as it is, this
    // text would be true for each language.
    EXPECT_EQ(queries.GetLanguageDisplayName("x' or '1'='1"), " ");
}

TEST_F(ShippedDocuments, ModelRegionsNameTheKnownRegions) {
    ModelRegionTable table;
    ASSERT_TRUE(Queries().LoadModelRegions(table));
    EXPECT_EQ(table.at(22), "North America");
    EXPECT_EQ(table.at(70), "North America Repeater");
    EXPECT_EQ(table.at(73), "North America Repeater II");
    EXPECT_EQ(table.at(31), "Export");

    CRecordingSink sink;
    ShowUnsupportedRegion(31, table, sink);
    ShowUnsupportedRegion(5, table, sink);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0],
              "The CPS does not support this profile's region. Please use the \"Export\".");
    EXPECT_EQ(sink.messages[1], LoadString(kMsgProfileRegionUnsupported));
}

TEST_F(ShippedDocuments, EveryPageHasVisibleSettingsAndHelpTopics) {
    const CProductQueries queries = Queries();
    for (const char* key : kPageKeys) {
        EXPECT_FALSE(queries.GetVisibleSettingNodes(key).empty()) << key;
    }
    EXPECT_TRUE(queries.GetVisibleSettingNodes("Nothing").empty());
    // This key would close the quote and bracket of a path and add a second path that selects
    // every element; it must be taken as an unknown name.
    EXPECT_TRUE(queries.GetVisibleSettingNodes("Channel']|//*['").empty());

    struct Topic {
        const char* key;
        const char* id;
    };
    for (const Topic t :
         {Topic{"Channel", "1085"}, Topic{"RFFrequency", "1068"}, Topic{"GeneralSettings", "1004"},
          Topic{"CustomizedCSQ", "1102"}, Topic{"Channels", "1041"}, Topic{"RadioInfo", "1016"}}) {
        std::string page;
        queries.GetHelpPageName(t.key, t.id, page);
        EXPECT_FALSE(page.empty()) << t.key << " " << t.id;
    }
    // A preset text tells a result that was left alone from one that was set to empty, which an
    // empty start would not show.
    std::string untouched = "before";
    queries.GetHelpPageName("Channel", "1058", untouched);  // the title has no topic
    queries.GetHelpPageName("Channel", "1085' or '1", untouched);
    EXPECT_EQ(untouched, "before");
}

// Absent elements give version 1, a single space as display name and an empty support list. The
// region name and product version have no such fallback and throw, and asking for the region name
// throws too when the region document itself is null.
TEST(ProductQueries, MissingElementRules) {
    const CXmlDocument empty = FixtureDocument("");
    const CXmlDocument none;
    const CProductQueries queries(empty, none, none);
    EXPECT_EQ(queries.GetCPVersion(), 1);
    EXPECT_TRUE(queries.IsCodeplugVersionAccepted('R', 1));
    EXPECT_FALSE(queries.IsCodeplugVersionAccepted('R', 2));
    EXPECT_EQ(queries.GetLanguageDisplayName("English"), " ");
    ModelRegionTable table;
    EXPECT_FALSE(queries.LoadModelRegions(table));
    // The stale entry shows that the list is emptied even when there is nothing to fill it with.
    std::vector<std::string> list = {"stale"};
    queries.GetSupportList(list);
    EXPECT_TRUE(list.empty());
    // The help map not loaded: nothing happens.
    std::string page = "before";
    queries.GetHelpPageName("Channel", "1085", page);
    EXPECT_EQ(page, "before");
    // The region document must name its region and version.
    for (auto query : {&CProductQueries::GetRegionName, &CProductQueries::GetProductVersion}) {
        // The exception is caught by hand because its message number is checked too, which
        // EXPECT_THROW does not do; reaching ADD_FAILURE means that nothing was thrown.
        try {
            (queries.*query)();
            ADD_FAILURE() << "no exception";
        } catch (const CVelmCPSException& e) {
            EXPECT_EQ(e.MessageId(), kMsgUnknownError);
        }
    }
    EXPECT_THROW(CProductQueries(none, none, none).GetRegionName(), CVelmCPSException);
}

TEST(ProductQueries, OddContentOfTheRegionDocument) {
    // The XML comments are skipped, and an R without num still counts as an entry with an empty
    // text. Codes are read by their leading integer: '05' and '5' are both 5 and the later name
    // wins, ' +7x' is 7 and 'abc' is 0, so five elements leave four rows.
    const CXmlDocument region = FixtureDocument(
        "<CPVersion> 4 </CPVersion>"
        "<Support><!-- none --><R num='A'/><R/><R num='B'/></Support>"
        "<ModelRegions><M name='Five' code='05'/><!-- --><M name='Later five' code='5'/>"
        "<M name=' signed' code=' +7x'/><M name='negative' code='-3'/>"
        "<M name='nothing' code='abc'/></ModelRegions>"
        "<SupportLanguages><language name='German' displayName=''/>"
        "<language name='Dutch' displayName='Nederlands'/></SupportLanguages>");
    const CXmlDocument none;
    const CProductQueries queries(region, none, none);
    EXPECT_EQ(queries.GetCPVersion(), 4);

    std::vector<std::string> list;
    queries.GetSupportList(list);
    EXPECT_EQ(list, (std::vector<std::string>{"A", "", "B"}));

    ModelRegionTable table;
    ASSERT_TRUE(queries.LoadModelRegions(table));
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(table.at(5), "Later five");
    EXPECT_EQ(table.at(7), " signed");
    EXPECT_EQ(table.at(-3), "negative");
    EXPECT_EQ(table.at(0), "nothing");

    EXPECT_EQ(queries.GetLanguageDisplayName("German"), " ");
    EXPECT_EQ(queries.GetLanguageDisplayName("Dutch"), "Nederlands");

    // A version that is present but not a number throws, unlike a missing one, which counts as 1;
    // spaces around the number, as in " 4 " above, do no harm.
    const CXmlDocument broken = FixtureDocument("<CPVersion>three</CPVersion>");
    EXPECT_THROW(CProductQueries(broken, none, none).GetCPVersion(), CVelmCPSException);
}

TEST(ProductQueries, LeadingIntegers) {
    struct Case {
        const char* text;
        int value;
    };
    // Values out of range stop at the limits of a 32-bit int, and text without a leading number
    // gives 0. The lowest value is written as a subtraction because 2147483648 itself does not fit
    // an int.
    for (const Case c : {Case{"5", 5}, Case{"05", 5}, Case{"  12ab", 12}, Case{"-8", -8},
                         Case{"+", 0}, Case{"", 0}, Case{"x1", 0}, Case{"99999999999", 2147483647},
                         Case{"-99999999999", -2147483647 - 1}}) {
        EXPECT_EQ(ParseLeadingInteger(c.text), c.value) << c.text;
    }
}

TEST(SettingDocLoader, UnusableFilesGiveMessage315AndNoDocument) {
    CFixtureInstall install;
    install.Write("lib", "Broken.stv", "<?xml version=\"1.0\"?><a><b></a>");
    // This file is well-formed, unlike Broken.stv, yet a document that declares and uses an entity
    // is refused in the same way.
    install.Write("lib", "Entity.stv",
                  "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>");
    install.Write("lib", "Empty.stv", "");
    for (const char* name : {"Missing.stv", "Broken.stv", "Entity.stv", "Empty.stv"}) {
        CRecordingSink sink;
        EXPECT_FALSE(LoadSettingDoc(install.Path(), name, true, sink).has_value()) << name;
        ASSERT_EQ(sink.messages.size(), 1u) << name;
        EXPECT_EQ(sink.messages[0], LoadString(kMsgFilesNotAvailable));
    }
}

TEST(SettingDocLoader, ReadsLibOrReportAndMaskedCopies) {
    CFixtureInstall install;
    // The name holds two-byte characters and ends in a backslash, so the test shows that masking
    // and loading give such bytes back unchanged. The literal is split before "e", which would
    // otherwise be read as part of the \x9F escape.
    const std::string text =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Region xmlns=\"") +
        kProfileNamespaceUri +
        "\" name=\"Gr\xC3\xBC\xC3\x9F"
        "e\\\"/>";
    std::string masked = text;
    MaskBytes(masked);
    install.Write("lib", "Masked.stv", masked);
    install.Write("Report", "Plain.xsl", text);

    CRecordingSink sink;
    // The flag picks the folder: true reads from lib, false from Report.
    for (const auto& [name, lib] : {std::pair{"Masked.stv", true}, std::pair{"Plain.xsl", false}}) {
        const std::optional<CXmlDocument> document =
            LoadSettingDoc(install.Path(), name, lib, sink);
        ASSERT_TRUE(document.has_value()) << name;
        EXPECT_EQ(document->SelectSingleNode("//dfns:Region").GetAttribute("name"),
                  "Gr\xC3\xBC\xC3\x9F"
                  "e\\");
    }
    // The file is in Report, so asking for it in lib fails; this is the one message, as the two
    // loads before it gave none.
    EXPECT_FALSE(LoadSettingDoc(install.Path(), "Plain.xsl", true, sink).has_value());
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST(SettingDocuments, EveryShippedDocumentLoadsPlainAndMasked) {
    // The shipped files are plain; a vendor copy masked in either encoding reads the same.
    for (const char* name :
         {CSettingDocuments::kVisibleSettingFile, CSettingDocuments::kButtonListFile,
          CSettingDocuments::kRegionFile, CSettingDocuments::kHelpMapFile,
          CSettingDocuments::kUpgradeSettingFile}) {
        std::string text;
        ASSERT_EQ(ReadProductTextFile(BuildProductDataPath() + "/lib/" + name, text), 0) << name;
        CRecordingSink sink;
        const std::optional<CXmlDocument> plain =
            LoadSettingDoc(BuildProductDataPath(), name, true, sink);
        ASSERT_TRUE(plain.has_value()) << name;

        CFixtureInstall install;
        std::string masked8 = text;
        MaskBytes(masked8);
        install.Write("lib", "8bit.stv", masked8);
        const std::u16string units = QString::fromStdString(text).toStdU16String();
        std::u16string maskedUnits = units;
        MaskUtf16Units(maskedUnits);
        // The file starts with the UTF-16 little-endian byte order mark, which is not masked. The
        // units follow low byte first whatever the machine's own order, so a unit 0x0041 would be
        // written as 41 00.
        std::string masked16 = "\xFF\xFE";
        for (char16_t unit : maskedUnits) {
            masked16 += static_cast<char>(unit & 0xFF);
            masked16 += static_cast<char>(unit >> 8);
        }
        install.Write("lib", "16bit.stv", masked16);
        for (const char* copy : {"8bit.stv", "16bit.stv"}) {
            const std::optional<CXmlDocument> loaded =
                LoadSettingDoc(install.Path(), copy, true, sink);
            ASSERT_TRUE(loaded.has_value()) << name << " " << copy;
            EXPECT_EQ(loaded->ToString(), plain->ToString()) << name << " " << copy;
        }
        EXPECT_TRUE(sink.messages.empty()) << name;
    }
}

TEST(SettingDocuments, LoadingStopsAtTheFirstMissingDocument) {
    CFixtureInstall install;
    install.Write("lib", CSettingDocuments::kVisibleSettingFile,
                  "<?xml version=\"1.0\"?><VisibleSetting/>");
    // The region document is present, so its being null at the end shows that loading stopped
    // before it, at the button list.
    install.Write("lib", CSettingDocuments::kRegionFile, "<?xml version=\"1.0\"?><Region/>");
    CSettingDocuments documents;
    CRecordingSink sink;
    EXPECT_FALSE(documents.Load(install.Path(), sink));
    EXPECT_EQ(sink.messages.size(), 1u);  // ButtonList.stv, and nothing after it was tried
    // A failed Load keeps what it had loaded so far, so a caller must go by the return value and
    // not by a single document.
    EXPECT_FALSE(documents.VisibleSetting().IsNull());
    EXPECT_TRUE(documents.Region().IsNull());
}

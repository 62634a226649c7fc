// The shipped product data agrees with itself and with what the pages and the migration read:
// entry attributes, the button features the buttons page needs, the codeplug versions, the
// languages of the machine settings.
#include <gtest/gtest.h>

#include <QSettings>

#include <algorithm>
#include <set>

#include "core/StringTable.h"
#include "settings/LanguageTable.h"
#include "settings/MachineSettingsLocator.h"
#include "settings/ProductFileReader.h"
#include "settings/ProductQueries.h"
#include "settings/SettingDocuments.h"
#include "support/ProductDataFixtures.h"
#include "common/SettingsTestFolders.h"

namespace {

// Loads the shipped setting documents from the build tree and walks them with XPath, so that a
// mistake in the data files fails here and not in the pages that read them. The fixture loads the
// documents afresh for each test, and its queries supply the region name and version that lead to
// the right part of the data. The last test also reads the machine settings file and matches it
// against the languages of the region document.
bool IsNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class ShippedData : public ::testing::Test {
  protected:
    // A failed assertion in SetUp makes GoogleTest skip the test body, so the tests can use the
    // documents without checking the load again.
    void SetUp() override { ASSERT_TRUE(m_documents.Load(BuildProductDataPath(), m_sink)); }
    CProductQueries Queries() const {
        return CProductQueries(m_documents.Region(), m_documents.VisibleSetting(),
                               m_documents.HelpMap());
    }
    // The path goes through the region's element, so for NorthAmerica and COMMON it is
    // "//dfns:NorthAmerica/dfns:COMMON/dfns:*". Callers check the result for entries first, since
    // a loop over an empty list would pass unnoticed.
    std::vector<CXmlNode> Buttons(const std::string& list) const {
        return m_documents.ButtonList().SelectNodes("//dfns:" + Queries().GetRegionName() +
                                                    "/dfns:" + list + "/dfns:*");
    }

    CSettingDocuments m_documents;
    CRecordingSink m_sink;
};

}  // namespace

TEST_F(ShippedData, VisibleSettingEntriesAreWellFormed) {
    for (const char* key : {"AudioSettings", "Buttons", "Channels", "Channel", "CustomizedCSQ",
                            "CustomizedTSQ", "Frequency", "RadioProfile", "ScanList", "Settings"}) {
        std::set<std::string> direct;
        std::map<std::string, std::set<std::string>> byKind;
        for (const CXmlNode& node : Queries().GetVisibleSettingNodes(key)) {
            const bool kind = node.Name() == "Display" || node.Name() == "NonDisplay";
            // A Display or NonDisplay node is a wrapper whose children are the entries; another
            // node is itself the entry. Putting it into a vector of one lets the same loop check
            // both.
            for (const CXmlNode& entry : kind ? node.ChildElements() : std::vector{node}) {
                EXPECT_EQ(entry.Name(), "Control") << key;
                EXPECT_TRUE(IsNumber(entry.GetAttribute("ID"))) << key;
                const std::string visible = entry.GetAttribute("isVisible");
                EXPECT_TRUE(visible == "0" || visible == "1") << key << " " << visible;
                // Duplicates are looked for within one group: an ID may stand under both Display
                // and NonDisplay, but not twice under either or twice outside them.
                auto& ids = kind ? byKind[node.Name()] : direct;
                EXPECT_TRUE(ids.insert(entry.GetAttribute("ID")).second)
                    << key << " lists " << entry.GetAttribute("ID") << " twice";
            }
        }
        // A control that depends on the radio kind is listed for both kinds, or the second
        // pass of the page would hide it on both.
        EXPECT_EQ(byKind["Display"], byKind["NonDisplay"]) << key;
        // Display stands for both kinds here, as the two sets were just compared. An ID in the
        // direct set as well would have two competing isVisible values.
        for (const std::string& id : byKind["Display"]) {
            EXPECT_EQ(direct.count(id), 0u) << key << " " << id;
        }
    }
}

TEST_F(ShippedData, HelpMapEntriesAreWellFormed) {
    for (const char* key :
         {"RadioInfo", "GeneralSettings", "AudioSettings", "Buttons", "RFFrequency", "Channels",
          "Channel", "ScanList", "CustomizedTSQ", "CustomizedCSQ"}) {
        const std::vector<CXmlNode> maps =
            m_documents.HelpMap().SelectNodes(std::string("//dfns:") + key + "/dfns:map");
        // Without this a misspelt key would pass, since the loop below would have nothing to
        // check.
        EXPECT_FALSE(maps.empty()) << key;
        std::set<std::string> ids;
        for (const CXmlNode& map : maps) {
            EXPECT_TRUE(IsNumber(map.GetAttribute("id"))) << key;
            EXPECT_TRUE(ids.insert(map.GetAttribute("id")).second) << key;
            EXPECT_FALSE(map.GetAttribute("pageName").empty()) << key;
        }
    }
}

TEST_F(ShippedData, ButtonListOffersWhatTheButtonsPageNeeds) {
    // The names the page translates (strings 416, 417, 207, 419, 237, 421 to 425).
    std::set<std::string> translatable;
    for (uint32_t id : {416u, 417u, 207u, 419u, 237u, 421u, 422u, 423u, 424u, 425u}) {
        translatable.insert(LoadString(id));
    }
    std::map<std::string, std::set<int>> codes;
    for (const char* list : {"COMMON", "DISPLAY", "NONDISPLAY", "PREBUTTON"}) {
        const std::vector<CXmlNode> entries = Buttons(list);
        EXPECT_FALSE(entries.empty()) << list;
        for (const CXmlNode& entry : entries) {
            EXPECT_EQ(translatable.count(entry.GetAttribute("Name")), 1u)
                << list << " " << entry.GetAttribute("Name");
            EXPECT_TRUE(IsNumber(entry.GetAttribute("Value")));
            EXPECT_FALSE(entry.GetAttribute("DependName").empty());
            EXPECT_TRUE(IsNumber(entry.GetAttribute("DependType")));
            codes[list].insert(ParseLeadingInteger(entry.GetAttribute("Value")));
        }
    }
    // Side buttons (common list only) default to 7 and 4; buttons A, B, C to 3, 9 and 10.
    EXPECT_EQ(codes["COMMON"].count(7), 1u);
    EXPECT_EQ(codes["COMMON"].count(4), 1u);
    EXPECT_EQ(codes["COMMON"].count(3), 1u);
    EXPECT_EQ(codes["COMMON"].count(12), 1u);
    // This list must hold exactly these two codes, while the common list may hold others besides
    // those asked for.
    EXPECT_EQ(codes["PREBUTTON"], (std::set<int>{9, 10}));
    // The last common entry, code 0, closes every list.
    EXPECT_EQ(Buttons("COMMON").back().GetAttribute("Value"), "0");

    const std::vector<CXmlNode> image = Buttons("IMAGE");
    ASSERT_FALSE(image.empty());
    // The IMAGE entry has one attribute per radio kind, each a file name relative to the lib
    // folder.
    for (const char* kind : {"Display", "NonDisplay"}) {
        EXPECT_TRUE(FileExists(BuildProductDataPath() + "/lib/" + image[0].GetAttribute(kind)))
            << kind;
    }
}

TEST_F(ShippedData, UpgradeSettingCoversEveryCodeplugVersion) {
    const CXmlDocument& upgrade = m_documents.UpgradeSetting();
    const std::string region = Queries().GetRegionName();
    const std::vector<CXmlNode> versions = upgrade.SelectNodes("//dfns:CodePlugSetting/dfns:*");
    // One element per version, in order, up to the product's codeplug version.
    ASSERT_EQ(static_cast<int>(versions.size()), Queries().GetCPVersion());
    bool anyTag = false;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        EXPECT_EQ(versions[i].Name(), "CPVer" + std::to_string(i + 1));
        for (const std::string& part : {std::string("RegionCommon"), region}) {
            // The path has no leading slashes, so it is looked up below this version's element;
            // with "//" a part of another version would satisfy it.
            ASSERT_FALSE(upgrade.SelectSingleNode("dfns:" + part, versions[i]).IsNull());
            for (const CXmlNode& entry :
                 upgrade.SelectNodes("dfns:" + part + "/dfns:*", versions[i])) {
                const std::string exists = entry.GetAttribute("isExist");
                EXPECT_TRUE(exists == "0" || exists == "1");
                EXPECT_FALSE(entry.GetAttribute("name").empty());
                if (entry.Name() == "CPField") {
                    EXPECT_FALSE(entry.GetAttribute("nodename").empty());
                    EXPECT_TRUE(entry.HasAttribute("defaulvalue"));
                } else {
                    ASSERT_EQ(entry.Name(), "CPTag");
                    EXPECT_FALSE(entry.GetAttribute("parentNode").empty());
                    anyTag = true;
                }
            }
        }
    }
    // Shows that the CPTag branch ran at least once, so its checks were not skipped for want of
    // data.
    EXPECT_TRUE(anyTag);
    // The values the pages edit that no radio read carries are added to current profiles.
    const std::string newest = versions.back().Name();
    for (const char* name :
         {"stationID", "rep_id_mode", "rep_hangtime", "low_battery_tx", "onbatt_alert",
          "courtesy_over", "rx_start_freq", "rx_end_freq", "tx_start_freq", "tx_end_freq"}) {
        // Looks in the region's part of the newest version alone; a field listed just under
        // RegionCommon or in an earlier version does not count.
        EXPECT_FALSE(upgrade
                         .SelectSingleNode("//dfns:CodePlugSetting/dfns:" + newest +
                                           "/dfns:" + region + "/dfns:CPField[@name='" + name +
                                           "'][@isExist='0']")
                         .IsNull())
            << name;
    }
}

TEST_F(ShippedData, EverySupportedLanguageHasItsMachineSettings) {
    const std::string file = MachineSettingsFileBelow(VELM_BINARY_DIR);
    QSettings machine(QString::fromStdString(file), QSettings::IniFormat);
    std::vector<std::string> languages;
    Queries().GetSupportLanguages(languages);
    ASSERT_FALSE(languages.empty());
    EXPECT_EQ(languages.front(), "English");
    EXPECT_EQ(machine.value("DefaultLanguage").toString(), "English");
    for (const std::string& language : languages) {
        // 0 is the answer for a name missing from the language table, and a single space below is
        // the answer for a missing display name, so a language added to the region document needs
        // both.
        EXPECT_NE(LocaleIdOfLanguage(language), 0) << language;
        EXPECT_NE(Queries().GetLanguageDisplayName(language), " ") << language;
        // In the INI file such a key is an entry like CaFrench\HelpFileName in the section
        // [Language].
        const QString key = QString::fromStdString("Language/" + language + "/");
        EXPECT_TRUE(machine.contains(key + "HelpFileName")) << language;
        EXPECT_TRUE(machine.contains(key + "DealerInfoLeft")) << language;
        if (language != "English") {  // English is built in
            EXPECT_FALSE(machine.value(key + "GUIResource").toString().isEmpty()) << language;
        }
    }
}

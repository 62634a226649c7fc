// The product's rule script through CDataItem: each rule accepts a good value and refuses a
// bad one with its message id; channel add and delete keep the profile consistent; every id
// the script can return is in the string table.
#include <gtest/gtest.h>

#include <regex>

#include "core/StringTable.h"
#include "support/ModelFixture.h"

namespace {

class RuleScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        model = std::make_unique<CRadioDataModel>(MakeEnvironment(ProductDataDir(), sink));
        ASSERT_TRUE(model->LoadProfile(TemplatePath("WVD51970"), true));
        root = model->RootItem();
    }
    CDataItem Item(const std::string& path) {
        if (path == "channel") {
            return root.Child("channels").Child(0);
        }
        if (path == "preset") {
            return root.Child("setting").Child(0);
        }
        return root.Child(path);
    }
    CRecordingSink sink;
    std::unique_ptr<CRadioDataModel> model;
    CDataItem root;
};

struct RuleCase {
    const char* element;
    const char* attribute;
    QVariant good;
    QVariant bad;
    int message;
};

}  // namespace

TEST_F(RuleScriptTest, EachRuleAcceptsAGoodValueAndRefusesABadOne) {
    const RuleCase cases[] = {
        {"channel", "name", QString("BASE 1"), QString("base!"), 222},
        {"channel", "name", QString("OTHER"), QString("CHAN 2"), 298},
        {"channel", "rx_code", 219, 220, 261},
        {"channel", "scramble_code", 3, 4, 261},
        {"channel", "rx_bw", 1, 2, 285},
        {"channel", "talkaround_power", 0, 2, 286},
        {"channel", "in_scanlist", 0, 5, 261},
        {"setting", "powerupString", QString("HELLO"), QString("hello"), 280},
        {"setting", "password", QString("1234"), QString("12a4"), 327},
        {"setting", "password", QString(""), QString("123"), 327},
        {"setting", "TSQcode124", 2550, 2551, 261},
        {"setting", "TSQcode124", 670, 669, 261},
        {"setting", "TSQcode214", 511, 512, 261},
        {"setting", "TSQcode214", 1, 0, 261},
        {"setting", "timeoutTimer", 180, 90, 261},
        {"setting", "voice_language", 7, 5, 261},
        {"setting", "callTone", 5, 6, 261},
        {"setting", "keypadLock", true, 2, 261},
        {"setting", "side1_but", 0, 3, 281},
        {"preset", "channel", 4, 5, 282},
    };
    // The display model carries both custom code groups; loading it again reuses the engine.
    ASSERT_TRUE(model->LoadProfile(TemplatePath("WVD51922"), true));
    root = model->RootItem();
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.element) + "." + c.attribute);
        CDataItem item = Item(c.element);
        int message = -1, style = -1;
        EXPECT_EQ(item.SetAttributeValue(c.attribute, c.good, message, 0, style), 0);
        EXPECT_EQ(message, 0);
        QVariant stored = item.GetAttributeValue(c.attribute);
        EXPECT_EQ(item.SetAttributeValue(c.attribute, c.bad, message, 0, style), 1);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(item.GetAttributeValue(c.attribute), stored) << "a refused value is not stored";
    }
}

TEST_F(RuleScriptTest, RepeaterSettingsAddedByMigrationFollowTheirRules) {
    CDataItem setting = root.Child("setting");
    // The template has none of them; a profile carrying them is checked the same way.
    int message = 0, style = 0;
    for (auto [name, good, bad, id] :
         {std::tuple{"rep_hangtime", 50, 51, 492}, std::tuple{"low_battery_tx", 255, 256, 506}}) {
        xmlSetNsProp(setting.Node(), nullptr, reinterpret_cast<const xmlChar*>(name),
                     reinterpret_cast<const xmlChar*>("0"));
        EXPECT_EQ(setting.SetAttributeValue(name, good, message, 0, style), 0);
        EXPECT_EQ(setting.SetAttributeValue(name, bad, message, 0, style), 1);
        EXPECT_EQ(message, id);
    }
    xmlSetNsProp(setting.Node(), nullptr, reinterpret_cast<const xmlChar*>("stationID"),
                 reinterpret_cast<const xmlChar*>(""));
    EXPECT_EQ(setting.SetAttributeValue("stationID", QString("WQX123"), message, 0, style), 0);
    EXPECT_EQ(setting.SetAttributeValue("stationID", QString("WQX-123"), message, 0, style), 1);
    EXPECT_EQ(message, 491);
}

TEST_F(RuleScriptTest, RepeaterOperationNeedsTwoFrequencies) {
    CDataItem channel = Item("channel");
    int message = 0, style = 0;
    ASSERT_EQ(channel.SetAttributeValue("repeater", 1, message, 0, style), 0);
    EXPECT_EQ(channel.SetAttributeValue("tx_freq_ndx", 0, message, 0, style), 1);
    EXPECT_EQ(message, 500);
    EXPECT_EQ(channel.SetAttributeValue("tx_freq_ndx", 5, message, 0, style), 0);
    EXPECT_EQ(channel.SetAttributeValue("tx_freq_ndx", 8, message, 0, style), 1) << "no row 8";
}

TEST_F(RuleScriptTest, AddingChannelsUpToTheCapacity) {
    CDataItem channels = root.Child("channels");
    CDataItem setting = root.Child("setting");
    const int capacity = root.Child("limit").GetAttributeValue("maxChannels").toInt();
    for (int n = setting.GetAttributeValue("numberChannels").toInt(); n < capacity; ++n) {
        ASSERT_TRUE(channels.CanAddChild());
        CDataItem added;
        channels.AddNewChild(added);
        ASSERT_FALSE(added.IsNull());
        EXPECT_EQ(setting.GetAttributeValue("numberChannels"), QVariant(n + 1));
        EXPECT_EQ(added.GetAttributeValue("disable_channel"), QVariant(false));
    }
    EXPECT_FALSE(channels.CanAddChild());
    CDataItem none;
    channels.AddNewChild(none);
    EXPECT_TRUE(none.IsNull());
    std::set<QString> names;
    for (int i = 0; i < channels.GetChildCount(); ++i) {
        EXPECT_TRUE(names.insert(channels.Child(i).GetAttributeValue("name").toString()).second);
    }
}

TEST_F(RuleScriptTest, DeletingAPresetChannelAsksThenMovesThePreset) {
    CDataItem channels = root.Child("channels");
    CDataItem setting = root.Child("setting");
    int message = 0, style = 0;
    QVariant third = channels.Child(2).GetAttributeValue("name");
    // Preset 2 is on channel 1.
    EXPECT_EQ(channels.RemoveChildByIndex(1, message, 0, style), 2);
    EXPECT_EQ(message, 401);
    EXPECT_EQ(setting.GetAttributeValue("numberChannels"), QVariant(5)) << "nothing changed yet";
    EXPECT_EQ(channels.RemoveChildByIndex(1, message, 6, style), 0);
    EXPECT_EQ(setting.GetAttributeValue("numberChannels"), QVariant(4));
    EXPECT_EQ(channels.Child(1).GetAttributeValue("name"), third);
    EXPECT_EQ(channels.GetChildCount(), 19) << "the record count stays";
    EXPECT_EQ(setting.Child(0).GetAttributeValue("channel"), QVariant(0));
    EXPECT_EQ(setting.Child(1).GetAttributeValue("channel"), QVariant(1));
    // A channel after the presets shifts their indexes down.
    ASSERT_EQ(setting.Child(1).SetAttributeValue("channel", 3, message, 0, style), 0);
    EXPECT_EQ(channels.RemoveChildByIndex(2, message, 0, style), 0);
    EXPECT_EQ(setting.Child(1).GetAttributeValue("channel"), QVariant(2));
    EXPECT_TRUE(model->LoadProfile(model->ProfileText(), false)) << "still valid";
}

TEST_F(RuleScriptTest, FrequencyRowChangesAreCheckedAndConfirmedWhenChannelsUseThem) {
    CDataItem table = root.Child("frequencies");
    int message = 0, style = 0;
    // Row 0 is used by channel 0: a compander change asks first.
    EXPECT_EQ(table.SetFreqAttributeValue(0, 151820000u, 0, 3, 3, message, style, 0), 2);
    EXPECT_EQ(message, 394);
    EXPECT_EQ(table.Child(0).GetAttributeValue("compander_lle_mode"), QVariant(2));
    EXPECT_EQ(table.SetFreqAttributeValue(0, 151820000u, 0, 3, 3, message, style, 6), 0);
    EXPECT_EQ(table.Child(0).GetAttributeValue("compander_lle_mode"), QVariant(3));
    EXPECT_EQ(table.SetFreqAttributeValue(0, 151820000u, 0, 3, 4, message, style, 6), 1);
    EXPECT_EQ(message, 467);
    EXPECT_EQ(table.SetFreqAttributeValue(0, 100000000u, 0, 3, 3, message, style, 6), 1);
    EXPECT_EQ(message, 269);
    EXPECT_FALSE(table.CanDeleteFrequency(0)) << "channel 0 uses row 0";
    EXPECT_TRUE(table.CanDeleteFrequency(7));
    EXPECT_FALSE(table.AddFrequency(152000000u, 0, 0, 3, message, style)) << "table is full";
}

TEST(RuleScriptMessages, EveryMessageIdTheScriptReturnsIsInTheStringTable) {
    std::string script = ReadAll(ProductDataDir() + "/profiletemplate/DataProfile.js");
    std::regex id(R"(var MSG_[A-Z_]+ = ([0-9]+);)");
    int found = 0;
    for (auto it = std::sregex_iterator(script.begin(), script.end(), id);
         it != std::sregex_iterator(); ++it) {
        ++found;
        uint32_t value = static_cast<uint32_t>(std::stoul((*it)[1]));
        EXPECT_TRUE(CStringTable::Instance().Has(value)) << value;
    }
    EXPECT_GT(found, 0);
    // Every id assigned to a by-reference message comes from those names.
    EXPECT_FALSE(std::regex_search(script, std::regex(R"(msg\.value = [0-9])")));
    EXPECT_FALSE(std::regex_search(script, std::regex(R"(refuse\(msg, [0-9])")));
}

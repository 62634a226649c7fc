// The product's rule script through CDataItem: each rule accepts a good value and refuses a
// bad one with its message id; channel add and delete keep the profile consistent; every id
// the script can return is in the string table.
#include <gtest/gtest.h>

#include <regex>

#include "core/StringTable.h"
#include "support/ModelFixture.h"

namespace {

// Gives each test a freshly loaded WVD51970 profile. Members are destroyed in reverse order, so
// root goes before the model it came from, and the sink the model was built with goes last. After
// another LoadProfile a test has to fetch root again, since the old one belongs to the replaced
// profile.
class RuleScriptTest : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so tests can use root without
    // checking it.
    void SetUp() override {
        model = std::make_unique<CRadioDataModel>(MakeEnvironment(ProductDataDir(), sink));
        ASSERT_TRUE(model->LoadProfile(TemplatePath("WVD51970"), true));
        root = model->RootItem();
    }
    // Two short names stand for nested items: "channel" is the first child of channels, and
    // "preset" is the first child of setting. Other names are taken as direct children of the
    // root.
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

// One attribute with a value to accept and one to refuse. message is the id expected with the
// refusal. model comes last because it has a default, so most cases can leave it out.
struct RuleCase {
    const char* element;
    const char* attribute;
    QVariant good;
    QVariant bad;
    int message;
    const char* model = "WVD51922";
};

// Writes through libxml2 and so past the rule script, which lets a test set up states the rules
// would refuse. The attribute has no namespace. It is added when absent and overwritten otherwise.
void Put(const CDataItem& item, const char* attribute, const std::string& text) {
    xmlSetNsProp(item.Node(), nullptr, reinterpret_cast<const xmlChar*>(attribute),
                 reinterpret_cast<const xmlChar*>(text.c_str()));
}

}  // namespace

TEST_F(RuleScriptTest, EachRuleAcceptsAGoodValueAndRefusesABadOne) {
    // Many pairs sit on either side of a limit: TSQcode124 takes 670 to 2550 at its ends and
    // refuses 669 and 2551. Others are not ranges at all: voice_language accepts 7 but refuses 5,
    // and password accepts an empty text but not three digits. The id shows which check refused,
    // as with name, where "base!" gives 222 and "CHAN 2" gives 298.
    const RuleCase cases[] = {
        {"channel", "name", QString("BASE 1"), QString("base!"), 222},
        {"channel", "name", QString("OTHER"), QString("CHAN 2"), 298},
        {"channel", "rx_code", 219, 220, 261},
        {"channel", "scramble_code", 3, 4, 261},
        {"channel", "rx_bw", 1, 2, 285},
        {"channel", "talkaround_power", 0, 2, 286},
        {"channel", "rx_freq_ndx", 4, 5, 284},
        {"channel", "tx_freq_ndx", 4, -1, 284},
        {"channel", "talkaround_power", 0, 1, 460, "WTR20822"},
        {"channel", "repeater_power", 0, 1, 460, "WTR20822"},
        {"channel", "repeater", 0, 1, 261, "WTR41622"},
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
    // The display model carries both custom code groups; loading again reuses the engine.
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.element + "." + c.attribute);
        // Loading again for each case drops the value the previous case stored, so the order of
        // the cases does not matter.
        ASSERT_TRUE(model->LoadProfile(TemplatePath(c.model), true));
        root = model->RootItem();
        CDataItem item = Item(c.element);
        // Both start at -1, so the check for message 0 after an accepted value proves that the
        // call wrote it.
        int message = -1, style = -1;
        EXPECT_EQ(item.SetAttributeValue(c.attribute, c.good, message, 0, style), 0);
        EXPECT_EQ(message, 0);
        // Read back after the good value was accepted. Comparing with this, not with c.good,
        // leaves out any change of type between writing and reading.
        QVariant stored = item.GetAttributeValue(c.attribute);
        EXPECT_EQ(item.SetAttributeValue(c.attribute, c.bad, message, 0, style), 1);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(item.GetAttributeValue(c.attribute), stored) << "a refused value is not stored";
    }
}

// Both numeric limits are tested at their edge: 50 and 255 are the last values accepted, 51 and
// 256 are refused. stationID takes letters and digits and refuses the hyphen.
TEST_F(RuleScriptTest, RepeaterSettingsAddedByMigrationFollowTheirRules) {
    CDataItem setting = root.Child("setting");
    // The template has none of them; a profile carrying them is checked the same way.
    int message = 0, style = 0;
    for (auto [name, good, bad, id] :
         {std::tuple{"rep_hangtime", 50, 51, 492}, std::tuple{"low_battery_tx", 255, 256, 506}}) {
        // The attribute is put on the element first, past the rules, so the calls below act on a
        // profile that already carries it.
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

namespace {

// A channel of the repeater model, whose table is: 0 151.82, 1 151.88, 2 151.94, 3 154.57,
// 4 154.60 MHz, then rows 5 to 7 again on 151.82, 151.88 and 154.57 without compander.
struct ChannelFrequencyCase {
    // rx, tx and repeater are the state before the write, attribute and value are the write, and
    // the rest is its outcome. In the refused cases rxAfter and txAfter equal rx and tx.
    const char* what;
    int rx, tx, repeater;
    const char* attribute;
    int value;
    int result, message;
    int rxAfter, txAfter;
    // Frequencies above it are not offered; 0 keeps the template's range.
    uint32_t endFreq = 0;
};

}  // namespace

TEST_F(RuleScriptTest, RepeaterOperationNeedsTwoFrequencies) {
    // With repeater on, frequencies are compared and not just rows: with receive on row 0,
    // transmit on row 5 is refused because both are 151.82. Moving receive onto the transmit row
    // itself is not refused: transmit goes on to the next row with another frequency, from 1 to 2,
    // or from 7 past the end to 0. If the range offers no such row, the answer is 500.
    const ChannelFrequencyCase cases[] = {
        {"transmit on the receive row", 0, 1, 1, "tx_freq_ndx", 0, 1, 500, 0, 1},
        {"transmit on the receive frequency", 0, 1, 1, "tx_freq_ndx", 5, 1, 500, 0, 1},
        {"transmit elsewhere", 0, 1, 1, "tx_freq_ndx", 2, 0, 0, 0, 2},
        {"talkaround transmits on its receive row", 0, 1, 0, "tx_freq_ndx", 0, 0, 0, 0, 0},
        {"receive takes the transmit row: transmit moves on", 0, 1, 1, "rx_freq_ndx", 1, 0, 0, 1,
         2},
        {"transmit moves on, wrapping", 3, 7, 1, "rx_freq_ndx", 7, 0, 0, 7, 0},
        {"receive on the transmit frequency", 0, 1, 1, "rx_freq_ndx", 6, 1, 500, 0, 1},
        {"receive with no other frequency to transmit on", 0, 5, 1, "rx_freq_ndx", 5, 1, 500, 0, 5,
         151820000u},
        {"repeater on one row: the page moves transmit", 0, 0, 0, "repeater", 1, 0, 0, 0, 0},
        {"repeater on two rows of one frequency", 0, 5, 0, "repeater", 1, 1, 500, 0, 5},
        {"repeater on with no second frequency", 0, 0, 0, "repeater", 1, 1, 500, 0, 0, 151820000u},
        {"repeater off", 0, 0, 1, "repeater", 0, 0, 0, 0, 0},
        {"a row outside the range", 0, 0, 0, "rx_freq_ndx", 4, 1, 269, 0, 0, 154570000u},
        {"no such row", 0, 0, 0, "tx_freq_ndx", 8, 1, 284, 0, 0},
    };
    for (const ChannelFrequencyCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(model->LoadProfile(TemplatePath("WVD51970"), true));
        root = model->RootItem();
        CDataItem channel = Item("channel");
        // Put is needed here because some starting states break the rules, such as repeater on
        // with rows 3 and 7, which are both 154.57.
        Put(channel, "rx_freq_ndx", std::to_string(c.rx));
        Put(channel, "tx_freq_ndx", std::to_string(c.tx));
        Put(channel, "repeater", std::to_string(c.repeater));
        // Lowering end_freq leaves the rows in the table but takes them out of the range. Row 4 at
        // 154.60 then gives 269, while row 8, which does not exist, gives 284.
        if (c.endFreq != 0) {
            Put(root.Child("limit"), "end_freq", std::to_string(c.endFreq));
        }
        int message = 0, style = 0;
        EXPECT_EQ(channel.SetAttributeValue(c.attribute, c.value, message, 0, style), c.result);
        EXPECT_EQ(message, c.message);
        // Both indexes are checked in every case, because a write to one may move the other and a
        // refused write must leave both alone.
        EXPECT_EQ(channel.GetAttributeValue("rx_freq_ndx"), QVariant(c.rxAfter));
        EXPECT_EQ(channel.GetAttributeValue("tx_freq_ndx"), QVariant(c.txAfter));
    }
}

TEST_F(RuleScriptTest, AChannelSideTakesWhatItsNewRowFixes) {
    CDataItem channel = root.Child("channels").Child(3);
    int message = 0, style = 0;
    // The page writes the new row's defaults before the index: no rule refuses that order.
    ASSERT_EQ(channel.GetAttributeValue("rx_bw"), QVariant(1));
    // The channel is still on row 3 here, so the bandwidth meant for row 0 must be accepted ahead
    // of the move. The way back does the same with 1 while on row 0.
    ASSERT_EQ(channel.SetAttributeValue("rx_bw", 0, message, 0, style), 0);
    ASSERT_EQ(channel.SetAttributeValue("rx_freq_ndx", 0, message, 0, style), 0);
    ASSERT_EQ(channel.SetAttributeValue("rx_bw", 1, message, 0, style), 0) << "then row 3's";
    ASSERT_EQ(channel.SetAttributeValue("rx_freq_ndx", 3, message, 0, style), 0);
    EXPECT_EQ(channel.GetAttributeValue("rx_bw"), QVariant(1));
    // A caller that writes the index alone gets the fixed bandwidth of the row with it.
    ASSERT_EQ(channel.SetAttributeValue("rx_freq_ndx", 1, message, 0, style), 0);
    EXPECT_EQ(channel.GetAttributeValue("rx_bw"), QVariant(0)) << "row 1 is 12.5 kHz only";
    // Without power control a channel is low power whatever its row allows.
    ASSERT_TRUE(model->LoadProfile(TemplatePath("WTR20822"), true));
    CDataItem low = model->RootItem().Child("channels").Child(0);
    // Set directly, since the rule refuses this value on the model without power control, with
    // message 460.
    Put(low, "talkaround_power", "1");
    Put(model->RootItem().Child("frequencies").Child(2), "power_level", "3");
    // Row 2 now allows high power, yet the move brings the channel down to 0, so the missing power
    // control outweighs the row.
    ASSERT_EQ(low.SetAttributeValue("rx_freq_ndx", 2, message, 0, style), 0);
    EXPECT_EQ(low.GetAttributeValue("talkaround_power"), QVariant(0));
}

// numberChannels goes up by one with each add, and the new item comes back through the argument.
// At capacity CanAddChild turns false, and an add made anyway leaves the item null.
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
    // insert reports false for a name already in the set. The loop covers all channel records, not
    // only the numberChannels in use.
    std::set<QString> names;
    for (int i = 0; i < channels.GetChildCount(); ++i) {
        EXPECT_TRUE(names.insert(channels.Child(i).GetAttributeValue("name").toString()).second);
    }
}

// The fourth argument is the user's answer: 0 means not asked yet and 6 means yes. A result of 2
// is a question that changes nothing, so the caller repeats the same call with 6 to carry it out.
TEST_F(RuleScriptTest, DeletingAPresetChannelAsksThenMovesThePreset) {
    CDataItem channels = root.Child("channels");
    CDataItem setting = root.Child("setting");
    int message = 0, style = 0;
    // Taken before the deletion, because the records after the deleted one move down and this one
    // will then be at index 1.
    QVariant third = channels.Child(2).GetAttributeValue("name");
    // Preset 2 is on channel 1.
    EXPECT_EQ(channels.RemoveChildByIndex(1, message, 0, style), 2);
    EXPECT_EQ(message, 401);
    EXPECT_EQ(setting.GetAttributeValue("numberChannels"), QVariant(5)) << "nothing changed yet";
    EXPECT_EQ(channels.RemoveChildByIndex(1, message, 6, style), 0);
    EXPECT_EQ(setting.GetAttributeValue("numberChannels"), QVariant(4));
    EXPECT_EQ(channels.Child(1).GetAttributeValue("name"), third);
    EXPECT_EQ(channels.GetChildCount(), 19) << "the record count stays";
    // The preset on channel 0 lies before the gap and stays. The other keeps index 1, which is now
    // the former third channel.
    EXPECT_EQ(setting.Child(0).GetAttributeValue("channel"), QVariant(0));
    EXPECT_EQ(setting.Child(1).GetAttributeValue("channel"), QVariant(1));
    // A channel after the presets shifts their indexes down.
    ASSERT_EQ(setting.Child(1).SetAttributeValue("channel", 3, message, 0, style), 0);
    EXPECT_EQ(channels.RemoveChildByIndex(2, message, 0, style), 0);
    EXPECT_EQ(setting.Child(1).GetAttributeValue("channel"), QVariant(2));
    EXPECT_TRUE(model->LoadProfile(model->ProfileText(), false)) << "still valid";
}

// The arguments after the row are frequency, bandwidth, power and compander, and the last one is
// the answer. 0, 1 and 2 again mean done, refused and a question.
TEST_F(RuleScriptTest, FrequencyRowChangesAreCheckedAndConfirmedWhenChannelsUseThem) {
    CDataItem table = root.Child("frequencies");
    int message = 0, style = 0;
    // Row 0 is used by channel 0: a compander change asks first.
    EXPECT_EQ(table.SetFreqAttributeValue(0, 151820000u, 0, 3, 3, message, style, 0), 2);
    EXPECT_EQ(message, 394);
    // The row still has its old value 2, so the question came before any write.
    EXPECT_EQ(table.Child(0).GetAttributeValue("compander_lle_mode"), QVariant(2));
    EXPECT_EQ(table.SetFreqAttributeValue(0, 151820000u, 0, 3, 3, message, style, 6), 0);
    EXPECT_EQ(table.Child(0).GetAttributeValue("compander_lle_mode"), QVariant(3));
    // The answer yes settles only the question. Values outside the rules are refused with it too,
    // both the compander here and the frequency below.
    EXPECT_EQ(table.SetFreqAttributeValue(0, 151820000u, 0, 3, 4, message, style, 6), 1);
    EXPECT_EQ(message, 467);
    EXPECT_EQ(table.SetFreqAttributeValue(0, 100000000u, 0, 3, 3, message, style, 6), 1);
    EXPECT_EQ(message, 269);
    EXPECT_FALSE(table.CanDeleteFrequency(0)) << "channel 0 uses row 0";
    EXPECT_TRUE(table.CanDeleteFrequency(7));
    EXPECT_FALSE(table.AddFrequency(152000000u, 0, 0, 3, message, style)) << "table is full";
}

namespace {

// Describes one row change: the model and row, the four new values, then the expected first
// answer.
struct FrequencyRowCase {
    const char* what;
    const char* model;
    int row;
    uint32_t freq;
    int bandwidth, power, compander;
    // The first answer; a question (2) is answered yes and then accepted.
    int result, message, style;
    // Rows whose power_level is set to 3 beforehand.
    std::vector<int> highRows = {};
};

}  // namespace

// Rows of the repeater model as above (row 7 is used by no channel); the 2 W model has rows
// 0 to 4 on the five frequencies, all low power only, without power control.
TEST_F(RuleScriptTest, FrequencyRowRulesOfTheFrequencyPage) {
    // A case aimed at one check keeps its other values acceptable, so the id belongs to that
    // check. Row 7 may not take 154.60, which row 4 has, but row 5 may keep 151.82 although row 0
    // has it too. On the 2 W model, power 3 asks with 460, power 2 only with 394 because channels
    // use the row, and with rows 1 and 2 both at 3 the question is 458.
    const FrequencyRowCase cases[] = {
        {"no frequency", "WVD51970", 7, 0u, 0, 3, 3, 1, 284, 0},
        {"outside the radio's range", "WVD51970", 7, 100000000u, 0, 3, 3, 1, 269, 0},
        {"bandwidth", "WVD51970", 7, 154570000u, 4, 3, 3, 1, 285, 0},
        {"power", "WVD51970", 7, 154570000u, 0, 4, 3, 1, 286, 0},
        {"compander", "WVD51970", 7, 154570000u, 0, 3, 4, 1, 467, 0},
        {"compander on 25 kHz only", "WVD51970", 7, 154570000u, 1, 3, 2, 1, 467, 0},
        {"25 kHz selectable on a narrowband frequency", "WVD51970", 5, 151820000u, 2, 3, 3, 1, 535,
         0},
        {"25 kHz only on a narrowband frequency", "WVD51970", 6, 151880000u, 1, 3, 3, 1, 535, 0},
        {"a frequency another row has", "WVD51970", 7, 154600000u, 0, 3, 3, 1, 385, 0},
        {"a repeated frequency kept", "WVD51970", 5, 151820000u, 0, 3, 2, 0, 0, 0},
        {"compander of an unused row", "WVD51970", 7, 154570000u, 0, 3, 2, 0, 0, 0},
        {"25 kHz as default", "WVD51970", 7, 154570000u, 3, 3, 3, 2, 536, 0x24},
        {"a row channels use", "WVD51970", 0, 151820000u, 0, 3, 3, 2, 394, 0x24},
        {"unchanged row channels use", "WTR20822", 0, 151820000u, 0, 0, 2, 0, 0, 0},
        {"high power without power control", "WTR20822", 3, 154570000u, 3, 3, 2, 2, 460, 0x44},
        {"low power by default needs no conversion", "WTR20822", 3, 154570000u, 3, 2, 2, 2, 394,
         0x24},
        {"high power on several rows", "WTR20822", 1, 151880000u, 0, 3, 2, 2, 458, 0x44, {1, 2}},
    };
    for (const FrequencyRowCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(model->LoadProfile(TemplatePath(c.model), true));
        root = model->RootItem();
        CDataItem table = root.Child("frequencies");
        for (int row : c.highRows) {
            Put(table.Child(row), "power_level", "3");
        }
        // The snapshot comes after the power levels are set up, so a later difference can only
        // come from the call under test.
        const std::string before = model->ProfileText();
        int message = -1, style = -1;
        int result = table.SetFreqAttributeValue(c.row, c.freq, c.bandwidth, c.power, c.compander,
                                                 message, style, 0);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(style, c.style);
        // Covers refusals and questions alike: both must leave the whole profile as it was, not
        // just the row.
        if (result != 0) {
            EXPECT_EQ(model->ProfileText(), before) << "nothing changes before an answer";
        }
        // The same values with answer 6 must now go through, so a yes may not lead to a second
        // question or a refusal.
        if (result == 2) {
            EXPECT_EQ(table.SetFreqAttributeValue(c.row, c.freq, c.bandwidth, c.power, c.compander,
                                                  message, style, 6),
                      0);
        }
        // Tests the expected first result, so rows changed after a yes are checked as well.
        // power_level is left out because a confirmed conversion can store 0 where 3 was given.
        if (c.result != 1) {
            CDataItem entry = table.Child(c.row);
            EXPECT_EQ(entry.GetAttributeValue("freq"), QVariant(c.freq));
            EXPECT_EQ(entry.GetAttributeValue("compander_lle_mode"), QVariant(c.compander));
            EXPECT_EQ(entry.GetAttributeValue("bandwidth"), QVariant(c.bandwidth));
        }
    }
}

// This is the change that raised question 458 above, now with the answer yes. The call names row 1
// only, but row 2 is converted as well, and so are the channels on both rows.
TEST_F(RuleScriptTest, ConvertingRowsToLowPowerConvertsTheChannelsOnThem) {
    ASSERT_TRUE(model->LoadProfile(TemplatePath("WTR20822"), true));
    root = model->RootItem();
    CDataItem table = root.Child("frequencies");
    CDataItem channels = root.Child("channels");
    for (int row : {1, 2}) {
        Put(table.Child(row), "power_level", "3");
        // Channels 1 and 2 are raised along with their rows. Otherwise the check for 0 would pass
        // without any conversion.
        Put(channels.Child(row), "talkaround_power", "1");
    }
    int message = 0, style = 0;
    ASSERT_EQ(table.SetFreqAttributeValue(1, 151880000u, 0, 3, 2, message, style, 6), 0);
    for (int row : {1, 2}) {
        EXPECT_EQ(table.Child(row).GetAttributeValue("power_level"), QVariant(0)) << row;
        EXPECT_EQ(channels.Child(row).GetAttributeValue("talkaround_power"), QVariant(0)) << row;
    }
    // A changed fixed bandwidth reaches the channels on the row too.
    ASSERT_TRUE(model->LoadProfile(TemplatePath("WVD51970"), true));
    root = model->RootItem();
    ASSERT_EQ(root.Child("channels").Child(3).GetAttributeValue("rx_bw"), QVariant(1));
    // Changing row 3 to bandwidth 0 must take channel 3 from 1 to 0, although the channel itself
    // is not written to.
    ASSERT_EQ(
        root.Child("frequencies").SetFreqAttributeValue(3, 154570000u, 0, 3, 2, message, style, 6),
        0);
    EXPECT_EQ(root.Child("channels").Child(3).GetAttributeValue("rx_bw"), QVariant(0));
}

TEST(RuleScriptMessages, EveryMessageIdTheScriptReturnsIsInTheStringTable) {
    std::string script = ReadAll(ProductDataDir() + "/profiletemplate/DataProfile.js");
    // Matches only declarations in exactly this form, with single spaces and a plain decimal
    // number. The group captures the number.
    std::regex id(R"(var MSG_[A-Z_]+ = ([0-9]+);)");
    int found = 0;
    // The iterator refers to script and id without copying them, so both must stay alive and
    // unchanged during the loop.
    for (auto it = std::sregex_iterator(script.begin(), script.end(), id);
         it != std::sregex_iterator(); ++it) {
        ++found;
        uint32_t value = static_cast<uint32_t>(std::stoul((*it)[1]));
        EXPECT_TRUE(CStringTable::Instance().Has(value)) << value;
    }
    // Without this a change in how the script declares its ids would let the test pass with
    // nothing checked.
    EXPECT_GT(found, 0);
    // Every id assigned to a by-reference message comes from those names.
    EXPECT_FALSE(std::regex_search(script, std::regex(R"(msg\.value = [0-9])")));
    EXPECT_FALSE(std::regex_search(script, std::regex(R"(refuse\(msg, [0-9])")));
}

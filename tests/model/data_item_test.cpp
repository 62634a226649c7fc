// CDataItem on a loaded template with the product's schema and rule script: typed reading,
// defaults without a hook, structure access and the whole-document operations.
#include <gtest/gtest.h>

#include "core/VelmCPSException.h"
#include "support/ModelFixture.h"

namespace {

// Each test gets its own freshly loaded model, so edits do not carry over. The sink is declared
// before the model and is thus destroyed after it, while root goes before the model it was taken
// from.
class DataItemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        model = std::make_unique<CRadioDataModel>(MakeEnvironment(ProductDataDir(), sink));
        ASSERT_TRUE(model->LoadProfile(TemplatePath("WVD51970"), true));
        root = model->RootItem();
    }
    CRecordingSink sink;
    std::unique_ptr<CRadioDataModel> model;
    CDataItem root;
    // Starting at -1 makes a 0 written by a call distinguishable from a value that was never set.
    int message = -1, style = -1;
};

}  // namespace

TEST_F(DataItemTest, BooleanWithoutHookIsStoredAsDigitAndReadBackAsBool) {
    CDataItem limit = root.Child("limit");
    EXPECT_EQ(limit.SetAttributeValue("disable_scan_mode", true, message, 0, style), 0);
    EXPECT_EQ(message, 0);
    EXPECT_EQ(limit.GetAttributeValue("disable_scan_mode"), QVariant(true));
    EXPECT_EQ(limit.SetAttributeValue("disable_scan_mode", false, message, 0, style), 0);
    // The type is checked on its own because a string "0" would also turn into false through
    // toBool, which would hide a missing conversion.
    EXPECT_EQ(limit.GetAttributeValue("disable_scan_mode").typeId(), QMetaType::Bool);
    EXPECT_FALSE(limit.GetAttributeValue("disable_scan_mode").toBool());
}

TEST_F(DataItemTest, AttributesReadAsTheirSchemaKinds) {
    CDataItem limit = root.Child("limit");
    // 3000000000 is above the largest signed 32-bit value, 2147483647, so it survives the round
    // trip only if the attribute is handled as unsigned.
    EXPECT_EQ(limit.SetAttributeValue("end_freq", 3000000000u, message, 0, style), 0);
    QVariant end = limit.GetAttributeValue("end_freq");
    EXPECT_EQ(end.typeId(), QMetaType::UInt);
    EXPECT_EQ(end.toUInt(), 3000000000u);
    EXPECT_EQ(limit.GetAttributeValue("maxChannels").typeId(), QMetaType::Int);
    EXPECT_EQ(root.Child("factory_setting").GetAttributeValue("model"), QVariant("WVD51970"));
    // The writer prints -1 unsigned; a "long" reads it back as -1.
    CDataItem factory = root.Child("factory_setting");
    factory.SetAttributeValue("firmware_version", QString("4294967295"), message, 0, style);
    EXPECT_EQ(factory.GetAttributeValue("firmware_version"), QVariant(-1));
}

// Errors are told apart by message id: 132 for a child name that does not exist, 133 for an absent
// attribute, whether read or written, and for removal at a bad index. The trace must also carry
// the offending name or index.
TEST_F(DataItemTest, MissingNamesAndIndexesRaiseTheirProgrammingErrors) {
    std::string trace;
    EXPECT_EQ(RaisedId([&] { root.Child("nothing"); }, &trace), 132u);
    EXPECT_NE(trace.find("Name='nothing'"), std::string::npos);
    EXPECT_EQ(RaisedId([&] { root.Child("limit").GetAttributeValue("absent"); }), 133u);
    EXPECT_EQ(
        RaisedId([&] { root.Child("limit").SetAttributeValue("absent", 1, message, 0, style); }),
        133u);
    CDataItem channels = root.Child("channels");
    // Lookup by index is lenient where lookup by name is not: index 99 gives a null item instead
    // of raising, so callers have to test IsNull.
    EXPECT_TRUE(channels.Child(99).IsNull());
    EXPECT_EQ(RaisedId([&] { channels.RemoveChildByIndex(99, message, 0, style); }, &trace), 133u);
    EXPECT_NE(trace.find("Index='99'"), std::string::npos);
    EXPECT_NE(trace.find("CDataItem::RemoveChildByIndex"), std::string::npos);
}

TEST_F(DataItemTest, WithoutHooksNothingCanBeAddedOrDeleted) {
    CDataItem limit = root.Child("limit");
    std::string function;
    EXPECT_FALSE(limit.GetScriptHandler(limit.Node(), "CanAddChild", function));
    EXPECT_FALSE(limit.CanAddChild());
    CDataItem added;
    // Without a hook this neither raises nor creates anything; the null item is the sign that
    // nothing was added.
    limit.AddNewChild(added);
    EXPECT_TRUE(added.IsNull());
    EXPECT_FALSE(limit.CanDeleteChild());
    EXPECT_FALSE(limit.CanDeleteFrequency(0));
    EXPECT_FALSE(limit.AddFrequency(152000000u, 0, 0, 3, message, style));
    // A result of 1 means the change was not made, against the 0 that successful attribute writes
    // return.
    EXPECT_EQ(limit.SetFreqAttributeValue(0, 1u, 0, 0, 3, message, style, 0), 1);
    // The schema names the hooks of the channel list.
    CDataItem channels = root.Child("channels");
    // This just looks up the hook's name in the schema; AddChannel is not run.
    EXPECT_TRUE(channels.GetScriptHandler(channels.Node(), "OnAddNew", function));
    EXPECT_EQ(function, "AddChannel");
}

TEST_F(DataItemTest, CopyReceiveToTransmitAndResetSubRegion) {
    CDataItem channel = root.Child("channels").Child(2);
    // The transmit side is set to values of its own, 6 and 9, so the copy has something to
    // overwrite. The channel is also marked as a repeater, which does not exempt it here.
    ASSERT_EQ(channel.SetAttributeValue("repeater", 1, message, 0, style), 0);
    ASSERT_EQ(channel.SetAttributeValue("tx_freq_ndx", 6, message, 0, style), 0);
    ASSERT_EQ(channel.SetAttributeValue("tx_code", 9, message, 0, style), 0);
    root.Child("factory_setting").SetAttributeValue("sub_region", 4, message, 0, style);
    root.CopyReceiveToTransmit();
    root.ResetSubRegion();
    EXPECT_EQ(channel.GetAttributeValue("tx_freq_ndx"), channel.GetAttributeValue("rx_freq_ndx"));
    EXPECT_EQ(channel.GetAttributeValue("tx_code"), QVariant(0));
    EXPECT_EQ(root.Child("factory_setting").GetAttributeValue("sub_region"), QVariant(0));
}

namespace {

// Names go into the XML unescaped, so they must not hold quotes, ampersands or angle brackets. An
// empty name yields an empty attribute, not a missing one. The default namespace is what the dfns
// prefix in NamesOf has to match.
std::string ProfileWithNames(const std::vector<std::string>& names) {
    std::string text = "<VelmProfile xmlns=\"urn:trevant:velm:profile:1\"><channels>";
    for (const auto& name : names) {
        text += "<channel name=\"" + name + "\"/>";
    }
    return text + "</channels></VelmProfile>";
}

std::vector<std::string> NamesOf(const std::string& text) {
    CXmlDocument document = CXmlDocument::ParseOrRaise(text, "test");
    std::vector<std::string> names;
    for (CXmlNode channel : document.SelectNodes("//dfns:channel")) {
        names.push_back(channel.GetAttribute("name"));
    }
    return names;
}

}  // namespace

TEST(ProcessChannelName, UnnamedChannelsGetTheLowestFreeNumbers) {
    struct Case {
        std::vector<std::string> in, out;
    };
    // In the first row 1 and 3 are taken, so the first blank gets 2 and the next gets 4, passing
    // over 3. Taken numbers count even when they stand later in the list. The last row shows that
    // the result is 1 even if nothing needed a name.
    const Case cases[] = {
        {{"", "CHAN 1", "", "CHAN 3"}, {"CHAN 2", "CHAN 1", "CHAN 4", "CHAN 3"}},
        {{"", "", ""}, {"CHAN 1", "CHAN 2", "CHAN 3"}},
        {{"A", "B"}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        std::string text = ProfileWithNames(c.in);
        EXPECT_EQ(CDataItem::ProcessChannelName(text), 1);
        EXPECT_EQ(NamesOf(text), c.out);
    }
}

TEST(ProcessChannelName, TextThatDoesNotParseRaises135) {
    std::string text = "<VelmProfile";
    try {
        CDataItem::ProcessChannelName(text);
        // Reached only if nothing was thrown, so silent acceptance of broken text fails the test.
        FAIL();
    } catch (const CVelmCPSException& e) {
        EXPECT_EQ(e.MessageId(), 135u);
    }
}

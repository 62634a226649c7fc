// Loading, validation and codeplug-version migration of CRadioDataModel, with upgrade setting
// documents of the test.
#include <gtest/gtest.h>

#include <fstream>

#include "core/VelmCPSException.h"
#include "support/ModelFixture.h"

namespace {

const char* const kNs = "urn:trevant:velm:profile:1";

CXmlDocument Upgrade(const std::string& body) {
    return CXmlDocument::ParseOrRaise(std::string("<Settings xmlns=\"") + kNs +
                                          "\"><CodePlugSetting>" + body +
                                          "</CodePlugSetting></Settings>",
                                      "test");
}

std::string Template(const std::string& model) {
    std::string text;
    ReadTestTextFile(TemplatePath(model), text);
    return text;
}

std::string WithVersion(std::string text, int version) {
    auto at = text.find("codeplug_version=\"3\"");
    return text.replace(at, 20, "codeplug_version=\"" + std::to_string(version) + "\"");
}

std::vector<std::string> Names(const std::vector<CXmlNode>& list) {
    std::vector<std::string> names;
    for (const CXmlNode& node : list) {
        names.push_back(node.GetAttribute("name"));
    }
    return names;
}

}  // namespace

TEST(Migration, EmptyAddFieldListStoresWhatWasLoaded) {
    CRecordingSink sink;
    CXmlDocument upgrade = Upgrade(
        "<CPVer1><RegionCommon/></CPVer1><CPVer2><RegionCommon/></CPVer2>"
        "<CPVer3><RegionCommon><CPField name='stationID' nodename='setting' isExist='1'/>"
        "</RegionCommon></CPVer3>");
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink, &upgrade));
    ASSERT_TRUE(model.LoadProfile(TemplatePath("WTR41622"), true));
    EXPECT_TRUE(model.AddFieldList().empty());
    model.TakeOffDoc();
    EXPECT_EQ(model.OperaText(), model.ProfileText());
}

TEST(Migration, OlderVersionGetsNewerEntriesOnceNewestFirst) {
    CRecordingSink sink;
    CXmlDocument upgrade = Upgrade(
        "<CPVer1><RegionCommon><CPField name='old_absent' nodename='setting' isExist='0'/>"
        "</RegionCommon></CPVer1>"
        "<CPVer2><NorthAmerica><CPField name='rep_hangtime' nodename='setting' "
        "defaulvalue='5' isExist='1'/></NorthAmerica>"
        "<RegionCommon><CPField name='courtesy_over' nodename='setting' defaulvalue='0' "
        "isExist='1'/></RegionCommon></CPVer2>"
        "<CPVer3><NorthAmerica><CPField name='stationID' nodename='setting' defaulvalue='' "
        "isExist='1'/></NorthAmerica>"
        "<RegionCommon><CPField name='rep_hangtime' nodename='setting' defaulvalue='9' "
        "isExist='1'/><CPField name='rx_start_freq' nodename='limit' defaulvalue='0' "
        "replaceby='start_freq' isExist='1'/></RegionCommon></CPVer3>");
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink, &upgrade));
    ASSERT_TRUE(model.LoadProfile(WithVersion(Template("WVD51970"), 1), false));
    EXPECT_EQ(model.CodeplugVersion(), 1);
    EXPECT_EQ(
        Names(model.AddFieldList()),
        (std::vector<std::string>{"stationID", "rep_hangtime", "rx_start_freq", "courtesy_over"}));
    CDataItem setting = model.RootItem().Child("setting");
    EXPECT_EQ(setting.GetAttributeValue("rep_hangtime"), QVariant(9)) << "version 3 came first";
    EXPECT_EQ(model.RootItem().Child("limit").GetAttributeValue("rx_start_freq"),
              QVariant(151820000u))
        << "replaceby takes the other attribute's value";
    model.TakeOffDoc();
    EXPECT_EQ(model.OperaText().find("rep_hangtime"), std::string::npos);
    EXPECT_EQ(model.OperaText().find("rx_start_freq"), std::string::npos);
}

TEST(Migration, ReplaceByFallsBackToTheDefaultForAnEmptyValue) {
    CRecordingSink sink;
    CXmlDocument upgrade = Upgrade(
        "<CPVer1/><CPVer2><RegionCommon><CPField name='stationID' nodename='channel' "
        "defaulvalue='ID' replaceby='name' isExist='1'/></RegionCommon></CPVer2>");
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink, &upgrade));
    std::string text = WithVersion(Template("WTR20822"), 1);
    text.replace(text.find("name=\"CHAN 2\""), 13, "name=\"\"");
    ASSERT_TRUE(model.Initialize());
    ASSERT_TRUE(model.InitialOperaDoc(text, false));
    model.ApplyAddFields(false);
    CXmlDocument opera = CXmlDocument::ParseOrRaise(model.OperaText(), "test");
    auto channels = opera.SelectNodes("//dfns:channel");
    EXPECT_EQ(channels[0].GetAttribute("stationID"), "CHAN 1");
    EXPECT_EQ(channels[1].GetAttribute("stationID"), "ID");
}

TEST(Migration, TagsAreAddedOnlyForFilesButAlwaysTakenOff) {
    CRecordingSink sink;
    CXmlDocument upgrade = Upgrade(
        "<CPVer1/><CPVer2><RegionCommon><CPTag name='dealer' parentNode='VelmProfile' "
        "isExist='1'/></RegionCommon></CPVer2>");
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink, &upgrade));
    std::string text = WithVersion(Template("WTR20822"), 1);
    ASSERT_TRUE(model.LoadProfile(text, false));
    EXPECT_EQ(model.ProfileText().find("<dealer"), std::string::npos);
    ASSERT_TRUE(model.LoadProfile(TemplatePath("WTR20822"), true));  // version 3: no entry
    std::string path = std::string(VELM_BINARY_DIR) + "/migration-v1.xml";
    { std::ofstream(path, std::ios::binary) << text; }
    ASSERT_TRUE(model.LoadProfile(path, true));
    EXPECT_NE(model.ProfileText().find("<dealer"), std::string::npos);
    model.TakeOffDoc();
    EXPECT_EQ(model.OperaText().find("<dealer"), std::string::npos);
    // A radio text that carries the element anyway loses it on storing too.
    std::string carried = text;
    carried.replace(carried.find("</VelmProfile>"), 14, "<dealer/></VelmProfile>");
    ASSERT_TRUE(model.LoadProfile(carried, false));
    model.TakeOffDoc();
    EXPECT_EQ(model.OperaText().find("<dealer"), std::string::npos);
}

TEST(Loading, InvalidProfileRaises135WithLineAndPosition) {
    CRecordingSink sink;
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink));
    std::string text = Template("WTR41622");
    text.replace(text.find("maxChannels=\"16\""), 16, "maxChannels=\"lots\"");
    std::string trace;
    EXPECT_EQ(RaisedId([&] { model.LoadProfile(text, false); }, &trace), 135u);
    EXPECT_NE(trace.find("Profile Loading Error."), std::string::npos) << trace;
    EXPECT_NE(trace.find("Line: 4,"), std::string::npos) << trace;
    EXPECT_NE(trace.find("SRC: \t<limit"), std::string::npos) << trace;
    EXPECT_EQ(RaisedId([&] { model.LoadProfile("<VelmProfile", false); }), 135u);
    EXPECT_EQ(RaisedId([&] { model.LoadProfile("/no/such/profile.mrs", true); }), 135u);
}

TEST(Loading, MissingCodeplugVersionRaises136) {
    CRecordingSink sink;
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink));
    std::string text = Template("WTR41622");
    text.replace(text.find("codeplug_version=\"3\""), 20, "");
    EXPECT_EQ(RaisedId([&] { model.LoadProfile(text, false); }), 136u);
}

TEST(Loading, EveryTemplateLoadsAndValidates) {
    for (const char* name : {"WTR20822", "WTR41622", "WVR51622", "WVD51922", "WVD51970"}) {
        SCOPED_TRACE(name);
        CRecordingSink sink;
        CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink));
        ASSERT_TRUE(model.LoadProfile(TemplatePath(name), true));
        EXPECT_EQ(model.RootItem().Child("factory_setting").GetAttributeValue("model"),
                  QVariant(QString(name)));
        // The masked file is the plain source text.
        std::string masked;
        ReadTestTextFile(TemplatePath(name), masked);
        EXPECT_EQ(masked, ReadAll(ProductDataDir() + "/profiletemplate/src/" + name + ".xml"));
    }
}

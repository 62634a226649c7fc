// Loading, validation and codeplug-version migration of CRadioDataModel, with upgrade setting
// documents of the test.
#include <gtest/gtest.h>

#include <fstream>

#include "core/VelmCPSException.h"
#include "support/ModelFixture.h"

namespace {

// Upgrade sets this as the default namespace, so the unprefixed elements of a test body all belong
// to it.
const char* const kNs = "urn:trevant:velm:profile:1";

// Wraps the body, a run of CPVer elements, in the two outer elements, so a test writes only the
// version entries it is about. A malformed body raises here, before a model is built.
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

// Works on its own copy of the text. The 20 characters replaced are exactly codeplug_version="3",
// so the text must be at version 3. Without that attribute find gives npos and replace throws
// std::out_of_range.
std::string WithVersion(std::string text, int version) {
    auto at = text.find("codeplug_version=\"3\"");
    return text.replace(at, 20, "codeplug_version=\"" + std::to_string(version) + "\"");
}

// Keeps order and duplicates, so comparing with a literal list checks both the sequence of the
// entries and that none is there twice.
std::vector<std::string> Names(const std::vector<CXmlNode>& list) {
    std::vector<std::string> names;
    for (const CXmlNode& node : list) {
        names.push_back(node.GetAttribute("name"));
    }
    return names;
}

}  // namespace

// The template is at version 3 and the one field stands under CPVer3. An entry of the profile's
// own version is not an addition, so the list is empty, and after TakeOffDoc the stored text must
// equal the open one.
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

// A version 1 profile takes the entries of CPVer3, then those of CPVer2, and none of its own
// CPVer1, so old_absent is not listed. rep_hangtime occurs in both newer versions, with 9 and 5.
// It is listed once, and the 9 met first stays.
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
    // The second argument of LoadProfile tells how to read the first: true for a file path, false
    // for the profile text itself.
    ASSERT_TRUE(model.LoadProfile(WithVersion(Template("WVD51970"), 1), false));
    EXPECT_EQ(model.CodeplugVersion(), 1);
    EXPECT_EQ(
        Names(model.AddFieldList()),
        (std::vector<std::string>{"stationID", "rep_hangtime", "rx_start_freq", "courtesy_over"}));
    CDataItem setting = model.RootItem().Child("setting");
    EXPECT_EQ(setting.GetAttributeValue("rep_hangtime"), QVariant(9)) << "version 3 came first";
    // The entry has both a default of 0 and a replaceby. The value of start_freq, 151820000, wins
    // because it is not empty.
    EXPECT_EQ(model.RootItem().Child("limit").GetAttributeValue("rx_start_freq"),
              QVariant(151820000u))
        << "replaceby takes the other attribute's value";
    model.TakeOffDoc();
    // Added attributes exist only while the profile is open. The stored text must be free of them
    // again, since a version 1 profile does not have them.
    EXPECT_EQ(model.OperaText().find("rep_hangtime"), std::string::npos);
    EXPECT_EQ(model.OperaText().find("rx_start_freq"), std::string::npos);
}

// Each channel is resolved for itself: the first has a name and passes it on as stationID, while
// the second has its name emptied and so gets the default, ID.
TEST(Migration, ReplaceByFallsBackToTheDefaultForAnEmptyValue) {
    CRecordingSink sink;
    CXmlDocument upgrade = Upgrade(
        "<CPVer1/><CPVer2><RegionCommon><CPField name='stationID' nodename='channel' "
        "defaulvalue='ID' replaceby='name' isExist='1'/></RegionCommon></CPVer2>");
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink, &upgrade));
    std::string text = WithVersion(Template("WTR20822"), 1);
    text.replace(text.find("name=\"CHAN 2\""), 13, "name=\"\"");
    // The stages are called singly and in this order: the model is initialized, the text goes in,
    // then the fields are added. OperaText is read straight after, because TakeOffDoc would remove
    // the fields again.
    ASSERT_TRUE(model.Initialize());
    ASSERT_TRUE(model.InitialOperaDoc(text, false));
    model.ApplyAddFields(false);
    CXmlDocument opera = CXmlDocument::ParseOrRaise(model.OperaText(), "test");
    auto channels = opera.SelectNodes("//dfns:channel");
    EXPECT_EQ(channels[0].GetAttribute("stationID"), "CHAN 1");
    EXPECT_EQ(channels[1].GetAttribute("stationID"), "ID");
}

// dealer is listed under both CPVer2 and CPVer3. One model is loaded four times, as text, from two
// files and as text again, to tell apart what depends on the source and what does not.
TEST(Migration, TagsAreAddedOnlyForFilesButAlwaysTakenOff) {
    CRecordingSink sink;
    CXmlDocument upgrade = Upgrade(
        "<CPVer1/><CPVer2><RegionCommon><CPTag name='dealer' parentNode='VelmProfile' "
        "isExist='1'/></RegionCommon></CPVer2><CPVer3><RegionCommon><CPTag name='dealer' "
        "parentNode='VelmProfile' isExist='1'/></RegionCommon></CPVer3>");
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink, &upgrade));
    std::string text = WithVersion(Template("WTR20822"), 1);
    ASSERT_TRUE(model.LoadProfile(text, false));
    EXPECT_EQ(model.ProfileText().find("<dealer"), std::string::npos);
    ASSERT_TRUE(model.LoadProfile(TemplatePath("WTR20822"), true));  // version 3: no entry
    // The stream on the next line lives in a scope of its own, so the file is flushed and closed
    // before LoadProfile opens it. A file left by an earlier run is overwritten.
    std::string path = std::string(VELM_BINARY_DIR) + "/migration-v1.xml";
    { std::ofstream(path, std::ios::binary) << text; }
    ASSERT_TRUE(model.LoadProfile(path, true));
    // The same text that got no element when passed directly gets one when it comes from a file,
    // so the difference lies in the second argument alone.
    EXPECT_NE(model.ProfileText().find("<dealer"), std::string::npos);
    model.TakeOffDoc();
    EXPECT_EQ(model.OperaText().find("<dealer"), std::string::npos);
    // A radio text that carries the element anyway loses it on storing too.
    std::string carried = text;
    // The 14 characters replaced are the closing root tag, which is put back after the new
    // element, so dealer becomes the last child of the root.
    carried.replace(carried.find("</VelmProfile>"), 14, "<dealer/></VelmProfile>");
    ASSERT_TRUE(model.LoadProfile(carried, false));
    model.TakeOffDoc();
    EXPECT_EQ(model.OperaText().find("<dealer"), std::string::npos);
}

// A value the schema refuses, text that is not well formed and a file that does not exist are all
// reported under id 135. Only the trace tells them apart, so the first case checks its parts in
// detail.
TEST(Loading, InvalidProfileRaises135WithLineAndPosition) {
    CRecordingSink sink;
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink));
    std::string text = Template("WTR41622");
    text.replace(text.find("maxChannels=\"16\""), 16, "maxChannels=\"lots\"");
    // Lines are counted in the text as passed in. Dropping the first line moves the limit element
    // up by one, and the expected line number below relies on that.
    text.erase(0, text.find('\n') + 1);  // without the declaration line
    std::string trace;
    EXPECT_EQ(RaisedId([&] { model.LoadProfile(text, false); }, &trace), 135u);
    EXPECT_NE(trace.find("Profile Loading Error."), std::string::npos) << trace;
    EXPECT_NE(trace.find("SRC: \t<limit"), std::string::npos) << trace;
    // Positions count from 1 and a tab counts as one character. In a line that starts with a tab,
    // "<limit" and a space, those take positions 1 to 8, so maxChannels begins at 9.
    EXPECT_NE(trace.find("Line: 3, Pos: 9\r\n"), std::string::npos)
        << "the line as given, where maxChannels begins: " << trace;
    EXPECT_NE(trace.find("Element 'limit', attribute 'maxChannels'"), std::string::npos) << trace;
    EXPECT_EQ(RaisedId([&] { model.LoadProfile("<VelmProfile", false); }), 135u);
    EXPECT_EQ(RaisedId([&] { model.LoadProfile("/no/such/profile.mrs", true); }), 135u);
}

// Removing the attribute leaves a spare space in the tag, which is still well-formed XML. The
// absent version has an id of its own, 136, and is not reported as the 135 of a schema finding.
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
        // Sink and model are new for each template, so nothing from one load can help or spoil the
        // next.
        CRecordingSink sink;
        CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink));
        ASSERT_TRUE(model.LoadProfile(TemplatePath(name), true));
        // The model name inside the profile must match the file name, which catches a template
        // stored under another model's name.
        EXPECT_EQ(model.RootItem().Child("factory_setting").GetAttributeValue("model"),
                  QVariant(QString(name)));
        // The masked file is the plain source text.
        std::string masked;
        ReadTestTextFile(TemplatePath(name), masked);
        EXPECT_EQ(masked, ReadAll(ProductDataDir() + "/profiletemplate/src/" + name + ".xml"));
    }
}

namespace {

// Every element with its attributes in document order, one line each.
void Describe(const CXmlNode& node, std::string& out) {
    // Walks depth first, so a parent's line comes before those of its children. Attribute order
    // counts, while whitespace, text content and comments are left out. Two documents that differ
    // only in layout therefore compare equal.
    out += node.Name();
    for (const auto& [name, value] : node.Attributes()) {
        out += " " + name + "=" + value;
    }
    out += "\n";
    for (const CXmlNode& child : node.ChildElements()) {
        Describe(child, out);
    }
}

std::string Structure(const CXmlDocument& document) {
    std::string out;
    Describe(document.Root(), out);
    return out;
}

// A template as a profile of version v stores it: phase, version, and without what the
// shipped upgrade document says version v lacks.
CXmlDocument AsVersion(const std::string& model, const std::string& phase, int v,
                       const CXmlDocument& upgrade) {
    // The profile is parsed anew on each call and then edited in place, so no caller sees the
    // changes made for another version.
    CXmlDocument profile = CXmlDocument::ParseOrRaise(Template(model), "test");
    CXmlNode factory = profile.SelectSingleNode("//dfns:factory_setting");
    factory.SetAttribute("codeplug_phase", phase);
    factory.SetAttribute("codeplug_version", std::to_string(v));
    // Only the entries of version v itself are asked for, and of those only the ones marked
    // isExist='0'. For a version with no CPVer element the query finds nothing, and the profile is
    // merely relabelled.
    const std::string own = "//dfns:CodePlugSetting/dfns:CPVer" + std::to_string(v);
    for (const CXmlNode& entry : upgrade.SelectNodes(own + "/dfns:*/dfns:*[@isExist='0']")) {
        if (entry.Name() == "CPField") {
            // A field entry names an attribute and the element that carries it. Each element of
            // that name loses it, so for a channel field it goes from all channel rows.
            for (CXmlNode element :
                 profile.SelectNodes("//dfns:" + entry.GetAttribute("nodename"))) {
                element.RemoveAttribute(entry.GetAttribute("name"));
            }
        } else {
            // An entry that is not a CPField stands for a whole element, which is removed together
            // with its children.
            for (CXmlNode element : profile.SelectNodes("//dfns:" + entry.GetAttribute("name"))) {
                // xmlFreeNode does not detach a node from the tree. Without unlinking first, the
                // parent would keep a pointer to freed memory. The handle must not be used after
                // the free.
                xmlUnlinkNode(element.Raw());
                xmlFreeNode(element.Raw());
            }
        }
    }
    return profile;
}

}  // namespace

// Every phase and version the checks let through either loads without losing a value (nothing
// overwritten while open, nothing stripped when stored) or is refused: a version the upgrade
// document has no element for cannot be migrated, whatever its phase.
TEST(Loading, EveryDescribedVersionLoadsWithoutLossAndOthersAreRefused) {
    const CXmlDocument upgrade = CXmlDocument::ParseOrRaise(
        ReadAll(ProductDataDir() + "/lib/UpDownGradeSetting.stv"), "test");
    const std::string path = std::string(VELM_BINARY_DIR) + "/migration-version.xml";
    for (const char* name : {"WTR20822", "WTR41622", "WVR51622", "WVD51922", "WVD51970"}) {
        for (const char* phase : {"R", "D"}) {
            // The range goes beyond the supported versions 1 to 3 at both ends: 0, 4 and 5 have to
            // be refused with 5200, in either phase.
            for (int v = 0; v <= 5; ++v) {
                SCOPED_TRACE(std::string(name) + " phase " + phase + " version " +
                             std::to_string(v));
                const CXmlDocument stored = AsVersion(name, phase, v, upgrade);
                { std::ofstream(path, std::ios::binary) << stored.ToString(); }
                CRecordingSink sink;
                CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink, &upgrade));
                if (v < 1 || v > 3) {
                    EXPECT_EQ(RaisedId([&] { model.LoadProfile(path, true); }), 5200u);
                    continue;
                }
                ASSERT_TRUE(model.LoadProfile(path, true));
                // Taken before TakeOffDoc, so it shows the values as they are while the profile is
                // in use.
                const CXmlDocument open = CXmlDocument::ParseOrRaise(model.ProfileText(), "test");
                for (const CXmlNode& element : stored.SelectNodes("//dfns:*")) {
                    // SelectSingleNode below gives the first match only, so a second channel would
                    // be compared with the first one.
                    if (element.Name() == "channel" || element.Name() == "frequency" ||
                        element.Name() == "preset") {
                        continue;  // rows of the same name: compared whole below
                    }
                    const CXmlNode loaded = open.SelectSingleNode("//dfns:" + element.Name());
                    // The loop runs over the stored attributes, so ones that migration added are
                    // not counted as differences. Only a changed or lost value fails.
                    for (const auto& [attribute, value] : element.Attributes()) {
                        EXPECT_EQ(loaded.GetAttribute(attribute), value)
                            << element.Name() << " " << attribute << " overwritten while open";
                    }
                }
                model.TakeOffDoc();
                // Compares in both directions and includes the rows skipped above: an added
                // attribute left behind fails just as a lost one does.
                EXPECT_EQ(Structure(CXmlDocument::ParseOrRaise(model.OperaText(), "test")),
                          Structure(stored));
            }
        }
    }
}

// A finding in a migrated profile names the line of the text as given, and quotes that text, not
// the migrated one (which carries the added attributes and may have other line breaks).
TEST(Loading, SchemaFindingOfAMigratedProfileNamesTheGivenLine) {
    const CXmlDocument upgrade = CXmlDocument::ParseOrRaise(
        ReadAll(ProductDataDir() + "/lib/UpDownGradeSetting.stv"), "test");
    CRecordingSink sink;
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink, &upgrade));
    std::string text = WithVersion(Template("WVD51970"), 2);
    // An XML declaration may stand only at the very start of a document, so it has to go before a
    // comment is put in front.
    text.erase(0, text.find('\n') + 1);
    text = "<!-- a profile\n     of version 2 -->\n" + text;
    text.replace(text.find("name=\"CHAN 3\""), 13, "name=\"CHANNEL 3\"");
    std::string trace;
    EXPECT_EQ(RaisedId([&] { model.LoadProfile(text, false); }, &trace), 135u);
    EXPECT_NE(trace.find("Element 'channel', attribute 'name'"), std::string::npos) << trace;
    std::string line = text;
    for (int i = 1; i < 13; ++i) {
        line.erase(0, line.find('\n') + 1);
    }
    // Cutting at the first carriage return or line feed works for both kinds of line ending.
    line.erase(line.find_first_of("\r\n"));
    ASSERT_NE(line.find("CHANNEL 3"), std::string::npos);
    // find gives the zero-based index of the space before the name. One step leads to the name
    // itself and one more to counting from 1: a space at index 8 gives position 10. The leading
    // space keeps longer attribute names that end in "name" from matching.
    const std::string position = std::to_string(line.find(" name=") + 2);
    EXPECT_NE(trace.find("Line: 13, Pos: " + position + "\r\n"), std::string::npos) << trace;
    // The source line is quoted as far as 60 characters go, from just before the finding.
    const size_t src = trace.find("SRC: ");
    ASSERT_NE(src, std::string::npos) << trace;
    // The 5 skips the label "SRC: ", and the quote ends at the line break after it.
    std::string quoted = trace.substr(src + 5, trace.find_first_of("\r\n", src) - src - 5);
    EXPECT_NE(quoted.find("name=\"CHANNEL 3\""), std::string::npos) << quoted;
    // Dots mark an end that was cut off. They are not part of the source line, so they are removed
    // before the length and the content are checked.
    if (quoted.starts_with("...")) {
        quoted.erase(0, 3);
    }
    if (quoted.ends_with("...")) {
        quoted.erase(quoted.size() - 3);
    }
    EXPECT_LE(quoted.size(), 60u);
    // What is left must occur character for character in the given line, so a quote that was
    // reformatted would fail.
    EXPECT_NE(line.find(quoted), std::string::npos) << quoted;
    EXPECT_EQ(trace.find("rx_start_freq"), std::string::npos) << "quotes the migrated text";
}

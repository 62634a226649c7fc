// Every attribute that a visible control of a page edits reaches the file and the radio: on a
// profile made from each template, each such control (the setting catalogue, visibility from
// VisibleSetting.stv; a button only the features its list offers the model, from
// ButtonList.stv) writes a new value through its rule hook; the profile is
// saved, opened again through the profile check, written to a simulated radio of its model and
// read back. Every edited value must come back from the file and from the radio.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalogue/SettingCatalogue.h"
#include "codeplug/DataAdaptor.h"
#include "core/XmlDocument.h"
#include "model/ProfileChecks.h"
#include "settings/ButtonFeatures.h"
#include "settings/ProductFileReader.h"
#include "sim/RadioModel.h"
#include "support/FlowFixture.h"

namespace {

constexpr int kMsgFrequencyAlreadyListed = 385;
constexpr int kMsgWideOnNarrowFrequency = 535;

struct SControlRow {
    const SSetting* setting;
    std::string page;
    std::string control;
    std::string element;
    std::string attribute;
    std::vector<std::string> values;
};

// Values to type into a text field or to pick from a list the profile fills, by attribute or
// by where the list comes from. Every other list offers the catalogue's values.
std::vector<std::string> SampleValues(const SSetting& setting) {
    static const std::map<std::string, std::vector<std::string>> kTyped = {
        {"password", {"4321", "1234"}},
        {"powerupString", {"HELLO", "WELCOME"}},
        {"stationID", {"KAB1234", "WXY9"}},
        {"rep_hangtime", {"0", "5", "10"}},
        {"low_battery_tx", {"0", "10", "20"}},
        {"name", {"EDIT1", "EDIT2"}},
        {"freq", {"151880000", "151940000"}},
        // A selectable bandwidth first: a fixed narrow row refuses the compander change after.
        {"bandwidth", {"2", "3", "0", "1"}},
    };
    const std::string attribute = setting.attribute != nullptr ? setting.attribute : "";
    if (const auto found = kTyped.find(attribute); found != kTyped.end()) {
        return found->second;
    }
    if (attribute.starts_with("TSQcode")) {
        // Tone words in tenths of a hertz; digital codes as the numbers their octal digits spell.
        return std::stoi(attribute.substr(7)) < 214 ? std::vector<std::string>{"700", "800"}
                                                    : std::vector<std::string>{"83", "100"};
    }
    switch (setting.source) {
        case EChoiceSource::FrequencyRows:
            return {"0", "1", "2", "3", "4", "5", "6", "7"};
        case EChoiceSource::ToneCodes:
            return {"0", "1", "5", "39"};
        case EChoiceSource::ButtonFunctions:
            return {"0", "3", "4", "5", "7", "8", "9", "10", "11", "12"};
        case EChoiceSource::Channels:
            return {"0", "1", "2", "3", "4"};
        case EChoiceSource::CallTones:
            return {"0", "1", "2", "3", "4", "5"};
        case EChoiceSource::Fixed:
            break;
    }
    if (setting.kind == ESettingKind::Check) {
        return {"0", "1"};
    }
    std::vector<std::string> values;
    for (const SChoice& choice : setting.choices) {
        values.push_back(std::to_string(choice.value));
    }
    return values;
}

std::string ElementName(const SSetting& setting) {
    switch (setting.element) {
        case ESettingElement::Setting:
            return "setting";
        case ESettingElement::Limit:
            return "limit";
        case ESettingElement::Preset:
            return setting.elementIndex == 0 ? "preset0" : "preset1";
        case ESettingElement::Channel:
            return "channel";
        case ESettingElement::Frequency:
            return "frequency";
        case ESettingElement::Channels:
            return "channels";
    }
    return "";
}

std::vector<SControlRow> ReadControlTable() {
    std::vector<SControlRow> rows;
    for (const SSetting& setting : SettingCatalogue()) {
        rows.push_back(
            {&setting, setting.page, std::to_string(setting.control), ElementName(setting),
             setting.attribute != nullptr ? setting.attribute : "-", SampleValues(setting)});
    }
    return rows;
}

// A control is shown when an applicable entry of its page lists it and none hides it.
bool IsListedVisible(const CXmlDocument& visible, const std::string& page,
                     const std::string& control, bool display) {
    bool listed = false;
    bool hidden = false;
    auto examine = [&](const CXmlNode& entry) {
        if (entry.GetAttribute("ID") == control) {
            listed = true;
            hidden = hidden || entry.GetAttribute("isVisible") == "0";
        }
    };
    for (const CXmlNode& entry :
         visible.SelectNodes("//dfns:NorthAmerica/dfns:" + page + "/dfns:*")) {
        if (entry.Name() == "Display" || entry.Name() == "NonDisplay") {
            if ((entry.Name() == "Display") == display) {
                for (const CXmlNode& child : entry.ChildElements()) {
                    examine(child);
                }
            }
        } else {
            examine(entry);
        }
    }
    return listed && !hidden;
}

// The item a row's element names: the page's channel is the third, the frequency row the last.
constexpr int kChannel = 2;

CDataItem ItemOf(CDataItem& root, const std::string& element) {
    if (element == "preset0" || element == "preset1") {
        return root.Child("setting").Child(element == "preset0" ? 0 : 1);
    }
    if (element == "channel") {
        return root.Child("channels").Child(kChannel);
    }
    if (element == "frequency" || element == "channels") {
        return root.Child(element == "frequency" ? "frequencies" : "channels");
    }
    return root.Child(element);
}

std::string Text(const CDataItem& item, const std::string& attribute) {
    return item.GetAttributeValue(attribute).toString().toStdString();
}

// Where a walked value is found in a profile text: an element path and the attribute.
struct SWalked {
    std::string xpath;
    std::string attribute;
};

std::string XPathOf(const std::string& element, int frequencyRow) {
    if (element == "preset0" || element == "preset1") {
        return std::string("(//dfns:preset)[") + (element == "preset0" ? "1" : "2") + "]";
    }
    if (element == "channel") {
        return "(//dfns:channel)[" + std::to_string(kChannel + 1) + "]";
    }
    if (element == "frequency") {
        return "(//dfns:frequency)[" + std::to_string(frequencyRow + 1) + "]";
    }
    return "//dfns:" + element;
}

std::vector<std::string> Values(const std::string& profileText,
                                const std::vector<SWalked>& walked) {
    const CXmlDocument document = CXmlDocument::ParseOrRaise(profileText, "test");
    std::vector<std::string> values;
    for (const SWalked& w : walked) {
        const CXmlNode node = document.SelectSingleNode(w.xpath);
        values.push_back(node ? w.attribute + "=" + node.GetAttribute(w.attribute)
                              : w.attribute + " has no element " + w.xpath);
    }
    return values;
}

// The walked values that differ, as "xpath attribute: expected / actual".
std::vector<std::string> Differences(const std::vector<SWalked>& walked,
                                     const std::vector<std::string>& expected,
                                     const std::vector<std::string>& actual) {
    std::vector<std::string> differences;
    for (size_t i = 0; i < walked.size(); ++i) {
        if (expected[i] != actual[i]) {
            differences.push_back(walked[i].xpath + " " + expected[i] + " / " + actual[i]);
        }
    }
    return differences;
}

bool IsHiddenByPage(const SControlRow& row, const std::vector<SControlRow>& table,
                    const CXmlDocument& visible, CDataItem& root, bool display) {
    const CDataItem limit = root.Child("limit");
    if (IsHiddenByLimit(*row.setting, [&](const char* name) {
            return limit.GetAttributeValue(name).toLongLong();
        })) {
        return true;
    }
    for (const SHideWhen& when : row.setting->hiddenWhen) {
        if (when.test != EHideTest::ControlHidden) {
            continue;
        }
        const std::string other = std::to_string(when.control);
        if (!IsListedVisible(visible, row.page, other, display)) {
            return true;
        }
        for (const SControlRow& r : table) {
            if (r.page == row.page && r.control == other &&
                IsHiddenByPage(r, table, visible, root, display)) {
                return true;
            }
        }
    }
    return false;
}

class CPageControls : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(CPageControls, EveryVisibleEditReachesTheFileAndTheRadio) {
    const std::string model = GetParam();
    SFlowFixture fixture(model);
    CXmlDocument visible;
    {
        std::string text;
        ASSERT_EQ(ReadProductTextFile(ProductDataDir() + "/lib/VisibleSetting.stv", text), 0);
        visible = CXmlDocument::ParseOrRaise(text, "VisibleSetting.stv");
    }
    const std::vector<SControlRow> table = ReadControlTable();
    ASSERT_FALSE(table.empty());

    auto document = fixture.NewDocument();
    ASSERT_TRUE(document->NewFromTemplate(ProductDataDir() + "/profiletemplate/" + model + ".mrs"));
    CDataItem root = document->RootItem();
    const bool display = IsDisplayModel(root);
    const int frequencyRow = root.Child("frequencies").GetChildCount() - 1;

    std::vector<SWalked> walked;
    for (const SControlRow& row : table) {
        if (!IsListedVisible(visible, row.page, row.control, display) ||
            IsHiddenByPage(row, table, visible, root, display)) {
            continue;
        }
        SCOPED_TRACE(row.page + " " + row.control + " " + row.attribute);
        CDataItem item = ItemOf(root, row.element);
        int messageId = 0;
        int style = 0;
        if (row.element == "channels") {
            // Add Channel: the next record becomes a used channel.
            ASSERT_TRUE(item.CanAddChild());
            CDataItem added;
            item.AddNewChild(added);
            ASSERT_FALSE(added.IsNull());
            walked.push_back({"//dfns:setting", "numberChannels"});
            const int index = root.Child("setting").GetAttributeValue("numberChannels").toInt();
            for (const char* name : {"name", "rx_freq_ndx", "tx_freq_ndx", "in_scanlist"}) {
                walked.push_back({"(//dfns:channel)[" + std::to_string(index) + "]", name});
            }
            continue;
        }
        if (row.page == "ScanList") {
            // The scan list page moves any enabled used channel: the channels up to one short of
            // the radio's (the last is Add Channel's) each change their membership, so that every
            // byte of the radio's scan list field is walked.
            while (root.Child("setting").GetAttributeValue("numberChannels").toInt() <
                   root.Child("limit").GetAttributeValue("maxChannels").toInt() - 1) {
                CDataItem added;
                root.Child("channels").AddNewChild(added);
                ASSERT_FALSE(added.IsNull());
            }
            const int used = root.Child("setting").GetAttributeValue("numberChannels").toInt();
            for (int n = 0; n < used; ++n) {
                CDataItem channel = root.Child("channels").Child(n);
                if (channel.GetAttributeValue("disable_channel").toBool()) {
                    continue;  // in neither list: the page never writes it
                }
                const std::string flipped =
                    channel.GetAttributeValue(row.attribute).toBool() ? "0" : "1";
                EXPECT_EQ(channel.SetAttributeValue(row.attribute, QString::fromStdString(flipped),
                                                    messageId, 0, style),
                          0)
                    << "channel " << n << " refused with " << messageId;
                walked.push_back(
                    {"(//dfns:channel)[" + std::to_string(n + 1) + "]", row.attribute});
            }
            continue;
        }
        // A button takes only what its list on the buttons page offers for this model.
        std::vector<std::string> values = row.values;
        if (row.setting->source == EChoiceSource::ButtonFunctions) {
            values.clear();
            const CDataItem limit = root.Child("limit");
            const SButtonFeatureLists lists = ReadButtonFeatures(
                fixture.installation->Documents().ButtonList(), "NorthAmerica", display);
            const bool programmable = !row.attribute.starts_with("side");
            for (const SButtonFeature& feature :
                 ButtonChoices(lists, programmable, [&limit](const std::string& name) {
                     return limit.GetAttributeValue(name).toLongLong();
                 })) {
                values.push_back(std::to_string(feature.value));
            }
            ASSERT_GT(values.size(), 3u);
        }
        bool changed = false;
        for (const std::string& value : values) {
            const CDataItem entry = item.Child(frequencyRow);
            const std::string before =
                row.element == "frequency" ? Text(entry, row.attribute) : Text(item, row.attribute);
            if (value == before) {
                continue;
            }
            int result = 0;
            for (int context : {0, 6}) {
                if (row.element == "frequency") {
                    QVariant v[4];
                    const char* names[] = {"freq", "bandwidth", "power_level",
                                           "compander_lle_mode"};
                    for (int k = 0; k < 4; ++k) {
                        v[k] = names[k] == row.attribute ? QVariant(QString::fromStdString(value))
                                                         : entry.GetAttributeValue(names[k]);
                    }
                    result = item.SetFreqAttributeValue(frequencyRow, v[0], v[1], v[2], v[3],
                                                        messageId, style, context);
                } else {
                    result = item.SetAttributeValue(row.attribute, QString::fromStdString(value),
                                                    messageId, context, style);
                }
                if (result != 2) {
                    break;  // 2: confirmation wanted, given with context 6
                }
            }
            const std::string after =
                row.element == "frequency" ? Text(entry, row.attribute) : Text(item, row.attribute);
            if (result == 0 && after != before) {
                changed = true;
                break;
            }
        }
        // Every frequency of the band is in the table already, so a row's frequency can only
        // be changed onto another row's, which the rules refuse (385, or 535 for a wide row on
        // a narrow-only frequency); the row keeps what it has and still reaches the radio.
        const bool bandFull =
            row.element == "frequency" && row.attribute == "freq" &&
            (messageId == kMsgFrequencyAlreadyListed || messageId == kMsgWideOnNarrowFrequency);
        EXPECT_TRUE(changed || bandFull)
            << "no value of the control was accepted (last refusal " << messageId << ")";
        walked.push_back({XPathOf(row.element, frequencyRow), row.attribute});
    }
    ASSERT_GT(walked.size(), 30u);

    // Save, and open again as File Open does.
    const std::string path = (fixture.folders.Root() / "walked.mrs").string();
    ASSERT_TRUE(document->Save(path)) << document->LastSaveError();
    const std::vector<std::string> edited = Values(document->Model().ProfileText(), walked);
    CModelEnvironment environment;
    environment.installPath = ProductDataDir();
    environment.regionName = "NorthAmerica";
    environment.upgradeSettings = &fixture.installation->Documents().UpgradeSetting();
    environment.readTextFile = ReadProductTextFile;
    environment.sink = &fixture.ui;
    ASSERT_TRUE(fixture.checks->CheckProfile(path, environment))
        << ::testing::PrintToString(fixture.ui.messages);
    auto reopened = fixture.NewDocument();
    ASSERT_TRUE(reopened->Open(path)) << ::testing::PrintToString(fixture.ui.messages);
    EXPECT_EQ(Differences(walked, edited, Values(reopened->Model().ProfileText(), walked)),
              std::vector<std::string>{})
        << "after reopening";

    // Write it to the radio and read the radio back.
    const SRadioModel* radioModel = FindRadioModel(model);
    ASSERT_NE(radioModel, nullptr);
    if (!radioModel->password.empty()) {
        fixture.ui.passwords.emplace_back(radioModel->password);
    }
    const std::string password = Text(reopened->RootItem().Child("setting"), "password");
    if (!password.empty()) {
        fixture.ui.passwords.push_back(password);
    }
    ASSERT_EQ(fixture.flow->Write(*reopened).outcome, ETransferOutcome::Succeeded)
        << ::testing::PrintToString(fixture.ui.messages);
    ASSERT_EQ(fixture.flow->Read(nullptr).outcome, ETransferOutcome::Succeeded)
        << ::testing::PrintToString(fixture.ui.messages);
    EXPECT_TRUE(fixture.ui.questions.empty()) << ::testing::PrintToString(fixture.ui.questions);
    VirtualCP record = fixture.session.Record();
    std::string radioText;
    ASSERT_TRUE(CDataAdaptor(fixture.ui).VirtualCP2XML(record, radioText));
    EXPECT_EQ(Differences(walked, edited, Values(radioText, walked)), std::vector<std::string>{})
        << "read back from the radio";
}

// The table names controls that the pages have: each one is listed for its page (shown or
// hidden) for some kind of radio.
TEST(PageControlTable, NamesControlsOfTheVisibilityDocument) {
    std::string text;
    ASSERT_EQ(ReadProductTextFile(ProductDataDir() + "/lib/VisibleSetting.stv", text), 0);
    const CXmlDocument visible = CXmlDocument::ParseOrRaise(text, "VisibleSetting.stv");
    for (const SControlRow& row : ReadControlTable()) {
        const std::string page = "//dfns:NorthAmerica/dfns:" + row.page;
        EXPECT_FALSE(
            visible.SelectSingleNode(page + "//dfns:Control[@ID='" + row.control + "']").IsNull())
            << row.page << " " << row.control;
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, CPageControls,
                         ::testing::Values("WTR20822", "WTR41622", "WVR51622", "WVD51922",
                                           "WVD51970"),
                         [](const auto& param) { return param.param; });

// Every radio of the family, read from the simulator and written as profile text, is a profile
// the data model loads and validates; stripping it for storing gives back what was loaded.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codeplug/DataAdaptor.h"
#include "common/NoSleepClock.h"
#include "core/XmlDocument.h"
#include "jobs/RadioProgrammer.h"
#include "model/ValueRanges.h"
#include "sim/RadioImageFactory.h"
#include "sim/RadioModel.h"
#include "sim/SimulatedCableDriver.h"
#include "support/ModelFixture.h"

namespace {

std::string ReadRadioAsProfile(const std::string& model, IMessageSink& sink) {
    auto radio = std::make_shared<CRadioSimulator>(CRadioImageFactory::Build(model));
    CNoSleepClock clock;
    CRadioProgrammer programmer(std::make_shared<CSimulatedCableDriver>(radio), clock);
    CUsbCable::SetCableIndex(0);
    VirtualCP cp;
    EXPECT_TRUE(programmer.ReadJob(cp));
    std::string text;
    EXPECT_TRUE(CDataAdaptor(sink).VirtualCP2XML(cp, text));
    return text;
}

// The elements and attributes of a document in order, one line each, for comparing structure
// whatever the serialisation.
void Describe(const CXmlNode& node, std::string& out, int depth) {
    out += std::string(static_cast<size_t>(depth), ' ') + node.Name();
    for (const auto& [name, value] : node.Attributes())
        out += " " + name + "=" + value;
    out += "\n";
    for (const CXmlNode& child : node.ChildElements())
        Describe(child, out, depth + 1);
}

std::string Structure(const std::string& text) {
    CXmlDocument doc;
    XmlEngineError error;
    EXPECT_TRUE(CXmlDocument::Parse(text, doc, error)) << error.message;
    std::string out;
    if (!doc.IsNull())
        Describe(doc.Root(), out, 0);
    return out;
}

class SimulatorProfiles : public ::testing::TestWithParam<SRadioModel> {};

}  // namespace

TEST_P(SimulatorProfiles, ReadRadioLoadsValidatesAndStripsBack) {
    CRecordingSink sink;
    const std::string text = ReadRadioAsProfile(std::string(GetParam().id), sink);
    ASSERT_FALSE(text.empty());

    const CXmlDocument upgrade = CXmlDocument::ParseOrRaise(
        ReadAll(ProductDataDir() + "/lib/UpDownGradeSetting.stv"), "test");
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink, &upgrade));
    ASSERT_TRUE(model.Initialize());
    ASSERT_TRUE(model.LoadProfile(text, false)) << (sink.messages.empty() ? "" : sink.messages[0]);
    EXPECT_TRUE(sink.messages.empty());

    model.TakeOffDoc();
    EXPECT_EQ(Structure(model.OperaText()), Structure(text));
    // While loaded, the profile carries the fields the migration added for editing.
    EXPECT_NE(Structure(model.ProfileText()), Structure(text));
}

// What a factory radio holds is what its own pages may show and keep: every attribute of the
// read, handed back unchanged to its rule hook, is accepted (frequency rows through the table's
// hook, as the frequency page writes them).
TEST_P(SimulatorProfiles, EveryValueOfTheReadPassesItsRuleHook) {
    CRecordingSink sink;
    const std::string text = ReadRadioAsProfile(std::string(GetParam().id), sink);
    const CXmlDocument upgrade = CXmlDocument::ParseOrRaise(
        ReadAll(ProductDataDir() + "/lib/UpDownGradeSetting.stv"), "test");
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink, &upgrade));
    ASSERT_TRUE(model.LoadProfile(text, false));

    int checked = 0;
    std::function<void(CDataItem)> walk = [&](CDataItem item) {
        const std::string element = reinterpret_cast<const char*>(item.Node()->name);
        if (element == "frequencies") {
            for (int row = 0; row < item.GetChildCount(); ++row) {
                const CDataItem entry = item.Child(row);
                int messageId = 0;
                int style = 0;
                const int result = item.SetFreqAttributeValue(
                    row, entry.GetAttributeValue("freq"), entry.GetAttributeValue("bandwidth"),
                    entry.GetAttributeValue("power_level"),
                    entry.GetAttributeValue("compander_lle_mode"), messageId, style, 0);
                EXPECT_EQ(result, 0) << "frequency row " << row << " refused with " << messageId;
                ++checked;
            }
            return;
        }
        for (xmlAttrPtr a = item.Node()->properties; a != nullptr; a = a->next) {
            const std::string name = reinterpret_cast<const char*>(a->name);
            const QVariant value = item.GetAttributeValue(name);
            int messageId = 0;
            int style = 0;
            EXPECT_EQ(item.SetAttributeValue(name, value, messageId, 0, style), 0)
                << element << " " << name << "=" << value.toString().toStdString()
                << " refused with message " << messageId;
            EXPECT_EQ(item.GetAttributeValue(name), value) << element << " " << name;
            ++checked;
        }
        for (int i = 0; i < item.GetChildCount(); ++i) {
            walk(item.Child(i));
        }
    };
    walk(model.RootItem());
    EXPECT_GT(checked, 100);
}

// The open check takes every value a factory radio holds: what was read can be written back.
TEST_P(SimulatorProfiles, EveryValueOfTheReadFitsItsFieldAndRule) {
    CRecordingSink sink;
    const std::string text = ReadRadioAsProfile(std::string(GetParam().id), sink);
    const CXmlDocument upgrade = CXmlDocument::ParseOrRaise(
        ReadAll(ProductDataDir() + "/lib/UpDownGradeSetting.stv"), "test");
    CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink, &upgrade));
    ASSERT_TRUE(model.LoadProfile(text, false));
    const std::optional<SValueFinding> finding = FirstValueOutOfRange(model.RootItem());
    EXPECT_FALSE(finding.has_value()) << ValueFindingMessage("read", *finding);
}

INSTANTIATE_TEST_SUITE_P(Family, SimulatorProfiles,
                         ::testing::ValuesIn(RadioModels().begin(), RadioModels().end()),
                         [](const auto& param) { return std::string(param.param.id); });

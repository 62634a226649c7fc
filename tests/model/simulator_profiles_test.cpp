// Every radio of the family, read from the simulator and written as profile text, is a profile
// the data model loads and validates; stripping it for storing gives back what was loaded.
#include <gtest/gtest.h>

#include <string>

#include "codeplug/DataAdaptor.h"
#include "core/XmlDocument.h"
#include "jobs/RadioProgrammer.h"
#include "sim/RadioImageFactory.h"
#include "sim/RadioModel.h"
#include "sim/SimulatedCableDriver.h"
#include "support/ModelFixture.h"

namespace {

class CNoSleepClock : public IClock {
  public:
    void SleepMs(uint32_t) override {}
    uint64_t NowMs() override { return 0; }
};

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

INSTANTIATE_TEST_SUITE_P(Family, SimulatorProfiles,
                         ::testing::ValuesIn(RadioModels().begin(), RadioModels().end()),
                         [](const auto& param) { return std::string(param.param.id); });

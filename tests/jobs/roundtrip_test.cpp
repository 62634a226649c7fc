#include <gtest/gtest.h>

#include <string>

#include "codeplug/DataAdaptor.h"
#include "codeplug/MemoryMap.h"
#include "sim/RadioModel.h"
#include "support/JobHarness.h"

namespace {

class CFailingSink : public IMessageSink {
  public:
    void ShowMessage(const std::string& text) override { ADD_FAILURE() << "message: " << text; }
};

class RoundTrip : public ::testing::TestWithParam<SRadioModel> {};

// The profile keeps text values without their surrounding blanks, so a name or power-up text
// the radio pads with spaces comes back padded with zeros. Everything else must be identical;
// this turns trailing blanks into zeros (and fixes up the channel checksums they feed).
std::vector<uint8_t> WithoutTextPadding(std::vector<uint8_t> config, int channels) {
    auto unpad = [&](size_t offset, size_t width) {
        for (size_t i = width; i-- > 0;) {
            uint8_t& byte = config[offset + i];
            if ((byte & 0x7F) != ' ')
                break;
            byte = static_cast<uint8_t>(byte & 0x80);  // a channel flag in bit 7 stays
        }
    };
    unpad(24, 8);
    for (int c = 0; c < channels; ++c) {
        const size_t record = MemoryMap::kChannelRecordsOffset +
                              MemoryMap::kChannelRecordLength * static_cast<size_t>(c);
        unpad(record + 5, 8);
        uint8_t sum = 0x5A;
        for (size_t i = 0; i < 13; ++i)
            sum = static_cast<uint8_t>(sum + config[record + i]);
        config[record + 13] = sum;
    }
    return config;
}

}  // namespace

// A radio read into profile text and written back from that text leaves its memory as it was:
// the profile carries every byte the record owns, and the bytes it does not own are kept.
TEST_P(RoundTrip, ReadToTextAndBackGivesTheSameMemory) {
    const SRadioModel& model = GetParam();
    SJobHarness bench{std::string(model.id)};
    const auto configBefore = bench.Memory(MemoryMap::kConfigAddress, 386);
    const size_t tableLength = 6 * model.frequencies.size();
    const auto tableBefore = bench.Memory(MemoryMap::kFrequencyTableAddress, tableLength);

    RadioInfo info;
    ASSERT_TRUE(bench.programmer.RadioInformationJob(info));
    VirtualCP read;
    ASSERT_TRUE(bench.programmer.ReadJob(read));
    CFailingSink sink;
    std::string text;
    ASSERT_TRUE(CDataAdaptor(sink).VirtualCP2XML(read, text));

    VirtualCP fromText;
    ASSERT_TRUE(CDataAdaptor::XML2VirtualCP(text, fromText, info));
    ASSERT_TRUE(bench.programmer.WriteJob(fromText));

    EXPECT_EQ(bench.Memory(MemoryMap::kConfigAddress, 386),
              WithoutTextPadding(configBefore, model.maxChannels));
    EXPECT_EQ(bench.Memory(MemoryMap::kFrequencyTableAddress, tableLength), tableBefore);
}

INSTANTIATE_TEST_SUITE_P(Family, RoundTrip,
                         ::testing::ValuesIn(RadioModels().begin(), RadioModels().end()),
                         [](const auto& param) { return std::string(param.param.id); });

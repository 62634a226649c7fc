/*
 * Runs the read, radio information and restart jobs of the programmer against a simulated radio
 * and checks three traces they leave: the messages in the sink, the pauses in the clock and the
 * requests that reached the radio. The parameterized tests repeat the two reading jobs for each
 * model in RadioModels() and compare the results with that model's own data. The plain tests
 * prepare one fixed model so that a job is refused, cannot open the cable or finds no frequencies,
 * then check where it stopped. Each test builds its own bench, so recorded messages and requests
 * start empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "codeplug/FrequencyCodec.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/RadioIdentity.h"
#include "jobs/DeviceSession.h"
#include "sim/RadioModel.h"
#include "support/JobHarness.h"
#include "support/RequestTrace.h"

namespace {

// Rebuilds the printed model id: modelNumbers holds digit values, not characters, so 2 must become
// '2' before the text can equal an id such as WTR20822.
std::string ModelText(const VirtualCP& cp) {
    std::string text(cp.modelChars.begin(), cp.modelChars.end());
    for (uint8_t n : cp.modelNumbers)
        text += static_cast<char>('0' + n);
    return text;
}

// The name has a fixed width and is cut at its first zero byte. Without one, find gives npos and
// substr keeps the full width.
std::string Name(const ChannelRecord& channel) {
    std::string name(channel.name.begin(), channel.name.end());
    return name.substr(0, name.find('\0'));
}

class EveryModel : public ::testing::TestWithParam<SRadioModel> {};

}  // namespace

TEST_P(EveryModel, ReadJobFillsTheRecordAndReportsInOrder) {
    const SRadioModel& model = GetParam();
    SJobHarness bench{std::string(model.id)};
    VirtualCP cp;
    ASSERT_TRUE(bench.programmer.ReadJob(cp));

    // The comparison is exact, so a missing, repeated or reordered step fails; 80 is followed
    // directly by 100.
    EXPECT_EQ(bench.sink.Progress(), (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 100}));
    EXPECT_EQ(bench.sink.Outcomes(), (std::vector<JobMessage>{{kJobSuccess, 0}}));
    EXPECT_EQ(ModelText(cp), model.id);
    EXPECT_EQ(std::string(cp.serial.begin(), cp.serial.end()), model.serial);
    // The three firmware bytes are joined as characters, phase first, to match the model's
    // firmware text.
    const std::string firmware{cp.firmwarePhase, cp.firmwareVersion, cp.firmwareRevision};
    EXPECT_EQ(firmware, model.firmware);
    EXPECT_EQ(cp.maxChannels, model.maxChannels);
    EXPECT_EQ(cp.maxCodes, model.maxCodes);
    EXPECT_EQ(cp.max_valid_freqs, model.frequencies.size());
    EXPECT_EQ(cp.serial_clone_compatibility, model.serialClone);
    EXPECT_EQ(cp.synth_base_int_part, kSynthesizerBase);
    EXPECT_EQ(cp.start_freq, kBandStartHz);
    EXPECT_EQ(cp.end_freq, kBandEndHz);
    for (size_t i = 0; i < model.frequencies.size(); ++i) {
        // Decoding uses the synthesizer base just read from the radio, so a wrong base would shift
        // the rows and show up here too.
        EXPECT_EQ(DecodeFrequencyHz(cp.frequencies[i], cp.synth_base_int_part),
                  model.frequencies[i].hz)
            << "row " << i;
    }
    EXPECT_FALSE(Name(cp.channels[0]).empty());

    // The whole read, in the order and with the lengths the radio expects.
    EXPECT_EQ(TraceRequests(bench.Requests()),
              (std::vector<std::string>{
                  "status", "read 10E18+32", "read 10D80+2", "firmware", "read 10A8C+20",
                  "read 10C01+1", "read 10000+410",
                  "read 10800+" + std::to_string(6 * model.frequencies.size()), "read 10A80+8"}));
}

TEST_P(EveryModel, RadioInformationJobReadsTheIdentity) {
    const SRadioModel& model = GetParam();
    SJobHarness bench{std::string(model.id)};
    RadioInfo info;
    ASSERT_TRUE(bench.programmer.RadioInformationJob(info));
    EXPECT_EQ(bench.sink.Progress(), (std::vector<int32_t>{20, 40, 60, 80, 100}));
    // This job yields the three letters and at least the first digit: for WTR20822 that is "WTR"
    // and '2' - '0' = 2.
    EXPECT_EQ(std::string(info.modelChars.begin(), info.modelChars.end()), model.id.substr(0, 3));
    EXPECT_EQ(info.modelNumbers[0], model.id[3] - '0');
    EXPECT_EQ(info.codeplugPhase, 'R');
    EXPECT_EQ(info.codeplugVersion, 3);
    // Firmware that keeps maxCodes in the newer place only (R20) reports the 7-bit older value
    // to the narrower test of this job; the factory images hold 122 there.
    const bool newer =
        RadioInfoUsesNewCodesLayout(model.firmware[0], model.firmware[1], model.firmware[2]);
    // With the older layout a model with 100 codes is expected to report 100, and one with 200
    // only 122.
    EXPECT_EQ(info.maxCodes, newer ? model.maxCodes : std::min<uint32_t>(model.maxCodes, 122));
    EXPECT_EQ(info.max_valid_freqs, model.frequencies.size());
    EXPECT_EQ(info.serial_clone_compatibility, model.serialClone);
    EXPECT_EQ(PasswordText(info.password), model.password);
    EXPECT_EQ(TraceRequests(bench.Requests()),
              (std::vector<std::string>{"status", "read 10E22+10", "firmware",
                                        newer ? "read 10A9E+1" : "read 10A91+1", "read 10009+4",
                                        "read 10A92+8", "read 10C01+1"}));
}

// The model id becomes the test name suffix. GoogleTest needs these to be unique and free of
// punctuation such as spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Family, EveryModel,
                         ::testing::ValuesIn(RadioModels().begin(), RadioModels().end()),
                         [](const auto& param) { return std::string(param.param.id); });

TEST(ReadJob, RefusingRadioIsNotReadAtAll) {
    // Status 8 and 0x28 both mean "factory reset"; 3 means "return to manufacturer".
    for (uint8_t status : {uint8_t{8}, uint8_t{0x28}, uint8_t{3}}) {
        SJobHarness bench{"WTR20822"};
        bench.driver->WithRadio([&](CRadioSimulator& r) { r.Image().status = status; });
        VirtualCP cp;
        EXPECT_FALSE(bench.programmer.ReadJob(cp));
        // The refusal carries the low five bits of the status: 0x28 & 0x1F = 8, so 8 and 0x28 give
        // the same value, while 3 stays 3. Messages() is compared rather than Outcomes(), which
        // proves that no progress was posted either.
        EXPECT_EQ(bench.sink.Messages(), (std::vector<JobMessage>{{kJobRefused, status & 0x1F}}));
        EXPECT_EQ(TraceRequests(bench.Requests()), std::vector<std::string>{"status"});
        EXPECT_FALSE(bench.driver->IsOpen());
    }
}

TEST(ReadJob, CableThatWillNotOpenReportsCableTrouble) {
    SJobHarness bench{"WTR20822"};
    bench.driver->FailNextOpens(3);
    VirtualCP cp;
    EXPECT_FALSE(bench.programmer.ReadJob(cp));
    EXPECT_EQ(bench.sink.Messages(), (std::vector<JobMessage>{{kJobFailure, -1}}));
    // Three failed opens leave two pauses, so none follows the last attempt. The clock only
    // records them, and the test does not wait 1.5 seconds.
    EXPECT_EQ(bench.clock.pauses, (std::vector<uint32_t>{500, 1000}));
}

TEST(ReadJob, RadioWithoutFrequencyEntriesFailsWithZero) {
    SJobHarness bench{"WTR20822"};
    std::vector<uint8_t> limits = bench.Memory(MemoryMap::kLimitsAddress, 20);
    // Only byte 6 of the 20 is changed; the others go back as they were, so the failure can come
    // from nothing else.
    limits[6] = 0;
    bench.Poke(MemoryMap::kLimitsAddress, limits);
    VirtualCP cp;
    EXPECT_FALSE(bench.programmer.ReadJob(cp));
    EXPECT_EQ(bench.sink.Outcomes(), (std::vector<JobMessage>{{kJobFailure, 0}}));
    // A full read goes on to 80 and 100; ending at 70 shows that the job gave up before those
    // steps.
    EXPECT_EQ(bench.sink.Progress().back(), 70);
}

TEST(RestartJob, WaitsForTheRadioToRebootBeforeLettingGo) {
    SJobHarness bench{"WVD51922"};
    ASSERT_TRUE(bench.programmer.RestartJob());
    EXPECT_EQ(bench.clock.pauses, std::vector<uint32_t>{CRadioProgrammer::kRestartSettleMs});
    EXPECT_EQ(bench.sink.Messages(),
              (std::vector<JobMessage>{{kJobProgress, 100}, {kJobSuccess, 0}}));
    EXPECT_EQ(TraceRequests(bench.Requests()), std::vector<std::string>{"restart"});
}

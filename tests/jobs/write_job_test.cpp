/*
 * Checks the write job on a simulated radio, both by the memory it leaves and by the exact
 * commands it sends. The usual path is to read a record from the radio, change it, note the length
 * of the request log, run WriteJob and trace what was added since. Memory has to be poked before
 * the write, and in these tests before the read as well, so that the record and the radio start
 * out in agreement. Faults are switched on after the read, so they hit the write alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codeplug/FrequencyCodec.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/TuningTables.h"
#include "support/JobHarness.h"
#include "support/RequestTrace.h"

namespace {

// Clears the sink so that later outcome and progress checks see the write alone. EXPECT is used
// because a fatal ASSERT does not compile in a function that returns a value.
VirtualCP ReadRadio(SJobHarness& bench) {
    VirtualCP cp;
    EXPECT_TRUE(bench.programmer.ReadJob(cp));
    bench.sink.Clear();
    return cp;
}

// Works on a copy of the log; first is the log's size noted before the job, so it must not exceed
// the present size.
std::vector<std::string> TraceSince(SJobHarness& bench, size_t first) {
    auto frames = bench.Requests();
    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(first));
    return TraceRequests(frames);
}

// A job sink that notes, with each progress value, how many frequency entries the radio had
// received when it was posted.
class CEntryCountingSink : public IJobSink {
  public:
    explicit CEntryCountingSink(CSimulatedCableDriver& driver) : m_driver(driver) {}
    void PostJobMessage(int kind, int32_t value) override {
        if (kind != kJobProgress)
            return;
        // This is the radio's running total, not a count for one job, so the test subtracts the
        // total it noted before the write.
        const uint32_t entries =
            m_driver.WithRadio([](CRadioSimulator& r) { return r.Counters().frequencyEntries; });
        posts.emplace_back(value, entries);
    }
    std::vector<std::pair<int32_t, uint32_t>> posts;

  private:
    CSimulatedCableDriver& m_driver;
};

}  // namespace

TEST(WriteJob, ChangesReachTheRadioAndSurviveAReadBack) {
    SJobHarness bench{"WVD51922"};
    VirtualCP cp = ReadRadio(bench);
    const auto configBefore = bench.Memory(MemoryMap::kConfigAddress, 410);

    std::memcpy(cp.channels[2].name.data(), "DEPOT   ", 8);
    std::memcpy(cp.powerupString.data(), "HELLO   ", 8);
    cp.channels[2].rx_code = 125;
    cp.customTones[1] = 1234;  // TSQcode125
    cp.frequencies[1] = EncodeFrequency(151'940'000, cp.synth_base_int_part);
    // Has to follow the assignment above, which replaces the whole entry including its power
    // level.
    cp.frequencies[1].power_level = 1;
    cp.timeoutTimer = 9;
    ASSERT_TRUE(bench.programmer.WriteJob(cp));
    EXPECT_EQ(bench.sink.Outcomes(), (std::vector<JobMessage>{{kJobSuccess, 0}}));
    EXPECT_EQ(bench.sink.Progress(),
              (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));

    VirtualCP again = ReadRadio(bench);
    EXPECT_EQ(std::string(again.channels[2].name.data(), 8), "DEPOT   ");
    EXPECT_EQ(std::string(again.powerupString.data(), 8), "HELLO   ");
    EXPECT_EQ(again.channels[2].rx_code, 125);
    EXPECT_EQ(again.customTones[1], 1234);
    EXPECT_EQ(DecodeFrequencyHz(again.frequencies[1], again.synth_base_int_part), 151'940'000u);
    EXPECT_EQ(again.frequencies[1].power_level, 1);
    EXPECT_EQ(again.timeoutTimer, 9);
    EXPECT_EQ(again.channels[0].name, cp.channels[0].name);

    // Bytes the record does not own are the radio's own still: settings bytes 33-35 and
    // everything from 326 on (the block is written up to 410 bytes, the tail as zeros).
    const auto configAfter = bench.Memory(MemoryMap::kConfigAddress, 410);
    for (size_t i : {33u, 34u, 35u}) {
        EXPECT_EQ(configAfter[i], configBefore[i]) << "byte " << i;
    }
}

TEST(WriteJob, CommandOrderOfAFixedUpHandheld) {
    // A 5 W rugged handheld on firmware R16 gets the tuning fix-up with table A. Its tuning area
    // already holds table A, so nothing is written there, but both Apply calls are still sent.
    SJobHarness bench{"WVR51622"};
    bench.Poke(MemoryMap::kTuningTableAddress,
               std::vector<uint8_t>(kTuningTableA.begin(), kTuningTableA.end()));
    VirtualCP cp = ReadRadio(bench);
    const size_t before = bench.Requests().size();
    ASSERT_TRUE(bench.programmer.WriteJob(cp));

    // The whole order is compared, so a moved, added or dropped command fails here. Block sizes
    // stay hidden: a block carries at most 32 bytes, so 386 bytes take at least 13 requests (12 x
    // 32 + 2), yet appear as one word. The last command carries 5 after the entries 0 to 4.
    EXPECT_EQ(
        TraceSince(bench, before),
        (std::vector<std::string>{"status", "read 10000+386", "write 10000+386", "apply 3 0",
                                  "read 10A99+1", "write 10A99+1", "apply 4 0", "write 20466+2",
                                  "read 10C9C+196", "apply 0 0", "entry 0", "entry 1", "entry 2",
                                  "entry 3", "entry 4", "read 10C8E+1", "finish 5 1"}));
    EXPECT_EQ(bench.Memory(MemoryMap::kTuningFixupAddress, 2), (std::vector<uint8_t>{0, 0}));
    // Only the top bit is checked; the other bits of this byte are left open.
    EXPECT_EQ(bench.Memory(MemoryMap::kLimitsTuningByteAddress, 1)[0] & 0x80, 0);
}

TEST(WriteJob, TuningTableIsRewrittenOnlyWhereItDiffers) {
    struct Case {
        const char* model;
        const TuningTable* expected;  // null: no fix-up for this model
    };
    for (const Case& c : {Case{"WVR51622", &kTuningTableA}, Case{"WTR41622", &kTuningTableB},
                          Case{"WTR20822", nullptr}, Case{"WVD51922", nullptr}}) {
        SJobHarness bench{c.model};
        const auto tuningBefore = bench.Memory(MemoryMap::kTuningTableAddress, 196);
        VirtualCP cp = ReadRadio(bench);
        const size_t before = bench.Requests().size();
        ASSERT_TRUE(bench.programmer.WriteJob(cp)) << c.model;
        const auto trace = TraceSince(bench, before);
        // Matches only if the 196 bytes go out as one unbroken run; a partial write, or another
        // command in between, would give different words.
        const bool wroteTable =
            std::find(trace.begin(), trace.end(), "write 10C9C+196") != trace.end();
        const auto tuningAfter = bench.Memory(MemoryMap::kTuningTableAddress, 196);
        if (c.expected != nullptr) {
            EXPECT_TRUE(wroteTable) << c.model;
            EXPECT_TRUE(std::equal(tuningAfter.begin(), tuningAfter.end(), c.expected->begin()))
                << c.model;
        } else {
            EXPECT_FALSE(wroteTable) << c.model;
            EXPECT_EQ(tuningAfter, tuningBefore) << c.model;
            EXPECT_EQ(std::count(trace.begin(), trace.end(), "apply 0 0"), 0) << c.model;
        }
    }
}

TEST(WriteJob, ToneModeMarkerFollowsCompanderModeThree) {
    struct Case {
        uint8_t marker;
        bool companderThree;
        uint8_t expected;
    };
    for (const Case& c : {Case{0x2F, true, 0x6F}, Case{0x2F, false, 0x2F}, Case{0x6F, true, 0x6F},
                          Case{0x6F, false, 0x6F}}) {
        SJobHarness bench{"WVD51922"};
        bench.Poke(MemoryMap::kToneModeMarkerAddress, {c.marker});
        VirtualCP cp = ReadRadio(bench);
        // Puts every valid entry in mode 2 first, so that a mode 3 already stored in the radio
        // cannot decide the result. Entry 3 is then the single one that may ask for the marker.
        for (int i = 0; i < cp.max_valid_freqs; ++i) {
            cp.frequencies[static_cast<size_t>(i)].compander_lle_mode = 2;
        }
        if (c.companderThree)
            cp.frequencies[3].compander_lle_mode = 3;
        const size_t before = bench.Requests().size();
        ASSERT_TRUE(bench.programmer.WriteJob(cp));
        EXPECT_EQ(bench.Memory(MemoryMap::kToneModeMarkerAddress, 1)[0], c.expected);
        const auto trace = TraceSince(bench, before);
        // The expected marker is the old one with bit 0x40 added when mode 3 is in use: 0x2F
        // becomes 0x6F. A marker that is already 0x6F stays so even without mode 3, so of the four
        // cases only the first writes.
        const bool rewrote = c.expected != c.marker;
        EXPECT_EQ(std::find(trace.begin(), trace.end(), "write 10C8E+1") != trace.end(), rewrote);
        // This model gets no tuning fix-up, so an "apply 0 0" here belongs to the marker.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "apply 0 0"), rewrote ? 1 : 0);
    }
}

TEST(WriteJob, ProgressOfTheFrequencyTableFollowsItsQuarters) {
    struct Case {
        uint8_t entries;
        std::vector<std::pair<int32_t, uint32_t>> atEntries;  // progress, entries sent by then
    };
    // The counts fit a post made after sending the entry with index n * q / 4. For 8 entries the
    // indexes are 2, 4 and 6, so 3, 5 and 7 entries have gone out; for a single entry all three
    // indexes are 0 and each post sees 1.
    for (const Case& c :
         {Case{8, {{40, 3}, {50, 5}, {60, 7}}}, Case{1, {{40, 1}, {50, 1}, {60, 1}}}}) {
        SJobHarness bench{"WVD51970"};
        VirtualCP cp = ReadRadio(bench);
        cp.max_valid_freqs = c.entries;
        CEntryCountingSink sink(*bench.driver);
        bench.programmer.SetNotify(&sink);
        const uint32_t sentBefore = bench.driver->WithRadio(
            [](CRadioSimulator& r) { return r.Counters().frequencyEntries; });
        ASSERT_TRUE(bench.programmer.WriteJob(cp));
        std::vector<std::pair<int32_t, uint32_t>> quarters;
        for (auto [value, sent] : sink.posts) {
            // Keeps the three values that belong to the frequency table; the other steps of the
            // job post progress too.
            if (value >= 40 && value <= 60)
                quarters.emplace_back(value, sent - sentBefore);
        }
        EXPECT_EQ(quarters, c.atEntries) << int{c.entries} << " entries";
    }
}

TEST(WriteJob, PulledCableFailsWithCableTroubleAfterTheRetries) {
    SJobHarness bench{"WVD51922"};
    VirtualCP cp = ReadRadio(bench);
    // The radio goes silent in the middle of the configuration block.
    bench.driver->WithRadio(
        [](CRadioSimulator& r) { r.Faults().silenceAfterRequests = r.Counters().requests + 20; });
    // One status request and 13 configuration reads of up to 32 bytes make 14 requests, so a limit
    // of 20 falls among the block writes that follow.
    EXPECT_FALSE(bench.programmer.WriteJob(cp));
    EXPECT_EQ(bench.sink.Outcomes(), (std::vector<JobMessage>{{kJobFailure, -1}}));
    EXPECT_FALSE(bench.driver->IsOpen());
}

TEST(WriteJob, RefusedBlockStopsTheWrite) {
    SJobHarness bench{"WTR20822"};
    VirtualCP cp = ReadRadio(bench);
    bench.driver->WithRadio([](CRadioSimulator& r) { r.Faults().refuseAllWrites = true; });
    const size_t before = bench.Requests().size();
    EXPECT_FALSE(bench.programmer.WriteJob(cp));
    EXPECT_EQ(bench.sink.Outcomes(), (std::vector<JobMessage>{{kJobFailure, -1}}));
    // The outcome message is the same as for a pulled cable, so the link's error code is what
    // tells a refusal apart.
    EXPECT_EQ(bench.programmer.Link().LastErrorCode(), kLinkWriteRefused);
    const auto trace = TraceSince(bench, before);
    // A second block at 10020 would stretch this word to "write 10000+64". Sending the refused
    // block again would not show, since a repeated address starts a new, equal word.
    EXPECT_EQ(trace.back(), "write 10000+32");  // nothing after the refused block
}

// A write measured against the radio it goes to: a profile read from a radio writes back to it
// whatever its own range, the rows are encoded on the radio's synthesizer base and checked as
// the radio decodes them, and a radio put on the cable at any moment before the first block
// is left unwritten.
#include <gtest/gtest.h>

#include <algorithm>

#include "codeplug/FrequencyCodec.h"
#include "codeplug/FrequencyEntryCodec.h"
#include "codeplug/MemoryMap.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "jobs/SharedCableState.h"
#include "sim/RadioImageFactory.h"
#include "support/FlowFixture.h"

namespace {

std::vector<uint8_t> RangeBytes(uint32_t startHz, uint32_t endHz) {
    return {static_cast<uint8_t>(startHz >> 24), static_cast<uint8_t>(startHz >> 16),
            static_cast<uint8_t>(startHz >> 8),  static_cast<uint8_t>(startHz),
            static_cast<uint8_t>(endHz >> 24),   static_cast<uint8_t>(endHz >> 16),
            static_cast<uint8_t>(endHz >> 8),    static_cast<uint8_t>(endHz)};
}

// The six bytes of a frequency entry at hz on base, as the radio holds it.
std::vector<uint8_t> EntryBytes(uint32_t hz, uint32_t base) {
    const auto bytes = EncodeFrequencyEntry(EncodeFrequency(hz, base));
    return {bytes.begin(), bytes.end()};
}

// The radio's frequency rows decoded on its own base.
std::vector<uint32_t> RadioRows(SFlowFixture& fixture, int count) {
    return fixture.WithRadio([count](CRadioSimulator& r) {
        const std::vector<uint8_t> base = r.Image().memory.Read(MemoryMap::kSynthBaseAddress, 2);
        const uint32_t synthBase = (uint32_t{base[0]} << 8) | base[1];
        std::vector<uint32_t> rows;
        for (int i = 0; i < count; ++i) {
            const std::vector<uint8_t> entry = r.Image().memory.Read(
                MemoryMap::kFrequencyTableAddress + static_cast<uint32_t>(6 * i), 6);
            rows.push_back(
                DecodeFrequencyHz(DecodeFrequencyEntry(CConstByteView(entry)), synthBase));
        }
        return rows;
    });
}

bool NothingWritten(SFlowFixture& fixture) {
    return fixture.WithRadio([](CRadioSimulator& r) {
        const CRadioSimulator::SCounters& c = r.Counters();
        return c.writeBlocks == 0 && c.frequencyEntries == 0 && c.applies.empty() &&
               c.finishes == 0;
    });
}

void ExpectIdle(SFlowFixture& fixture) {
    EXPECT_FALSE(fixture.session.jobRunning);
    EXPECT_EQ(CSharedCableState::Instance().Get(kWordBusy), 0u);
}

const std::vector<uint32_t> kMursRows{151820000, 151880000, 151940000, 154570000, 154600000};

}  // namespace

// What a radio holds is what it takes back: its own range decides, not the region's band.
TEST(FlowWriteRadio, ProfileReadFromARadioWritesBackUnchanged) {
    struct SCase {
        const char* name;
        std::vector<std::pair<uint32_t, std::vector<uint8_t>>> pokes;
    };
    const std::vector<SCase> cases{
        {"factory radio", {}},
        {"own range 150-156 MHz, an entry at 151.625 MHz",
         {{MemoryMap::kFrequencyRangeAddress, RangeBytes(150000000, 156000000)},
          {MemoryMap::kFrequencyTableAddress + 6 * 3, EntryBytes(151625000, 140)}}},
        {"own range 140-160 MHz, an entry at 159.5 MHz",
         {{MemoryMap::kFrequencyRangeAddress, RangeBytes(140000000, 160000000)},
          {MemoryMap::kFrequencyTableAddress + 6 * 4, EntryBytes(159500000, 140)}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SFlowFixture fixture("WVD51922");
        for (const auto& [address, bytes] : c.pokes) {
            fixture.Poke(address, bytes);
        }
        const std::vector<uint32_t> before = RadioRows(fixture, 5);
        STransferResult read = fixture.flow->Read(nullptr);
        ASSERT_EQ(read.outcome, ETransferOutcome::Succeeded);
        ASSERT_TRUE(read.document);

        const STransferResult written = fixture.flow->Write(*read.document);
        EXPECT_EQ(written.outcome, ETransferOutcome::Succeeded)
            << ::testing::PrintToString(fixture.ui.messages);
        EXPECT_TRUE(fixture.ui.messages.empty()) << ::testing::PrintToString(fixture.ui.messages);
        EXPECT_EQ(fixture.ui.transfers.back(), "ended 1|Write Successfully!");
        EXPECT_EQ(RadioRows(fixture, 5), before);
        ExpectIdle(fixture);
    }
}

// Where the radio's memory holds no plausible range, the region's band stands in for it.
TEST(FlowWriteRadio, RadioWithoutARangeIsHeldToTheBand) {
    struct SCase {
        const char* name;
        std::vector<uint8_t> range;
        std::vector<std::pair<std::string, std::string>> edits;
        std::string message;  // empty: written
    };
    const std::vector<std::pair<std::string, std::string>> outOfBand{
        {"start_freq=\"151820000\"", "start_freq=\"100000000\""},
        {"freq=\"151820000\"", "freq=\"120000000\""}};
    const std::vector<SCase> cases{
        {"erased range, rows in the band", std::vector<uint8_t>(8, 0xFF), {}, ""},
        {"erased range, a row below the band", std::vector<uint8_t>(8, 0xFF), outOfBand,
         FormatMessage(kMsgFrequencyOutsideBand, {"120.000", "1", "151.820", "154.600"})},
        {"start above end, a row below the band", RangeBytes(156000000, 150000000), outOfBand,
         FormatMessage(kMsgFrequencyOutsideBand, {"120.000", "1", "151.820", "154.600"})},
        // 120 MHz is inside, but on base 140 the radio cannot be set to it: the row as the radio
        // would decode it is refused.
        {"a range of its own that holds the row", RangeBytes(100000000, 160000000), outOfBand,
         FormatMessage(kMsgFrequencyOutsideRadio, {"388.800", "1", "100.000", "160.000"})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SFlowFixture fixture("WVD51922");
        fixture.Poke(MemoryMap::kFrequencyRangeAddress, c.range);
        std::string text = SFlowFixture::TemplateText("WVD51922");
        for (const auto& [from, to] : c.edits) {
            text = Replaced(text, from, to);
        }
        auto document = fixture.DocumentFromText(text);
        ASSERT_TRUE(document);

        const STransferResult result = fixture.flow->Write(*document);
        if (c.message.empty()) {
            EXPECT_EQ(result.outcome, ETransferOutcome::Succeeded)
                << ::testing::PrintToString(fixture.ui.messages);
        } else {
            EXPECT_EQ(result.outcome, ETransferOutcome::CheckFailed);
            EXPECT_EQ(fixture.ui.messages, std::vector<std::string>{c.message});
            EXPECT_TRUE(NothingWritten(fixture));
        }
        ExpectIdle(fixture);
    }
}

// The rows are encoded on the base of the radio they go to, whatever base the profile names,
// and refused when the radio could not decode them inside its range.
TEST(FlowWriteRadio, RowsAreEncodedOnTheRadiosBase) {
    {
        SCOPED_TRACE("profile base 100, radio base 140");
        SFlowFixture fixture("WVD51922");
        auto document = fixture.DocumentFromText(Replaced(SFlowFixture::TemplateText("WVD51922"),
                                                          "synth_base_int_part=\"140\"",
                                                          "synth_base_int_part=\"100\""));
        ASSERT_TRUE(document);
        EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::Succeeded)
            << ::testing::PrintToString(fixture.ui.messages);
        EXPECT_EQ(RadioRows(fixture, 5), kMursRows);
    }
    {
        // On base 300 the offset of 151.82 MHz does not fit its eight bits: the radio would
        // decode 420.62 MHz.
        SCOPED_TRACE("radio base 300");
        SFlowFixture fixture("WVD51922");
        fixture.Poke(MemoryMap::kSynthBaseAddress, {0x01, 0x2C});
        auto document = fixture.DocumentFromText(SFlowFixture::TemplateText("WVD51922"));
        ASSERT_TRUE(document);
        EXPECT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::CheckFailed);
        ASSERT_EQ(fixture.ui.messages.size(), 1u);
        EXPECT_EQ(fixture.ui.messages[0],
                  FormatMessage(kMsgFrequencyOutsideRadio, {"420.620", "1", "151.820", "154.600"}));
        EXPECT_TRUE(NothingWritten(fixture));
        ExpectIdle(fixture);
    }
}

// Another radio put on the cable before any request of the write from the first read of the
// radio's identity up to the first block: nothing is written into either radio. Before the
// identity is first read, the new radio is the one every check is made on, and it is written.
TEST(FlowWriteRadio, RadioSwappedAtAnyMomentBeforeTheFirstBlockIsNotWritten) {
    // Where the first block goes, counted in requests from the start of the write.
    size_t firstBlock = 0;
    {
        SFlowFixture fixture("WTR41622");
        auto document = fixture.DocumentFromText(SFlowFixture::TemplateText("WTR41622"));
        ASSERT_EQ(fixture.flow->Write(*document).outcome, ETransferOutcome::Succeeded);
        const auto requests = fixture.WithRadio([](CRadioSimulator& r) { return r.Requests(); });
        const auto first = std::find_if(requests.begin(), requests.end(), [](const auto& r) {
            return r.raw.size() > 1 && r.raw[0] == 0xFF && r.raw[1] == 0x17;
        });
        ASSERT_NE(first, requests.end());
        firstBlock = static_cast<size_t>(first - requests.begin()) + 1;
    }

    CRadioImage otherSerial = CRadioImageFactory::Build("WTR41622");
    otherSerial.memory.Write(MemoryMap::kFactoryAddress, std::vector<uint8_t>{'9', '9', '9'});
    // The same identity, range and base, another password (a clone no radio is): the kept
    // block's first read, which holds the password, tells them apart.
    CRadioImage otherPassword = CRadioImageFactory::Build("WTR41622");
    otherPassword.memory.Write(MemoryMap::kPasswordAddress,
                               std::vector<uint8_t>{'0', '0', '0', '0'});
    struct SCase {
        const char* name;
        const CRadioImage* swapped;
        size_t firstUnwritten;  // the first request before which a swap must stop the write
        size_t lastUnwritten;   // the last such request; 0: up to the first block
        bool changedMessage;    // the write ends with the radio-changed message
        const char* password;   // what the person answers when asked for one
    };
    // Requests 1 and 2 are the status and the factory block of the radio information; the
    // password is its fifth request; the write job's read-back starts at the twelfth.
    const std::vector<SCase> cases{
        {"same model, other serial", &otherSerial, 3, 0, true, ""},
        {"same radio data, other password", &otherPassword, 6, 12, false, "0000"},
        {"another model", nullptr, 3, 0, false, "1234"},
    };
    const CRadioImage anotherModel = CRadioImageFactory::Build("WVR51622");
    for (const SCase& c : cases) {
        const CRadioImage& swapped = c.swapped != nullptr ? *c.swapped : anotherModel;
        for (size_t at = 1; at < firstBlock; ++at) {
            SCOPED_TRACE(std::string(c.name) + ", swapped before request " + std::to_string(at));
            SFlowFixture fixture("WTR41622");
            auto document = fixture.DocumentFromText(SFlowFixture::TemplateText("WTR41622"));
            ASSERT_TRUE(document);
            CRadioSimulator* radio = fixture.radio.get();
            size_t seen = 0;
            radio->SetRequestLog([&, radio](std::string_view) {
                if (++seen == at) {
                    radio->Image() = swapped;
                }
            });
            fixture.ui.passwords = {std::string(c.password)};

            const STransferResult result = fixture.flow->Write(*document);
            radio->SetRequestLog({});
            if (c.lastUnwritten != 0 && at > c.lastUnwritten) {
                continue;
            }
            if (at < c.firstUnwritten) {
                if (c.swapped != nullptr) {
                    EXPECT_EQ(result.outcome, ETransferOutcome::Succeeded)
                        << ::testing::PrintToString(fixture.ui.messages);
                }
                continue;
            }
            EXPECT_NE(result.outcome, ETransferOutcome::Succeeded);
            EXPECT_TRUE(NothingWritten(fixture)) << ::testing::PrintToString(fixture.ui.messages);
            EXPECT_FALSE(std::any_of(
                fixture.ui.transfers.begin(), fixture.ui.transfers.end(),
                [](const std::string& t) { return t.find("Successfully") != std::string::npos; }));
            if (c.changedMessage) {
                ASSERT_FALSE(fixture.ui.messages.empty());
                EXPECT_NE(fixture.ui.messages.back().find("now it is WTR41622, serial 999"),
                          std::string::npos)
                    << fixture.ui.messages.back();
            }
            EXPECT_FALSE(std::any_of(
                fixture.ui.messages.begin(), fixture.ui.messages.end(),
                [](const std::string& m) { return m == LoadString(kMsgRadioPartlyWritten); }));
            ExpectIdle(fixture);
        }
    }
}

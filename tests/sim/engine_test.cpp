// The protocol engine against hand-written request bytes.
#include <gtest/gtest.h>

#include <string>

#include "sim/RadioMemoryMap.h"
#include "sim/RadioSimulator.h"
#include "support/SimTestHelpers.h"

namespace {

// Feeds literal request frames to a simulated radio and compares the bytes, memory and counters
// that result. Talk yields the echo followed by the answer, while Answer leaves the echo out, so
// expected values there begin with the acknowledge 0x50. Faults and pacing are set on the radio
// before the request they should affect, and times are passed in as microseconds, so no test waits
// on a real clock. In a short frame the low nibble of the first byte counts the bytes after the
// command, checksum included; a frame starting with 0xFF carries that count in two bytes instead.
const Bytes kReadStatus{0xF2, 0x23, 0x09, 0xE1};
const Bytes kReadFirmware{0xF2, 0x23, 0x03, 0xE7};
const Bytes kStartProgramming{0xF2, 0x22, 0x16, 0xD5};
const Bytes kRestart{0xFF, 0x10, 0x00, 0x01, 0xEF};

// Sums in an unsigned so that carries are kept until the final mask. A valid frame ends in 0xFF:
// F2 + 23 + 09 + E1 = 0x1FF, whose low byte is 0xFF. The leading acknowledge is not part of a
// frame, so callers must cut it off first.
bool SumIsFF(const Bytes& frame) {
    unsigned sum = 0;
    for (uint8_t b : frame) {
        sum += b;
    }
    return (sum & 0xFF) == 0xFF;
}

TEST(Engine, EchoesEveryByteAndAnswersTheShortCommands) {
    struct Case {
        const char* model;
        Bytes request;
        Bytes answer;
    };
    const Case cases[] = {
        {"WVD51922", kReadStatus, {0x50, 0xF4, 0xA3, 0x09, 0x00, 0x00, 0x5F}},
        {"WVD51922", kReadFirmware, {0x50, 0xF5, 0xA3, 0x03, 'D', '7', '0', 0xB9}},
        {"WTR41622", kReadFirmware, {0x50, 0xF5, 0xA3, 0x03, 'R', '1', '6', 0xAB}},
        {"WVD51922", kStartProgramming, {0x50, 0xF3, 0xA2, 0x16, 0x00, 0x54}},
        {"WVD51922", kRestart, {0x50}},
        // Finish frequency table with 5 entries, programming mode flag 1.
        {"WVD51922", {0xF4, 0x9A, 0x05, 0x05, 0x01, 0x66}, {0x50, 0xF3, 0x9A, 0x05, 0x05, 0x68}},
        // Apply P = 3, Q = 0.
        {"WVD51922",
         {0xFF, 0x38, 0x00, 0x05, 0x1F, 0x03, 0x00, 0x00, 0xA1},
         {0x50, 0xF3, 0xB8, 0x1F, 0x03, 0x32}},
    };
    for (const Case& c : cases) {
        // A fresh radio for each case keeps programming mode, set by the start request, from
        // leaking into the next one.
        CRadioSimulator radio = MakeRadio(c.model);
        Bytes expected = c.request;
        expected.insert(expected.end(), c.answer.begin(), c.answer.end());
        EXPECT_EQ(Talk(radio, c.request), expected) << c.model << " " << int(c.request[1]);
    }
}

TEST(Engine, ReadStatusCarriesTheConfiguredStatusInDataByte2) {
    CRadioSimulator radio = MakeRadio();
    // The engine reads the status when it answers, so a change to the image shows in the next
    // reply. The checksum drops by the same amount: 0x5F - 0x28 = 0x37.
    radio.Image().status = 0x28;
    EXPECT_EQ(Answer(radio, kReadStatus), (Bytes{0x50, 0xF4, 0xA3, 0x09, 0x00, 0x28, 0x37}));
}

TEST(Engine, ReadBlockAnswersWithAddressAndData) {
    CRadioSimulator radio = MakeRadio("WVD51922");
    const Bytes answer = Answer(radio, ReadRequest(0x10E18, 10));
    // Acknowledge, four header bytes, three address bytes, ten data bytes and the checksum make
    // 19. The length field holds 0x0E = 14, which is address, data and checksum.
    ASSERT_EQ(answer.size(), 1u + 4 + 3 + 10 + 1);
    EXPECT_EQ(Bytes(answer.begin(), answer.begin() + 8),
              (Bytes{0x50, 0xFF, 0x80, 0x00, 0x0E, 0x01, 0x0E, 0x18}));
    EXPECT_EQ(std::string(answer.begin() + 8, answer.begin() + 18), "484VWC3703");
    // The sum starts after the acknowledge; including 0x50 would spoil it.
    EXPECT_TRUE(SumIsFF(Bytes(answer.begin() + 1, answer.end())));
}

TEST(Engine, WriteBlockStoresDataAndReadsBack) {
    CRadioSimulator radio = MakeRadio();
    // The reply repeats the address but not the data, so its length is 4 (address plus checksum)
    // whatever the size of the block.
    EXPECT_EQ(Answer(radio, WriteRequest(0x010040, {0xAA, 0xBB})),
              (Bytes{0x50, 0xFF, 0x84, 0x00, 0x04, 0x01, 0x00, 0x40, 0x37}));
    // Reads one byte more than was written. Data starts at index 8, so index 10 is the neighbour
    // at 0x010042, which must match what the memory holds.
    const Bytes back = Answer(radio, ReadRequest(0x010040, 3));
    ASSERT_EQ(back.size(), 12u);
    EXPECT_EQ(back[8], 0xAA);
    EXPECT_EQ(back[9], 0xBB);
    EXPECT_EQ(back[10], radio.Image().memory.Get(0x010042));
    EXPECT_EQ(radio.Image().memory.Get(0x010041), 0xBB);
}

TEST(Engine, RefusesWritesOnDemandAndKeepsMemory) {
    CRadioSimulator radio = MakeRadio();
    const uint8_t before = radio.Image().memory.Get(0x010040);
    radio.Faults().refuseAllWrites = true;
    // A refusal differs from a success in the reply code, 0x85 instead of 0x84, and so in the
    // checksum, 0x36 instead of 0x37. It is still a complete, acknowledged frame.
    EXPECT_EQ(Answer(radio, WriteRequest(0x010040, {0xAA})),
              (Bytes{0x50, 0xFF, 0x85, 0x00, 0x04, 0x01, 0x00, 0x40, 0x36}));
    EXPECT_EQ(radio.Image().memory.Get(0x010040), before);

    // Only the second write block of a run is refused.
    CRadioSimulator nth = MakeRadio();
    nth.Faults().refuseWriteNumber = 2;
    const uint8_t codes[] = {0x84, 0x85, 0x84};
    for (int i = 0; i < 3; ++i) {
        // Blocks of 32 bytes go to 0x010100, 0x010120 and 0x010140, back to back, so the memory
        // checks below can tell which of the three was stored.
        const Bytes answer = Answer(nth, WriteRequest(0x010100 + 32u * i, Bytes(32, 0x11)));
        ASSERT_GE(answer.size(), 3u);
        EXPECT_EQ(answer[2], codes[i]) << "write block " << i + 1;
    }
    EXPECT_EQ(nth.Image().memory.Get(0x010100), 0x11);
    EXPECT_NE(nth.Image().memory.Get(0x010120), 0x11);
    EXPECT_EQ(nth.Image().memory.Get(0x010140), 0x11);
    EXPECT_EQ(nth.Counters().refusedWrites, 1u);
}

TEST(Engine, ProgrammingModeFollowsStartAndRestart) {
    CRadioSimulator radio = MakeRadio();
    radio.Faults().writesNeedProgramming = true;
    EXPECT_FALSE(radio.InProgrammingMode());
    // With this fault set, a write outside programming mode gets 0x85. Index 2 is the reply code,
    // after the acknowledge and the 0xFF header.
    EXPECT_EQ(Answer(radio, WriteRequest(0x010040, {1}))[2], 0x85);
    Answer(radio, kStartProgramming);
    EXPECT_TRUE(radio.InProgrammingMode());
    EXPECT_EQ(Answer(radio, WriteRequest(0x010040, {1}))[2], 0x84);
    // Restart: the acknowledge alone, and programming mode ends.
    EXPECT_EQ(Answer(radio, kRestart), Bytes{0x50});
    EXPECT_FALSE(radio.InProgrammingMode());
    EXPECT_EQ(Answer(radio, WriteRequest(0x010040, {2}))[2], 0x85);
    // The last write carried 2 and was refused, so the 1 stored during programming mode must
    // remain.
    EXPECT_EQ(radio.Image().memory.Get(0x010040), 1);
}

TEST(Engine, WriteFrequencyEntryStoresSixBytesAtItsIndex) {
    CRadioSimulator radio = MakeRadio();
    // Entry 0, all zero: the request as the radio's documentation spells it.
    EXPECT_EQ(Answer(radio, {0xFF, 0x9A, 0x00, 0x09, 0x04, 0, 0, 0, 0, 0, 0, 0, 0x59}),
              (Bytes{0x50, 0xF3, 0x9A, 0x04, 0x00, 0x6E}));
    EXPECT_EQ(radio.Image().memory.Read(0x10800, 6), Bytes(6, 0));

    const Bytes entry{0x38, 0x4A, 0x20, 0x09, 0x75, 0xE0};
    // The length 9 covers the 0x04, the index, six entry bytes and the checksum, which
    // WithChecksum appends. Index 2 lands at 0x10800 + 2 * 6 = 0x1080C, and the reply repeats the
    // index.
    Bytes request{0xFF, 0x9A, 0x00, 0x09, 0x04, 0x02};
    request.insert(request.end(), entry.begin(), entry.end());
    EXPECT_EQ(Answer(radio, WithChecksum(request)), (Bytes{0x50, 0xF3, 0x9A, 0x04, 0x02, 0x6C}));
    EXPECT_EQ(radio.Image().memory.Read(0x10800 + 12, 6), entry);
    EXPECT_EQ(radio.Counters().frequencyEntries, 2u);
}

// The frames carry valid checksums, so what is refused is their content. Such a request gets the
// single byte 0x15 in place of the acknowledge, unlike a bad checksum, which gets no reply, and a
// refused write, which gets a full frame.
TEST(Engine, MalformedRequestsAreNotUnderstoodAndChangeNothing) {
    CRadioSimulator radio = MakeRadio();
    // A copy taken before the requests, so that the comparison at the end covers the whole memory
    // and not just the addresses named in them.
    const CRadioMemory before = radio.Image().memory;
    Bytes entry99{0xFF, 0x9A, 0x00, 0x09, 0x04, 99, 1, 2, 3, 4, 5, 6};
    const Bytes requests[] = {
        WithChecksum({0xF2, 0x55, 0x00}),  // unknown command
        ReadRequest(0x10000, 0),           // empty block
        ReadRequest(0x10000, 33),          // more than a block
        WithChecksum(entry99),             // past the 99-entry table: would hit the limits
        WithChecksum({0xFF, 0x10, 0x00, 0x02, 0x00}),  // restart with a body
    };
    for (const Bytes& request : requests) {
        EXPECT_EQ(Answer(radio, request), Bytes{0x15}) << int(request[1]);
    }
    EXPECT_TRUE(radio.Image().memory == before);
    EXPECT_EQ(radio.Counters().notUnderstood, 5u);
}

TEST(Engine, BadChecksumIsEchoedButNotAnswered) {
    CRadioSimulator radio = MakeRadio();
    std::vector<std::string> log;
    // The callback holds log by reference, so log must exist whenever a request is handled. The
    // viewed text is copied into a string because a view does not own its characters.
    radio.SetRequestLog([&](std::string_view line) { log.emplace_back(line); });
    // One less than the right checksum: the bytes sum to 0x1FE, whose low byte is 0xFE. The
    // following good request is answered, so the bad frame leaves nothing behind in the parser.
    const Bytes bad{0xF2, 0x23, 0x09, 0xE0};
    EXPECT_EQ(Talk(radio, bad), bad);
    EXPECT_EQ(Answer(radio, kReadStatus).size(), 7u);
    EXPECT_EQ(radio.Counters().badChecksums, 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"F2 23 09 E0 (bad checksum)", "F2 23 09 E1"}));
}

TEST(Engine, NoiseAndAbandonedFramesDoNotHideTheNextRequest) {
    CRadioSimulator radio = MakeRadio();
    // Bytes that cannot start a frame are skipped.
    Bytes noisy{0x00, 0x13, 0xF0};
    noisy.insert(noisy.end(), kReadStatus.begin(), kReadStatus.end());
    EXPECT_EQ(Answer(radio, noisy).size(), 7u);
    // Half a read request, then a pause longer than the frame gap: the retry starts clean.
    Talk(radio, {0xFF, 0x11, 0x00, 0x05, 0x20}, 1'000'000);
    EXPECT_EQ(Answer(radio, kReadStatus, 1'000'000 + 60'000).size(), 7u);
}

TEST(Engine, StrayBytesAndSpoiledChecksumAreInjected) {
    CRadioSimulator radio = MakeRadio();
    radio.Faults().strayBytes = {0x00, 0x13};
    radio.Faults().corruptChecksums = 1;
    // Stray bytes sit between the acknowledge and the frame and are not counted in the checksum.
    // The corruption is used up by one answer, 0x5E instead of 0x5F, while the stray bytes stay
    // for the next.
    EXPECT_EQ(Answer(radio, kReadStatus),
              (Bytes{0x50, 0x00, 0x13, 0xF4, 0xA3, 0x09, 0x00, 0x00, 0x5E}));
    EXPECT_EQ(Answer(radio, kReadStatus),
              (Bytes{0x50, 0x00, 0x13, 0xF4, 0xA3, 0x09, 0x00, 0x00, 0x5F}));
    // The restart's lone acknowledge has no frame to put stray bytes in front of.
    EXPECT_EQ(Answer(radio, kRestart), Bytes{0x50});
}

TEST(Engine, FallsSilentAfterNRequests) {
    CRadioSimulator radio = MakeRadio();
    radio.Faults().silenceAfterRequests = 2;
    EXPECT_EQ(Answer(radio, kReadStatus).size(), 7u);
    EXPECT_EQ(Answer(radio, kReadFirmware).size(), 8u);
    // The limit is reached once the second request has been answered in full; the third is the
    // first to be ignored.
    EXPECT_TRUE(radio.Silent());
    EXPECT_TRUE(Talk(radio, kReadStatus).empty());  // not even the echo
}

TEST(Engine, SlowRadioDelaysTheAnswerButNotTheEcho) {
    CRadioSimulator radio = MakeRadio();
    radio.Faults().extraTurnaroundUs = 500'000;
    // Received at 1000 µs, so the answer is due at 1000 + 500,000 = 501,000. Without pacing the
    // four echo bytes are ready at once, and the seven answer bytes then become ready together.
    radio.Receive(kReadStatus, 1000);
    EXPECT_EQ(radio.ReadyCount(1000), 4u);
    EXPECT_EQ(radio.ReadyCount(500'999), 4u);
    EXPECT_EQ(radio.ReadyCount(501'000), 11u);
}

TEST(Engine, PacingDeliversBytesAtWireSpeedAfterTheTurnaround) {
    CRadioSimulator radio = MakeRadio();
    radio.Pacing().enabled = true;
    radio.Pacing().turnaroundUs = 2000;
    const uint64_t byteUs = 610;  // 10 bits at 16406 baud, rounded up
    // 10 / 16406 s is about 609.5 µs. This is an ASSERT because the times below are multiples of
    // it and would mean nothing if it differed.
    ASSERT_EQ(radio.Pacing().ByteUs(), byteUs);
    radio.Receive(kReadStatus, 1000);
    // The echo of byte i arrives when it has been sent.
    EXPECT_EQ(radio.NextReadyUs(), 1000 + byteUs);
    EXPECT_EQ(radio.ReadyCount(1000 + byteUs - 1), 0u);
    EXPECT_EQ(radio.ReadyCount(1000 + 4 * byteUs), 4u);
    const uint64_t requestDone = 1000 + 4 * byteUs;
    // The acknowledge follows the turnaround; the 6-byte frame follows at wire speed.
    EXPECT_EQ(radio.ReadyCount(requestDone + 2000 + byteUs - 1), 4u);
    EXPECT_EQ(radio.ReadyCount(requestDone + 2000 + byteUs), 5u);
    EXPECT_EQ(radio.ReadyCount(requestDone + 2000 + 7 * byteUs - 1), 10u);
    EXPECT_EQ(radio.ReadyCount(requestDone + 2000 + 7 * byteUs), 11u);
}

TEST(Engine, DropArrivedKeepsBytesStillOnTheWire) {
    CRadioSimulator radio = MakeRadio();
    radio.Pacing().enabled = true;
    radio.Receive(kReadStatus, 0);
    radio.DropArrived(4 * 610);  // the echo has arrived, the answer has not
    EXPECT_EQ(radio.PendingCount(), 7u);
    Bytes out(16);
    // Take fills the 16-byte buffer and returns how many bytes it delivered. The buffer needs its
    // size before the call and is then cut to the seven that arrived.
    out.resize(radio.Take(out, 1'000'000));
    EXPECT_EQ(out, (Bytes{0x50, 0xF4, 0xA3, 0x09, 0x00, 0x00, 0x5F}));
}

}  // namespace

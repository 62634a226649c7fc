// CRadioLink over a scripted cable: send and echo, retries with purges, block and memory
// transfers, the radio's commands and the usable-link rule.
#include <gtest/gtest.h>

#include "link/RadioLink.h"
#include "link/RadioResponses.h"
#include "support/RecordingClock.h"
#include "support/ScriptedLink.h"

namespace {

// Each test starts with its own script, recording clock and opened link. Answers and statuses are
// queued before a call, and the recorded writes and events are checked after it.
class RadioLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        link = OpenScriptedLink(script, clock);
        ASSERT_NE(link, nullptr);
    }
    std::shared_ptr<CableScript> script = std::make_shared<CableScript>();
    CRecordingClock clock;
    std::unique_ptr<CRadioLink> link;
    uint8_t code = 0;
    uint32_t address = 0;
    std::array<uint8_t, 1000> data{};
};

// Uses the real request builder, so comparing with its result checks how a transfer is split and
// addressed, not the frame layout itself.
Bytes ReadBlockRequest(uint32_t count, uint32_t at) {
    std::array<uint8_t, frame::kMaxFrameSize> out{};
    return Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(
                                                request::BuildReadBlock(count, at, out)));
}

Bytes WriteBlockRequest(uint32_t at, const Bytes& bytes) {
    std::array<uint8_t, frame::kMaxFrameSize> out{};
    return Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(
                                                request::BuildWriteBlock(at, bytes, out)));
}

TEST_F(RadioLinkTest, StartsWithItsDefaults) {
    EXPECT_EQ(link->Attempts(), 2u);
    EXPECT_EQ(link->ResponseWaitAttempts(), 20u);
    EXPECT_TRUE(link->Echo());
    EXPECT_TRUE(link->IsUsable());
}

// With echo on, a complete write puts its echo in front of the scripted answer, so Send must
// consume exactly the four echoed bytes. One more or fewer and ReceiveResponse would not start on
// the 0x50 acknowledge.
TEST_F(RadioLinkTest, SendReadsBackTheEcho) {
    script->Reply(ShortAnswer(0x22, {0x01}));
    EXPECT_EQ(link->Send(request::kStartProgramming), 4);
    // The echo was taken; the answer is what remains.
    EXPECT_EQ(link->ReceiveResponse(address, code, data), 1);
    EXPECT_EQ(code, 0x22);
}

TEST_F(RadioLinkTest, ShortWriteIsRetriedAndClearsTheReason) {
    script->pending = {{0x51}};
    EXPECT_EQ(link->ReceiveResponse(address, code, data), -1);
    ASSERT_EQ(link->LastErrorCode(), kLinkNoAcknowledge);

    // The first write takes 2 of 4 bytes and gets no echo; the second has no limit left and
    // completes, so Send returns 4 after two writes.
    script->writeLimits = {2};
    EXPECT_EQ(link->Send(request::kReadStatus), 4);
    EXPECT_EQ(script->writes.size(), 2u);
    EXPECT_EQ(link->LastErrorCode(), 0);
    EXPECT_EQ(link->LastErrorFlag(), 0);

    script->writeLimits = {0, 3};
    EXPECT_EQ(link->Send(request::kReadStatus), -1);
}

TEST_F(RadioLinkTest, MissingEchoFailsTheSend) {
    // The cable takes both writes whole but gives nothing back, so the send fails on the echo
    // alone. With echo checking off, the same silent cable is enough and the frame length 4 comes
    // back.
    script->echo = false;
    EXPECT_EQ(link->Send(request::kReadStatus), -1);
    EXPECT_EQ(script->writes.size(), 2u);
    link->SetEcho(false);
    EXPECT_EQ(link->Send(request::kReadStatus), 4);
}

TEST_F(RadioLinkTest, WrongChecksumIsAnsweredByPurgeAndResend) {
    Bytes bad = ShortAnswer(0x23, {0x09, 0x00, 0x00});
    // The valid answer is 50 F4 23 09 00 00 DF: the bytes from F4 on add up to 0x120, and the
    // complement of the low byte 0x20 is 0xDF. The flip makes it 0xDE and spoils nothing else.
    bad.back() ^= 0x01;
    script->Reply(bad);
    script->Reply(ShortAnswer(0x23, {0x09, 0x00, 0x00}));
    EXPECT_EQ(link->ReadStatus(code, data), 3);
    // The purge comes before each write, so leftovers of the rejected answer cannot be taken for
    // the echo or the answer of the resend.
    EXPECT_EQ(script->events, (std::vector<std::string>{"purge 3", "write", "purge 3", "write"}));
    EXPECT_EQ(script->writes[0], Bytes(request::kReadStatus.begin(), request::kReadStatus.end()));
    EXPECT_EQ(script->writes[1], script->writes[0]);
    EXPECT_EQ(link->LastErrorCode(), kLinkBadFrame);  // the reason of the failed attempt
}

TEST_F(RadioLinkTest, NoAcknowledgeFailsAfterBothAttempts) {
    script->Reply({0x00, 0xF1, 0x81, 0x8D});
    script->Reply({0xFF});
    EXPECT_EQ(link->StartProgramming(code, data), -1);
    EXPECT_EQ(link->LastErrorCode(), kLinkNoAcknowledge);
    EXPECT_EQ(link->LastErrorFlag(), 1);
    EXPECT_EQ(script->writes.size(), 2u);
}

TEST_F(RadioLinkTest, CommandsSendTheirExactRequests) {
    const std::array<uint8_t, 6> entry{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    struct Case {
        const char* name;
        std::function<int()> run;
        Bytes request;
    };
    // Literal bytes check the request builders too. A short frame starts with 0xF1 plus its number
    // of data bytes; a long one starts with 0xFF and has a two-byte length counting code and data.
    // For apply, 1 + 4 gives 00 05, and the sum 0x15F gives the checksum 0xA0.
    const Case cases[] = {
        {"start programming",
         [&] { return link->StartProgramming(code, data); },
         {0xF2, 0x22, 0x16, 0xD5}},
        {"read status", [&] { return link->ReadStatus(code, data); }, {0xF2, 0x23, 0x09, 0xE1}},
        {"firmware identity",
         [&] { return link->ReadFirmwareIdentity(code, data); },
         {0xF2, 0x23, 0x03, 0xE7}},
        {"apply 4 0",
         [&] { return link->Apply(4, 0, code, data); },
         {0xFF, 0x38, 0x00, 0x05, 0x1F, 0x04, 0x00, 0x00, 0xA0}},
        {"frequency entry 5",
         [&] { return link->WriteFrequencyEntry(5, entry, code, data); },
         {0xFF, 0x9A, 0x00, 0x09, 0x04, 0x05, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xEA}},
        {"finish frequency table",
         [&] { return link->FinishFrequencyTable(12, 0, code, data); },
         {0xF4, 0x9A, 0x05, 0x0C, 0x00, 0x60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so without this the count of one write would fail from the
        // second case on.
        script->writes.clear();
        script->Reply(ShortAnswer(0x81, {0x01}));
        EXPECT_EQ(c.run(), 1);
        ASSERT_EQ(script->writes.size(), 1u);
        EXPECT_EQ(script->writes[0], c.request);
    }
}

TEST_F(RadioLinkTest, RestartSucceedsOnTheAcknowledgeAlone) {
    script->Reply({0x50, 0xF1, 0x81, 0x8D});  // a frame after the acknowledge is not read
    EXPECT_EQ(link->RestartRadio(code, data), 1);
    EXPECT_EQ(script->writes[0], (Bytes{0xFF, 0x10, 0x00, 0x01, 0xEF}));
    EXPECT_EQ(script->pending.size(), 1u);
    EXPECT_EQ(script->pending.front(), (Bytes{0xF1, 0x81, 0x8D}));
}

// 33 bytes take two requests, 32 at a and 1 at a + 32. The distinct values in the first block and
// 0xEE in the last byte expose a block stored at the wrong offset.
TEST_F(RadioLinkTest, ReadMemoryInBlocksOf32) {
    const uint32_t a = 0x010E18;
    Bytes first(32);
    for (size_t i = 0; i < first.size(); ++i) {
        first[i] = static_cast<uint8_t>(i);
    }
    script->Reply(LongAnswer(0x80, AddressBody(a, first)));
    script->Reply(LongAnswer(0x80, AddressBody(a + 32, {0xEE})));
    std::array<uint8_t, 33> image{};
    address = a;
    EXPECT_EQ(link->ReadMemory(address, code, image), 33);
    ASSERT_EQ(script->writes.size(), 2u);
    EXPECT_EQ(script->writes[0], ReadBlockRequest(32, a));
    EXPECT_EQ(script->writes[1], ReadBlockRequest(1, a + 32));
    EXPECT_TRUE(std::equal(first.begin(), first.end(), image.begin()));
    EXPECT_EQ(image[32], 0xEE);
    EXPECT_EQ(address, a + 33);
    EXPECT_EQ(script->EventsStartingWith("purge").size(), 2u);

    script->writes.clear();
    // An empty buffer is a success with nothing to do: no request goes out and 0 is returned.
    EXPECT_EQ(link->ReadMemory(address, code, std::span<uint8_t>()), 0);
    EXPECT_TRUE(script->writes.empty());
}

TEST_F(RadioLinkTest, ReadMemoryFailsOnAShortOrMissingBlock) {
    // A block answered with fewer bytes than asked would leave stale bytes in the image.
    script->Reply(LongAnswer(0x80, AddressBody(0x100, {1, 2})));
    std::array<uint8_t, 4> image{};
    address = 0x100;
    EXPECT_EQ(link->ReadMemory(address, code, image), -1);
    EXPECT_EQ(link->LastErrorCode(), kLinkBadFrame);

    // A block answer longer than a block fails the read; nothing past the block is stored.
    script->Reply(LongAnswer(0x80, AddressBody(0x100, Bytes(33))));
    script->Reply(LongAnswer(0x80, AddressBody(0x100, Bytes(33))));
    address = 0x100;
    EXPECT_EQ(link->ReadMemory(address, code, image), -1);
    EXPECT_EQ(link->LastErrorCode(), kLinkResponseTooLong);
}

TEST_F(RadioLinkTest, ReadBlockAnswerLongerThanTheCallersBuffer) {
    script->Reply(LongAnswer(0x80, AddressBody(0x10, Bytes(8))));
    script->Reply(LongAnswer(0x80, AddressBody(0x10, Bytes(8))));
    std::array<uint8_t, 4> small{};
    address = 0x10;
    EXPECT_EQ(link->ReadBlock(4, address, code, small), -1);
    EXPECT_EQ(link->LastErrorCode(), kLinkResponseTooLong);
    EXPECT_EQ(script->writes.size(), 2u);  // retried once, purging first
}

TEST_F(RadioLinkTest, WriteMemoryInBlocksAndRefusal) {
    const uint32_t a = 0x0200;
    Bytes source(40);
    for (size_t i = 0; i < source.size(); ++i) {
        source[i] = static_cast<uint8_t>(0x40 + i);
    }
    // 0x84 accepts the first block and 0x85 refuses the second. A refusal is a complete, valid
    // answer, so it is reported at once instead of going through the purge and resend used for
    // broken frames.
    script->Reply(LongAnswer(0x84, AddressBody(a)));
    script->Reply(LongAnswer(0x85, AddressBody(a + 32)));
    address = a;
    EXPECT_EQ(link->WriteMemory(source, address, code, data), -1);
    EXPECT_EQ(link->LastErrorCode(), kLinkWriteRefused);
    ASSERT_EQ(script->writes.size(), 2u);  // a refused block is not resent
    EXPECT_EQ(script->writes[0], WriteBlockRequest(a, Bytes(source.begin(), source.begin() + 32)));
    EXPECT_EQ(script->writes[1],
              WriteBlockRequest(a + 32, Bytes(source.begin() + 32, source.end())));

    script->writes.clear();
    script->Reply(LongAnswer(0x84, AddressBody(a)));
    script->Reply(LongAnswer(0x84, AddressBody(a + 32)));
    address = a;
    EXPECT_EQ(link->WriteMemory(source, address, code, data), 0);
    EXPECT_EQ(script->writes.size(), 2u);
    EXPECT_EQ(address, a + 40);
}

// For an answer without an address, ReceiveResponse reports address 0. The second block must still
// go to 0x0400 + 32 = 0x0420, so WriteMemory has to keep its own position rather than take it from
// the answer.
TEST_F(RadioLinkTest, AnAnswerWithoutAddressDoesNotMoveTheNextBlock) {
    script->Reply(ShortAnswer(0x81, {}));
    script->Reply(ShortAnswer(0x81, {}));
    address = 0x0400;
    EXPECT_EQ(link->WriteMemory(Bytes(40, 0x11), address, code, data), 0);
    ASSERT_EQ(script->writes.size(), 2u);
    EXPECT_EQ(script->writes[1], WriteBlockRequest(0x0420, Bytes(8, 0x11)));
}

// Response data of successive blocks shares one buffer. The first block's three bytes leave room
// for one, so the second block's three are refused instead of running past the end.
TEST_F(RadioLinkTest, WriteMemoryResponseDataIsBoundedByTheCallersBuffer) {
    script->Reply(LongAnswer(0x84, AddressBody(0x10, {1, 2, 3})));
    script->Reply(LongAnswer(0x84, AddressBody(0x30, {4, 5, 6})));
    std::array<uint8_t, 4> response{};
    address = 0x10;
    EXPECT_EQ(link->WriteMemory(Bytes(40), address, code, response), -1);
    EXPECT_EQ(link->LastErrorCode(), kLinkResponseTooLong);
}

TEST_F(RadioLinkTest, AFailedDriverCallMakesTheLinkUnusable) {
    script->readStatuses = {kCableIoError};
    // The read for the echo returns the driver error. Unlike a bad answer, this marks the link
    // unusable, and later commands fail before they write. Closing still succeeds, but commands
    // keep failing after it.
    EXPECT_EQ(link->ReadStatus(code, data), -1);
    EXPECT_FALSE(link->IsUsable());
    const size_t writes = script->writes.size();
    EXPECT_EQ(link->StartProgramming(code, data), -1);
    EXPECT_EQ(script->writes.size(), writes);  // nothing more reaches the cable
    EXPECT_TRUE(link->Close());
    EXPECT_EQ(link->ReadStatus(code, data), -1);
}

TEST_F(RadioLinkTest, OpenedOnALaterAttemptTheLinkWorks) {
    ASSERT_TRUE(link->Close());
    // The first open fails; the retry finds no scripted status left and succeeds after a single
    // pause of 500 ms. The command below shows that the failed attempt leaves the link usable.
    script->openStatuses = {kCableDeviceNotOpened};
    ASSERT_TRUE(link->Open(0));
    EXPECT_EQ(clock.pauses, (std::vector<uint32_t>{500}));
    script->Reply(ShortAnswer(0x23, {0x09, 0x00, 0x00}));
    EXPECT_EQ(link->ReadStatus(code, data), 3);
}

TEST(RadioResponses, StatusMessagesAndIdentity) {
    struct Case {
        uint32_t status;
        uint32_t id;
    };
    // Bit 0x20 does not take part: 0x28 gives the same as 8, and 0x20 the same as 0. The other
    // nonzero values here share 5002.
    const Case cases[] = {{0, 0},    {8, 5001},  {0x28, 5001}, {3, 5002},
                          {1, 5002}, {31, 5002}, {0x20, 0},    {9, 5002}};
    for (const Case& c : cases) {
        EXPECT_EQ(response::ReadStatusMessageId(c.status), c.id) << c.status;
    }
    // The status is in the third byte, 0x28 without bit 0x20 giving 8, so two bytes yield no
    // value. The identity is the three characters after the first byte and needs all four bytes.
    EXPECT_EQ(response::ReadStatusValue(Bytes{0x09, 0x00, 0x28}), 8);
    EXPECT_EQ(response::ReadStatusValue(Bytes{0x09, 0x00}), std::nullopt);
    EXPECT_EQ(response::FirmwareIdentity(Bytes{0x03, 'B', '0', '7'}), "B07");
    EXPECT_EQ(response::FirmwareIdentity(Bytes{0x03, 'B', '0'}), std::nullopt);
}

}  // namespace

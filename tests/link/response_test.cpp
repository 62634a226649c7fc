// Receive response over a scripted cable: the state machine's outcomes, the read-call
// budget of each byte, and random streams that must never overrun the buffer or hang.
#include <gtest/gtest.h>

#include <random>

#include "link/Frame.h"
#include "link/ResponseParser.h"
#include "support/RecordingClock.h"
#include "support/ScriptedLink.h"

namespace {

// The starting values show what ReceiveResponse wrote: a code that was not received still reads
// 0xEE, while the address is expected back as 0 even on silence.
struct Received {
    int result = 0;
    uint32_t address = 0xDEAD;
    uint8_t code = 0xEE;
    Bytes data;
    int32_t reason = 0;
    size_t unread = 0;  // bytes left in the script
};

size_t PendingBytes(const CableScript& script) {
    size_t n = 0;
    for (const Bytes& chunk : script.pending) {
        n += chunk.size();
    }
    return n;
}

Received Receive(std::deque<Bytes> stream, size_t capacity = 32) {
    auto script = std::make_shared<CableScript>();
    CRecordingClock clock;
    auto link = OpenScriptedLink(script, clock);
    // Set after the opening, since a purge with bit 1 during it would empty pending and lose the
    // stream.
    script->pending = std::move(stream);
    Received r;
    Bytes buffer(capacity, 0);
    r.result = link->ReceiveResponse(r.address, r.code, buffer);
    if (r.result > 0) {
        r.data.assign(buffer.begin(), buffer.begin() + r.result);
    }
    r.reason = link->LastErrorCode();
    r.unread = PendingBytes(*script);
    return r;
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Response, Outcomes) {
    struct Case {
        const char* name;
        Bytes stream;
        size_t capacity;
        int result;
        uint8_t code;
        uint32_t address;
        Bytes data;
        int32_t reason;
    };
    const Bytes statusAnswer = ShortAnswer(0x23, {0x09, 0x00, 0x00});
    // 0xEF is still skipped as a stray byte, while 0xF0 is taken for a header and refused, being
    // below the 0xF1 of a short frame without data. A long length counts the code too, so an
    // address answer needs at least 1 + 3 = 4, and lengths 2 and 3 fail.
    const Case cases[] = {
        {"short with code only", ShortAnswer(0x81, {}), 32, 0, 0x81, 0, {}, 0},
        {"short with data", statusAnswer, 32, 3, 0x23, 0, {0x09, 0x00, 0x00}, 0},
        {"long of length 1", LongAnswer(0x81, {}), 32, 0, 0x81, 0, {}, 0},
        {"long of length 0", {0x50, 0xFF, 0x81, 0x00, 0x00, 0x7F}, 32, 0, 0x81, 0, {}, 0},
        {"0x84 with address only",
         LongAnswer(0x84, AddressBody(0x010E18)),
         32,
         0,
         0x84,
         0x010E18,
         {},
         0},
        {"0x80 with address and data",
         LongAnswer(0x80, AddressBody(0x0102, {7, 8, 9})),
         32,
         3,
         0x80,
         0x0102,
         {7, 8, 9},
         0},
        {"other long codes carry no address",
         LongAnswer(0x90, {1, 2, 3}),
         32,
         3,
         0x90,
         0,
         {1, 2, 3},
         0},
        {"stray bytes before the header are skipped and not summed",
         Cat({0x50, 0x00, 0x12, 0xEF}, Bytes(statusAnswer.begin() + 1, statusAnswer.end())),
         32,
         3,
         0x23,
         0,
         {0x09, 0x00, 0x00},
         0},
        {"data exactly filling the buffer",
         LongAnswer(0x90, {1, 2, 3, 4}),
         4,
         4,
         0x90,
         0,
         {1, 2, 3, 4},
         0},
        {"wrong checksum", {0x50, 0xF1, 0x81, 0x00}, 32, -1, 0x81, 0, {}, kLinkBadFrame},
        {"no acknowledge", {0x51, 0xF1, 0x81, 0x8D}, 32, -1, 0xEE, 0, {}, kLinkNoAcknowledge},
        {"frame without acknowledge", {0xF1, 0x81, 0x8D}, 32, -1, 0xEE, 0, {}, kLinkNoAcknowledge},
        {"short header F0", {0x50, 0xF0, 0x81, 0x70}, 32, -1, 0xEE, 0, {}, kLinkBadFrame},
        {"address response of length 2",
         {0x50, 0xFF, 0x80, 0x00, 0x02, 0x01, 0x7D},
         32,
         -1,
         0x80,
         0,
         {},
         kLinkBadFrame},
        {"address response of length 3",
         {0x50, 0xFF, 0x84, 0x00, 0x03, 0x01, 0x02, 0x76},
         32,
         -1,
         0x84,
         0,
         {},
         kLinkBadFrame},
        {"silence", {}, 32, -1, 0xEE, 0, {}, 0},
        {"cut after the header", {0x50, 0xFF, 0x80}, 32, -1, 0x80, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty stream becomes one empty chunk, that is, one pause followed by nothing.
        const Received r = Receive({c.stream}, c.capacity);
        EXPECT_EQ(r.result, c.result);
        // The code is stored as soon as it is read and stays after a failure: 50 F1 81 00 leaves
        // 0x81 although the checksum does not match 0x8D.
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.address, c.address);
        EXPECT_EQ(r.data, c.data);
        // A wait that runs out leaves the reason at 0; the error codes here stand for bytes that
        // did arrive.
        EXPECT_EQ(r.reason, c.reason);
    }
}

TEST(Response, LongerThanTheBufferFailsWithoutReadingTheData) {
    // 40 data bytes for a 32-byte buffer: refused at the length field.
    const Received plain = Receive({LongAnswer(0x90, Bytes(40, 0x11))}, 32);
    // Reading stops after 50 FF 90 00 29, where 0x29 is 41: the code plus 40 data bytes.
    EXPECT_EQ(plain.result, -1);
    EXPECT_EQ(plain.reason, kLinkResponseTooLong);
    EXPECT_EQ(plain.unread, 41u);  // the data and the checksum stay unread

    // The length 1 + 3 + 33 = 37 already shows one data byte too many, so the three address bytes
    // stay unread as well.
    const Received withAddress = Receive({LongAnswer(0x80, AddressBody(0x10, Bytes(33)))}, 32);
    EXPECT_EQ(withAddress.result, -1);
    EXPECT_EQ(withAddress.reason, kLinkResponseTooLong);
    EXPECT_EQ(withAddress.unread, 3u + 33u + 1u);

    // A short frame has no length field; its header 0xF4 itself announces three data bytes, one
    // more than fits.
    const Received shortForm = Receive({ShortAnswer(0x23, {1, 2, 3})}, 2);
    EXPECT_EQ(shortForm.result, -1);
    EXPECT_EQ(shortForm.reason, kLinkResponseTooLong);

    // A maximal length field is refused just the same.
    const Received huge = Receive({{0x50, 0xFF, 0x90, 0xFF, 0xFF}}, 1000);
    EXPECT_EQ(huge.result, -1);
    EXPECT_EQ(huge.reason, kLinkResponseTooLong);
}

// Each pause is one read call that times out. The acknowledge, header and code may take 20
// calls; a header after stray bytes and every later byte take 2.
TEST(Response, ReadCallBudgets) {
    const Bytes pause;
    auto withPauses = [&](size_t pauses, Bytes before, Bytes after) {
        std::deque<Bytes> s;
        // An empty first part must be left out: as an empty chunk it would count as one more pause
        // and shift the limit under test.
        if (!before.empty()) {
            s.push_back(before);
        }
        for (size_t i = 0; i < pauses; ++i) {
            s.push_back(pause);
        }
        s.push_back(after);
        return s;
    };
    const Bytes answer = ShortAnswer(0x81, {0x05});  // 50 F2 81 05 CK
    // Without the acknowledge this is F2 81 05 87, so body[3] below is the checksum: the sum is
    // 0x178, and the complement of 0x78 is 0x87.
    const Bytes body(answer.begin() + 1, answer.end());
    struct Case {
        const char* name;
        std::deque<Bytes> stream;
        int result;
    };
    // The pauses sit on the limits. After 19 silent calls the 20th still delivers the byte; after
    // 20 the budget is spent and the answer comes too late. One stray byte cuts the header's
    // budget to 2, so one silent call is allowed and two are not.
    const Case cases[] = {
        {"acknowledge after 19 silent calls", withPauses(19, {}, answer), 1},
        {"acknowledge after 20 silent calls", withPauses(20, {}, answer), -1},
        {"header after 19 silent calls", withPauses(19, {0x50}, body), 1},
        {"code after 19 silent calls", withPauses(19, {0x50, 0xF2}, {0x81, 0x05, body[3]}), 1},
        {"header after a stray byte and 1 silent call", withPauses(1, {0x50, 0x00}, body), 1},
        {"header after a stray byte and 2 silent calls", withPauses(2, {0x50, 0x00}, body), -1},
        {"data after 1 silent call", withPauses(1, {0x50, 0xF2, 0x81}, {0x05, body[3]}), 1},
        {"data after 2 silent calls", withPauses(2, {0x50, 0xF2, 0x81}, {0x05, body[3]}), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Receive(c.stream).result, c.result);
    }
}

TEST(Response, EndlessStrayBytesEndTheWait) {
    // These bytes arrive without a pause, so the budget of silent calls would not end this wait.
    // The cap on stray bytes does, at one past kMaxStrayBytes.
    const Received r = Receive({Cat({0x50}, Bytes(CResponseParser::kMaxStrayBytes + 1, 0x00))});
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.reason, kLinkBadFrame);
}

// Random streams, some shaped like answers, into a buffer with guard bytes on both sides.
TEST(Response, RandomStreamsNeverOverrunOrHang) {
    constexpr size_t kGuard = 64;
    constexpr uint8_t kGuardByte = 0xA5;
    const size_t capacities[] = {0, 1, 4, 32, 1000};
    // The seeds are fixed and printed on failure, so a failing stream can be produced again. 40
    // seeds of 200 rounds give 8000 streams.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        auto byte = [&] { return static_cast<uint8_t>(random() & 0xFF); };
        for (int round = 0; round < 200; ++round) {
            Bytes stream;
            if (random() % 8 != 0) {
                stream.push_back(frame::kAcknowledge);
            }
            // Usable, refused and stray headers side by side. byte() draws from the generator even
            // when its entry is not picked, so moving or removing a draw changes all later streams
            // of the seed.
            const uint8_t headers[] = {0xFF, 0xF0, 0xF1, 0xF5, 0xFE, 0x00, byte()};
            stream.push_back(headers[random() % std::size(headers)]);
            const uint8_t codes[] = {0x80, 0x84, 0x85, 0x81, byte()};
            stream.push_back(codes[random() % std::size(codes)]);
            const size_t tail = random() % 80;
            for (size_t i = 0; i < tail; ++i) {
                // About a quarter of the bytes are forced to 0 to 5, so that small length fields
                // such as 00 05 turn up often. Evenly random ones would mostly be huge and refused
                // at the length.
                stream.push_back(random() % 4 == 0 ? static_cast<uint8_t>(random() % 6) : byte());
            }
            std::deque<Bytes> chunks;
            size_t at = 0;
            size_t pauses = 0;
            while (at < stream.size()) {
                // At least one byte per chunk makes the loop end. It also keeps these chunks from
                // being empty, which would add pauses that the counter misses.
                const size_t n = std::min<size_t>(1 + random() % 8, stream.size() - at);
                chunks.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at),
                                    stream.begin() + static_cast<std::ptrdiff_t>(at + n));
                at += n;
                if (random() % 5 == 0) {
                    chunks.emplace_back();
                    ++pauses;
                }
            }
            const size_t capacity = capacities[random() % std::size(capacities)];

            auto script = std::make_shared<CableScript>();
            CRecordingClock clock;
            auto link = OpenScriptedLink(script, clock);
            script->pending = std::move(chunks);
            // The link gets just the middle part. With capacity 4 that is bytes 64 to 67 of 132,
            // so a write running past either end lands in a guard area.
            Bytes guarded(capacity + 2 * kGuard, kGuardByte);
            uint32_t address = 0;
            uint8_t code = 0;
            const int result =
                link->ReceiveResponse(address, code, std::span(guarded).subspan(kGuard, capacity));

            ASSERT_LE(result, static_cast<int>(capacity)) << "seed " << seed;
            ASSERT_GE(result, -1);
            for (size_t i = 0; i < kGuard; ++i) {
                ASSERT_EQ(guarded[i], kGuardByte) << "seed " << seed << " round " << round;
                ASSERT_EQ(guarded[kGuard + capacity + i], kGuardByte)
                    << "seed " << seed << " round " << round;
            }
            // The address field has three bytes, so a larger value would mean that other bytes got
            // into it.
            ASSERT_LE(address, 0xFFFFFFu);
            // One read call per byte or pause, plus the silent calls of the final wait.
            ASSERT_LE(script->readCalls, stream.size() + pauses + 20) << "seed " << seed;
        }
    }
}

}  // namespace

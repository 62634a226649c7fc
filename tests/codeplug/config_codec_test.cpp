/*
 * Checks the codecs between a radio's configuration block and the VirtualCP record, from the whole
 * block down to single channel records and settings bits. The block holds settings in bytes 0-35,
 * up to 19 channel records of 14 bytes from byte 36, and twelve tone words from byte 302. Encoding
 * writes over a block already read from the radio, because bits the record does not own are kept
 * from it. The record's maxChannels and maxCodes must be set before either direction, as they
 * decide how many channels and tone words are handled. RadioBlock supplies the common sample, and
 * its bytes are chosen to survive a round trip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "codeplug/ButtonMap.h"
#include "codeplug/ChannelCodec.h"
#include "codeplug/ConfigCodec.h"
#include "codeplug/SettingsCodec.h"

namespace {

using Block = std::vector<uint8_t>;

CConstByteView ReadView(const Block& b) {
    return CConstByteView{std::span<const uint8_t>(b)};
}
CByteView WriteView(Block& b) {
    return CByteView{std::span<uint8_t>(b)};
}

void Put(Block& b, size_t at, std::initializer_list<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

void PutText(Block& b, size_t at, const char* text) {
    std::memcpy(b.data() + at, text, std::strlen(text));
}

// Channel j starts at 36 + 14 * j, so channel 2 fills bytes 64-77. The last byte is 0x5A plus the
// first thirteen, cut to eight bits: channel 0 of RadioBlock sums to 0x3C4 and stores 0xC4. It is
// computed here separately from the codec, so that an error there cannot hide itself.
void PutChannel(Block& b, int j, std::array<uint8_t, 13> bytes) {
    const size_t at = 36 + 14 * static_cast<size_t>(j);
    unsigned sum = 0x5A;
    for (size_t i = 0; i < 13; ++i) {
        b[at + i] = bytes[i];
        sum += bytes[i];
    }
    b[at + 13] = static_cast<uint8_t>(sum);
}

// A configuration block as a radio with 3 channels and maxCodes 219 holds it, written so that
// decoding and encoding it again must give the same bytes.
Block RadioBlock() {
    Block b(410, 0x77);  // bytes 326-409: not the record's
    Put(b, 0, {0xB6, 0x6B, 0x95, 0xF7, 3, 7, 0x8C, 30, 60});
    PutText(b, 9, "1234");
    // Button entries 0-15: 1 2 3 4 5 7 12 14 3 9 6 10 12 13 15 8 (side button 1 = 12).
    Put(b, 13, {0x21, 0x43, 0x75, 0xEC, 0x93, 0xA6, 0xDC, 0x8F});
    // The scan list runs from the lowest bit up: channel 0 is bit 0 of byte 21, channel 8 is bit 0
    // of byte 22, and channel 18 is bit 2 of byte 23.
    Put(b, 21, {0xA5, 0x3C, 0xFD});  // scan list; bits 19-23 belong to no channel
    PutText(b, 24, "WELCOME ");
    Put(b, 32, {0x40, 0xAA, 0xBB, 0xCC});
    // Channel 0: rx 1, rx code 5, tx 2, tx code 130; byte 4 1011 0101; "CHAN 1  " with
    // disable_channel in bit 7 of 'C'.
    PutChannel(b, 0, {1, 5, 2, 130, 0xB5, 0xC3, 'H', 'A', 'N', ' ', '1', ' ', ' '});
    PutChannel(b, 1, {});
    PutChannel(b, 2, {9, 0, 9, 0, 0x4A, 'A', 'B' | 0x80, 'c', 'd', 'e', 'f', 'g', 'h'});
    // With 3 channels the records in use end at byte 78, and room for 19 ends at 302. The filler
    // reveals a codec that goes past maxChannels.
    std::fill(b.begin() + 36 + 14 * 3, b.begin() + 302, 0xEE);  // channels past maxChannels
    // The words are big-endian and all different: word 0 is 0x04D2, word 5 is 0x09CD and word 11
    // is 0x0FC7.
    for (size_t i = 0; i < 12; ++i) {
        b[302 + 2 * i] = static_cast<uint8_t>(0x04 + i);
        b[303 + 2 * i] = static_cast<uint8_t>(0xD2 - i);
    }
    return b;
}

// Gives a record that is cleared except for what the codecs need to know before they touch a
// block.
VirtualCP RadioLimits(uint8_t maxChannels = 3, uint32_t maxCodes = 219) {
    VirtualCP cp;
    cp.maxChannels = maxChannels;
    cp.maxCodes = maxCodes;
    cp.modelChars = {'M', 'T', 'N'};
    return cp;
}

TEST(ConfigCodec, DecodesTheSettingsChannelsAndToneWords) {
    VirtualCP cp = RadioLimits();
    // The block is a temporary that lives until the end of this statement, which is long enough
    // for the view on it.
    DecodeConfigBlock(ReadView(RadioBlock()), cp);

    // Byte 0 is 0xB6, or 1011 01 10: accessory gain 11, microphone gain 1 and vox level 2. Byte 1
    // is 0x6B, whose top two bits 01 give ivol_level 1.
    EXPECT_EQ(cp.accessoryMicrophoneGain, 11);
    EXPECT_EQ(cp.microphoneGain, 1);
    EXPECT_EQ(cp.vox_level, 2);
    EXPECT_EQ(cp.ivol_level, 1);
    EXPECT_EQ(cp.backlight_enabled, 1);
    EXPECT_EQ(cp.reverseBurst, 0);
    EXPECT_EQ(cp.keypadBeep, 0);  // bit 3 set
    EXPECT_EQ(cp.rogerBeepTone, 1);
    EXPECT_EQ(cp.batteryType, 1);
    EXPECT_EQ(cp.disableRestoreFactoryDefault, 1);
    EXPECT_EQ(cp.disableBatterySave, 1);
    EXPECT_EQ(cp.disableSelectableScramble, 1);
    EXPECT_EQ(cp.callTone, 7);
    EXPECT_EQ(cp.presetChannel, (std::array<uint8_t, 2>{3, 7}));
    // Byte 6 is 0x8C: bit 7 is disableLED, and the lower seven bits give 12 channels.
    EXPECT_EQ(cp.disableLED, 1);
    EXPECT_EQ(cp.numberChannels, 12);
    EXPECT_EQ(cp.backlight_timeout, 30);
    EXPECT_EQ(cp.timeoutTimer, 60);
    EXPECT_EQ(std::string(cp.password.data(), 4), "1234");
    EXPECT_EQ(std::string(cp.powerupString.data(), 8), "WELCOME ");
    // The language sits in the top three bits of byte 32: 0x40 is 010 followed by five zeros.
    EXPECT_EQ(cp.voice_language, 2);
    // Each byte holds two entries, the even one in the low nibble. Upper right is entry 5, the
    // high nibble of byte 15 (0x75), so it reads 7.
    EXPECT_EQ(GetButtonEntry(cp, kButtonUpperRight), 7);
    EXPECT_EQ(GetButtonEntry(cp, kButtonSide1), 12);
    EXPECT_EQ(GetButtonEntry(cp, kButtonSide2), 10);
    EXPECT_TRUE(InScanList(cp, 0));
    EXPECT_FALSE(InScanList(cp, 1));
    EXPECT_TRUE(InScanList(cp, 18));  // byte 23 bit 2

    const ChannelRecord& c0 = cp.channels[0];
    EXPECT_EQ(c0.rx_freq_ndx, 1);
    EXPECT_EQ(c0.rx_code, 5);
    EXPECT_EQ(c0.tx_freq_ndx, 2);
    EXPECT_EQ(c0.tx_code, 130);
    // Read from bit 7 down, 0xB5 splits into 1, 0, 1, 10, 1, 0, 1, which matches the seven fields
    // in the order checked here.
    EXPECT_EQ(c0.tx_bw, 1);
    EXPECT_EQ(c0.talkaround_power, 0);
    EXPECT_EQ(c0.autoScan, 1);
    EXPECT_EQ(c0.scramble_code, 2);
    EXPECT_EQ(c0.repeater, 1);
    EXPECT_EQ(c0.rx_bw, 0);
    EXPECT_EQ(c0.repeater_power, 1);
    // The stored byte 0xC3 is 'C' (0x43) with bit 7 set. The flag is split off, so the name below
    // reads as plain text.
    EXPECT_EQ(c0.disable_channel, 1);
    EXPECT_EQ(c0.talkaround_scan, 0);
    EXPECT_EQ(std::string(c0.name.data(), 8), "CHAN 1  ");
    // talkaround_scan travels in bit 7 of the second name character, as disable_channel does in
    // the first.
    EXPECT_EQ(cp.channels[2].talkaround_scan, 1);
    EXPECT_EQ(std::string(cp.channels[2].name.data(), 8), "ABcdefgh");
    EXPECT_EQ(cp.channels[3].rx_freq_ndx, 0);  // past maxChannels: not read

    EXPECT_EQ(cp.customTones[0], 0x04D2);  // 1234: TSQcode124 = 123.4 Hz
    EXPECT_EQ(cp.customTones[11], 0x0FC7);
}

TEST(ConfigCodec, DecodeThenEncodeGivesTheBlockBack) {
    const Block original = RadioBlock();
    VirtualCP cp = RadioLimits();
    DecodeConfigBlock(ReadView(original), cp);
    // Starts from the original because the encoder keeps the bytes and bits it does not own. The
    // scramble state bit survives too, as it was set as read and side button 1 has function 12.
    Block written = original;
    EncodeConfigBlock(cp, WriteView(written));
    EXPECT_EQ(written, original);
}

TEST(ConfigCodec, EncodingKeepsEveryByteTheRecordDoesNotOwn) {
    const Block original = RadioBlock();
    Block b = original;
    EncodeConfigBlock(RadioLimits(), WriteView(b));  // a cleared record

    Block expected = original;
    // Byte 1: keypadBeep 0 is stored as bit 3 set. Byte 2 bits 6-0 and byte 3 bit 7 as read;
    // byte 3 bit 4 cleared because selectable scramble is not disabled.
    Put(expected, 0, {0x00, 0x08, 0x15, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Entries 5, 6, 8, 9, 11 become 0; entries 0-4, 7, 10, 12-15 stay.
    Put(expected, 13, {0x21, 0x43, 0x05, 0xE0, 0x00, 0x06, 0xDC, 0x8F});
    Put(expected, 21, {0x00, 0x00, 0xF8});  // channels 0-18 out of the scan list; 19-23 kept
    Put(expected, 24, {0, 0, 0, 0, 0, 0, 0, 0, 0});  // powerupString, byte 32; 33-35 kept
    // Even a cleared channel gets a valid record: thirteen zeros and the checksum 0x5A. The 0xEE
    // filler after the third record stays.
    for (int j = 0; j < 3; ++j) {
        PutChannel(expected, j, {});
    }
    // In a cleared record each tone word is 0xFFFF, not 0.
    std::fill(expected.begin() + 302, expected.begin() + 326, 0xFF);  // cleared tone words
    EXPECT_EQ(b, expected);
}

// Length and tone words step at the same limits. From 123 the first six words are in use and the
// length grows from 386 by 12 bytes to 398; from 214 the other six bring it to 410.
TEST(ConfigCodec, WriteLengthAndToneWordsFollowMaxCodes) {
    const std::pair<uint32_t, size_t> lengths[] = {{0, 386},   {122, 386}, {123, 398}, {129, 398},
                                                   {213, 398}, {214, 410}, {219, 410}, {255, 410}};
    for (const auto& [maxCodes, length] : lengths) {
        EXPECT_EQ(ConfigWriteLength(maxCodes), length) << maxCodes;
    }

    struct Case {
        uint32_t maxCodes;
        size_t wordsWritten;
    };
    for (const Case c : {Case{122, 0}, Case{129, 6}, Case{219, 12}}) {
        Block b(ConfigWriteLength(c.maxCodes), 0x11);
        // With no channels, only settings and tone words are handled, and the loop below can look
        // at the words alone.
        VirtualCP cp = RadioLimits(0, c.maxCodes);
        cp.customTones.fill(0xABCD);
        EncodeConfigBlock(cp, WriteView(b));
        for (size_t i = 302; i < 326; ++i) {
            // For maxCodes 129 six words are written, bytes 302-313. Even offsets hold the high
            // byte 0xAB because 302 is even.
            const bool written = i < 302 + 2 * c.wordsWritten;
            EXPECT_EQ(b[i], written ? (i % 2 == 0 ? 0xAB : 0xCD) : 0x11)
                << "maxCodes " << c.maxCodes << " byte " << i;
        }

        VirtualCP back = RadioLimits(0, c.maxCodes);
        Block read = RadioBlock();
        DecodeConfigBlock(ReadView(read), back);
        // Word 5 is the last of the first group and word 6 the first of the second. A word outside
        // the limit keeps the 0xFFFF it had before decoding.
        EXPECT_EQ(back.customTones[5], c.wordsWritten >= 6 ? 0x09CD : 0xFFFF) << c.maxCodes;
        EXPECT_EQ(back.customTones[6], c.wordsWritten == 12 ? 0x0ACC : 0xFFFF) << c.maxCodes;
    }
}

// The whole length is checked first. maxCodes 219 needs 410 bytes, so a block of 386 is refused
// although the settings and channels would fit, and no half-written block is left.
TEST(ConfigCodec, AShortBufferIsRefusedBeforeAnythingChanges) {
    Block b(386, 0x11);
    EXPECT_THROW(EncodeConfigBlock(RadioLimits(3, 219), WriteView(b)), std::out_of_range);
    EXPECT_EQ(b, Block(386, 0x11));

    VirtualCP cp = RadioLimits(3, 219);
    const Block wordsCut(325, 0x11);  // the last tone word ends at byte 326
    EXPECT_THROW(DecodeConfigBlock(ReadView(wordsCut), cp), std::out_of_range);
    // Had the settings been decoded before the check, the gain would now be 1, the high nibble of
    // 0x11.
    EXPECT_EQ(cp.accessoryMicrophoneGain, 0);
    cp.maxCodes = 213;
    const Block channelsCut(36 + 14 * 3 - 1, 0x11);
    EXPECT_THROW(DecodeConfigBlock(ReadView(channelsCut), cp), std::out_of_range);
    EXPECT_EQ(cp.accessoryMicrophoneGain, 0);
}

// A twentieth record would start at byte 302, on top of the tone words, and 31 of them would end
// at byte 470, past the 410 bytes of the block.
TEST(ConfigCodec, AtMost19ChannelRecords) {
    Block b = RadioBlock();
    VirtualCP cp = RadioLimits(31, 122);  // the limits field can say 31
    DecodeConfigBlock(ReadView(b), cp);
    EncodeConfigBlock(cp, WriteView(b));
    EXPECT_EQ(ChannelRecordCount(cp), 19);
    EXPECT_EQ(b[302], 0x04);  // the tone words after the last record are untouched
}

TEST(ChannelCodec, ChecksumAndNameFlagBits) {
    std::array<uint8_t, 14> raw{};
    const CByteView view{std::span<uint8_t>(raw)};
    ChannelRecord channel;
    EncodeChannelRecord(channel, view);
    EXPECT_EQ(raw[13], 0x5A);  // all of bytes 0-12 zero

    channel.disable_channel = 1;
    channel.name[0] = 0x43;
    EncodeChannelRecord(channel, view);
    EXPECT_EQ(raw[5], 0xC3);
    // The sum covers the bytes as stored, flag bit included: 0x5A + 0xC3 is 0x11D, cut to 0x1D.
    EXPECT_EQ(raw[13], static_cast<uint8_t>(0x5A + 0xC3));

    // A name character with bit 7 set cannot switch the flags on.
    channel.disable_channel = 0;
    channel.name[0] = static_cast<char>(0xC1);
    channel.name[1] = static_cast<char>(0xC2);
    EncodeChannelRecord(channel, view);
    EXPECT_EQ(raw[5], 0x41);
    EXPECT_EQ(raw[6], 0x42);
    const ChannelRecord back = DecodeChannelRecord(CConstByteView(view));
    EXPECT_EQ(back.disable_channel, 0);
    EXPECT_EQ(back.talkaround_scan, 0);
}

// Decoding does not refuse a record with a wrong checksum; it only carries the value along.
// Encoding ignores that value and computes a new one: these bytes sum to 136 above the 512 that
// falls away, so 0x88 is stored.
TEST(ChannelCodec, TheStoredChecksumIsKeptOnDecodeAndRewrittenOnEncode) {
    std::array<uint8_t, 14> raw = {1, 2, 3, 4, 0, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 0x00};
    const ChannelRecord channel =
        DecodeChannelRecord(CConstByteView{std::span<const uint8_t>(raw)});
    EXPECT_EQ(channel.checksum, 0x00);
    EncodeChannelRecord(channel, CByteView{std::span<uint8_t>(raw)});
    EXPECT_EQ(raw[13], ChannelChecksum(CConstByteView{std::span<const uint8_t>(raw)}));
    EXPECT_NE(raw[13], 0x00);
}

// Entry 7 is the high nibble of byte 16. The record's 3 for it is ignored, while its neighbour
// entry 5 is written as usual.
TEST(SettingsCodec, ButtonEntry7KeepsTheRadiosValue) {
    Block b = RadioBlock();
    VirtualCP cp = RadioLimits();
    SetButtonEntry(cp, 7, 3);
    SetButtonEntry(cp, kButtonUpperRight, 11);
    EncodeSettings(cp, false, WriteView(b));
    EXPECT_EQ(b[16] >> 4, 0xE);  // entry 7 as read
    EXPECT_EQ(b[15] >> 4, 11);   // entry 5 from the record
}

// A beep of 0 is stored as 1 in bit 3 of byte 1, so a block of zeros decodes with keypadBeep 1.
// Going both ways shows that the two directions invert alike.
TEST(SettingsCodec, KeypadBeepIsStoredInverted) {
    for (const int beep : {0, 1}) {
        Block b(36, 0);
        VirtualCP cp;
        cp.keypadBeep = static_cast<uint8_t>(beep);
        EncodeSettings(cp, false, WriteView(b));
        EXPECT_EQ((b[1] >> 3) & 1, beep == 0 ? 1 : 0) << beep;
        VirtualCP back;
        DecodeSettings(ReadView(b), back);
        EXPECT_EQ(back.keypadBeep, beep);
    }
}

struct SpillCase {
    const char* what;
    std::function<void(VirtualCP&)> set;
    size_t byte;
    uint8_t expected;  // over bytes that are all 0 before
};

// Values are masked, not limited to the largest that fits: a vox_level of 7 leaves 3, but a flag
// of 2 has a low bit of 0 and is stored as 0. Without the mask, callTone 0x1F would switch on the
// scramble state bit next to it.
TEST(SettingsCodec, ATooLargeNumberStaysInItsOwnBits) {
    const SpillCase cases[] = {
        {"callTone into the scramble bits", [](VirtualCP& c) { c.callTone = 0x1F; }, 3, 0x0F},
        {"numberChannels into disableLED", [](VirtualCP& c) { c.numberChannels = 0xFF; }, 6, 0x7F},
        {"vox_level into microphoneGain", [](VirtualCP& c) { c.vox_level = 7; }, 0, 0x03},
        {"accessory gain", [](VirtualCP& c) { c.accessoryMicrophoneGain = 0x1F; }, 0, 0xF0},
        {"ivol_level into backlight", [](VirtualCP& c) { c.ivol_level = 7; }, 1, 0xC0},
        {"a flag of 2", [](VirtualCP& c) { c.disableLED = 2; }, 6, 0x00},
        {"voice_language; bits 4-0 are 0", [](VirtualCP& c) { c.voice_language = 0xFF; }, 32, 0xE0},
    };
    for (const SpillCase& c : cases) {
        Block b(36, 0);
        VirtualCP cp;
        cp.keypadBeep = 1;  // keeps byte 1 bit 3 clear
        c.set(cp);
        EncodeSettings(cp, false, WriteView(b));
        EXPECT_EQ(b[c.byte], c.expected) << c.what;
    }
}

struct ScrambleCase {
    const char* what;
    uint8_t disableSelectableScramble;
    bool asRead;
    int scrambleButton;  // entry given function 12, -1 for none
    bool display;
    bool expected;
};

// The bit survives only if it was set as read, selectable scramble is disabled and a button the
// radio has carries the scramble function. The side buttons count on both kinds of radio, the
// other three only with a display. Encoding can clear the bit but, in these cases, does not switch
// it on.
TEST(SettingsCodec, ScrambleStateBitRule) {
    const ScrambleCase cases[] = {
        {"selectable scramble allowed", 0, true, kButtonSide1, true, false},
        {"no scramble button", 1, true, -1, true, false},
        {"bit clear as read", 1, false, kButtonSide1, false, false},
        {"side button 1", 1, true, kButtonSide1, false, true},
        {"side button 2", 1, true, kButtonSide2, false, true},
        {"lower left, non-display", 1, true, kButtonLowerLeft, false, false},
        {"lower left, display", 1, true, kButtonLowerLeft, true, true},
        {"lower right, display", 1, true, kButtonLowerRight, true, true},
        {"upper right, display", 1, true, kButtonUpperRight, true, true},
        {"upper right, non-display", 1, true, kButtonUpperRight, false, false},
        {"entry 7 is no profile button", 1, true, 7, true, false},
    };
    for (const ScrambleCase& c : cases) {
        VirtualCP cp;
        cp.disableSelectableScramble = c.disableSelectableScramble;
        cp.disableBatterySave = 1;
        cp.callTone = 5;
        // Gives all five profile buttons another function first, so that the one set below is the
        // only scramble button among them.
        for (const int entry :
             {kButtonUpperRight, kButtonSide1, kButtonLowerLeft, kButtonLowerRight, kButtonSide2}) {
            SetButtonEntry(cp, entry, 3);
        }
        Block b(36, 0);
        if (c.scrambleButton >= 0) {
            SetButtonEntry(cp, c.scrambleButton, kScrambleButtonFunction);
            // The radio's entry 7 is kept, so the case for it goes into the bytes as read.
            WriteView(b).SetBits(13 + 7 / 2, 7, 4, c.scrambleButton == 7 ? 12 : 0);
        }
        // Bit 7 must survive. The 0x2F puts old values into bit 5 and the call tone, which the
        // encoder has to replace and not merge with.
        b[3] = static_cast<uint8_t>(0x80 | (c.asRead ? 0x10 : 0) | 0x2F);
        EXPECT_EQ(ScrambleStateBit(c.asRead, cp, c.display), c.expected) << c.what;
        EncodeSettings(cp, c.display, WriteView(b));
        // Builds byte 3 from the kept bit 7, disableBatterySave, the case's two flags and call
        // tone 5. The case "side button 1" gives 0xF5, and "selectable scramble allowed" gives
        // 0xC5.
        const auto want = static_cast<uint8_t>(0x80 | 0x40 | (c.disableSelectableScramble << 5) |
                                               (c.expected ? 0x10 : 0) | 5);
        EXPECT_EQ(b[3], want) << c.what;
    }
}

}  // namespace

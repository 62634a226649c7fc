/*
 * Checks the 20-byte limits block in both directions and the firmware and model rules that go with
 * it. A sample block is decoded into a VirtualCP and compared field by field, then encoded over
 * itself to show that no other bit moves. The caller passes the layout flag that picks where
 * maxCodes lives; separate tests cover how that flag follows from the firmware and when the
 * repeater flag is cleared.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "codeplug/LimitsCodec.h"
#include "codeplug/RadioIdentity.h"

namespace {

using Limits = std::array<uint8_t, 20>;

// A limits block with noise in the bits no field owns.
Limits RadioLimitsBlock() {
    Limits b{};
    b.fill(0x00);
    b[0] = 0x11;
    // The ones above the field must be masked off: the low five bits of 0xF3 give 19, as the low
    // three of 0xFD in byte 8 give 5.
    b[4] = 0xF3;   // maxChannels 19 in bits 4-0
    b[5] = 0xFA;   // older maxCodes 122 in bits 6-0
    b[6] = 99;     // max_valid_freqs
    b[7] = 0xED;   // 1110 1101: programming mode, presets 1, voice chip, talkaround scan
    b[8] = 0xFD;   // max_call_tones 5
    b[10] = 0xA5;  // 1010 0101
    b[11] = 0x5F;  // 0101 1111
    b[13] = 0xC0;  // repeater and call disabled
    b[16] = 0x08;  // keypad lock disabled
    // Differs from the 122 in byte 5, so reading maxCodes from the wrong layout shows up.
    b[18] = 219;   // newer maxCodes
    return b;
}

CConstByteView View(const Limits& b) {
    // A span does not own its bytes. A temporary block passed to View lasts until the full
    // expression ends, which covers one decode call but not a view kept for later.
    return CConstByteView{std::span<const uint8_t>(b)};
}

TEST(LimitsCodec, DecodesEveryLimitField) {
    VirtualCP cp;
    DecodeLimits(View(RadioLimitsBlock()), false, cp);
    EXPECT_EQ(cp.maxChannels, 19);
    EXPECT_EQ(cp.maxCodes, 122u);
    EXPECT_EQ(cp.max_valid_freqs, 99);
    EXPECT_EQ(cp.programming_mode_enabled, 1);
    EXPECT_EQ(cp.maxPresetButtons, 1);
    EXPECT_EQ(cp.voice_chip_enable, 1);
    EXPECT_EQ(cp.disable_channel_enable, 0);
    EXPECT_EQ(cp.talkaround_scan_enable, 1);
    EXPECT_EQ(cp.max_call_tones, 5);
    // The fields are ordered so that the expected values read as 0xA5 in binary, high bit first;
    // those of byte 11 read as the top six bits of 0x5F.
    const std::array<uint8_t, 8> byte10 = {
        cp.disable_time_out_timer,     cp.hiddenLimitFlag,       cp.disable_keypad_beep_feature,
        cp.disable_roger_beep_feature, cp.disable_busy_led_mode, cp.enable_reverse_burst,
        cp.disable_vox_feature,        cp.disable_ivox_feature};
    EXPECT_EQ(byte10, (std::array<uint8_t, 8>{1, 0, 1, 0, 0, 1, 0, 1}));
    const std::array<uint8_t, 6> byte11 = {
        cp.disable_scramble_feature, cp.disable_battery_save_feature, cp.factory_reset_disable,
        cp.disable_scan_mode,        cp.backlight_button_enabled,     cp.power_cntrl_enabled};
    EXPECT_EQ(byte11, (std::array<uint8_t, 6>{0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(cp.disable_repeater_feature, 1);
    EXPECT_EQ(cp.call_feature_disable, 1);
    EXPECT_EQ(cp.monitor_feature_disable, 0);
    EXPECT_EQ(cp.disable_keypad_lock_feature, 1);

    DecodeLimits(View(RadioLimitsBlock()), true, cp);
    EXPECT_EQ(cp.maxCodes, 219u);
}

TEST(LimitsCodec, EncodeOverTheBlockChangesNothingAfterDecode) {
    for (const bool newLayout : {false, true}) {
        const Limits original = RadioLimitsBlock();
        VirtualCP cp;
        DecodeLimits(View(original), newLayout, cp);
        // Encoding starts from a copy, not from zeros, because the noise bits and the codes byte
        // of the other layout must survive: with newLayout false, byte 18 has to stay 219.
        Limits b = original;
        EncodeLimits(cp, newLayout, CByteView{std::span<uint8_t>(b)});
        EXPECT_EQ(b, original) << newLayout;
    }
}

struct LayoutCase {
    char phase, version, revision;
    bool readJob;
    bool radioInfoJob;
};

TEST(LimitsCodec, MaxCodesLayoutByFirmware) {
    // The two jobs agree at R17, R19 and D70 but part at R20 and D80, where only the read job uses
    // the newer layout. R09 shows that a high revision digit does not make up for a low version.
    const LayoutCase cases[] = {
        {'R', '1', '6', false, false}, {'R', '1', '7', true, true},   {'D', '7', '0', true, true},
        {'R', '2', '0', true, false},  {'R', '1', '9', true, true},   {'R', '0', '9', false, false},
        {'D', '8', '0', true, false},  {'D', '6', '9', false, false}, {'B', '1', '7', false, false},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(ReadJobUsesNewCodesLayout(c.phase, c.version, c.revision), c.readJob)
            << c.phase << c.version << c.revision;
        EXPECT_EQ(RadioInfoUsesNewCodesLayout(c.phase, c.version, c.revision), c.radioInfoJob)
            << c.phase << c.version << c.revision;
    }
}

TEST(LimitsCodec, RepeaterFeatureIsNeverDisabledOnNonDisplayHandhelds) {
    struct Case {
        uint8_t powerClass;
        char third;
        uint8_t expected;
    };
    for (const Case c : {Case{4, 'N', 0}, Case{5, 'N', 0}, Case{4, 'D', 1}, Case{2, 'N', 1}}) {
        VirtualCP cp;
        cp.modelNumbers[0] = c.powerClass;
        cp.modelChars = {'M', 'T', c.third};
        cp.disable_repeater_feature = 1;
        // Classes 4 and 5 with third letter N lose the flag; the same class with D, and class 2
        // with N, keep it.
        ApplyRepeaterFeatureRule(cp);
        // int{} prints the class as a number, since a uint8_t would be streamed as a character.
        EXPECT_EQ(cp.disable_repeater_feature, c.expected) << int{c.powerClass} << c.third;
    }
}

}  // namespace

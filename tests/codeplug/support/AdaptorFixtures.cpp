/*
 * Builds by hand the small radio that the profile tests share, and reads their data files.
 * MakeSmallRadio fills one VirtualCP in order: identity, limits, settings, then the channels from
 * a table of rows, and last the five frequencies those channels point to by index. Values are
 * picked to differ and to reach edge cases, so changing one also changes what the matching profile
 * must contain.
 */
#include "AdaptorFixtures.h"

#include <fstream>
#include <sstream>

#include "codeplug/ButtonMap.h"

FrequencyEntry MakeEntry(uint8_t n, uint32_t fraction, uint8_t bandwidth, uint8_t power,
                         uint8_t compander) {
    FrequencyEntry entry;
    entry.R = 7;
    entry.N = n;
    entry.auxiliary = 4;
    // The fraction is split at 16 bits: 620 000 = 0x975E0 gives 0x9 here and 0x75E0 in the low
    // part.
    entry.fractionHigh = fraction >> 16;
    entry.fractionLow = fraction & 0xFFFFu;
    entry.bandwidth = bandwidth;
    entry.power_level = power;
    entry.compander_lle_mode = compander;
    return entry;
}

namespace {

// The rows are filled by position, so the order of these members must match the columns of the
// table; many are the same type, and the compiler would not notice a swap.
struct ChannelRow {
    uint8_t rx, rxCode, tx, txCode, rxBw, txBw, taPower, repPower, repeater, autoScan, scramble;
    const char* name;
    uint8_t disable, taScan;
    bool scan;
};

}  // namespace

VirtualCP MakeSmallRadio() {
    VirtualCP cp;
    // Firmware R17 uses the newer maxCodes layout in both the read job and the radio information
    // job.
    cp.firmwarePhase = 'R';
    cp.firmwareVersion = '1';
    cp.firmwareRevision = '7';
    cp.codeplugPhase = 'A';
    cp.codeplugVersion = 3;
    cp.codeplugDevVersion = 1;
    cp.modelChars = {'P', 'V', 'D'};
    cp.modelNumbers = {4, 0, 8, 0, 1};
    SetBytes(cp.serial, "123ABCD5E7");
    cp.synth_base_int_part = 140;
    cp.serial_clone_compatibility = 2;

    cp.maxChannels = 8;
    // The channel rows use indexes 0 to 4, so this count and the entries set at the end must
    // change with them. The range limits below equal the first and last entry.
    cp.max_valid_freqs = 5;
    cp.start_freq = 151820000;
    cp.end_freq = 154600000;
    cp.disable_keypad_beep_feature = 1;
    cp.enable_reverse_burst = 1;
    cp.disable_ivox_feature = 1;
    cp.hiddenLimitFlag = 1;  // kept in the record, not in the profile
    cp.max_call_tones = 3;
    cp.maxPresetButtons = 2;
    cp.maxCodes = 129;
    cp.power_cntrl_enabled = 1;
    cp.programming_mode_enabled = 1;
    cp.disable_repeater_feature = 1;
    cp.disable_channel_enable = 1;
    cp.talkaround_scan_enable = 1;

    SetBytes(cp.password, "1234");
    cp.disableRestoreFactoryDefault = 1;
    cp.backlight_enabled = 1;
    cp.timeoutTimer = 180;
    cp.vox_level = 2;
    cp.ivol_level = 1;
    cp.microphoneGain = 1;
    cp.accessoryMicrophoneGain = 2;
    cp.disableBatterySave = 1;
    SetButtonEntry(cp, kButtonSide1, 3);
    SetButtonEntry(cp, kButtonSide2, 12);
    SetButtonEntry(cp, kButtonUpperRight, 4);
    SetButtonEntry(cp, kButtonLowerLeft, 7);
    SetButtonEntry(cp, kButtonLowerRight, 9);
    SetButtonEntry(cp, 7, 5);  // not a profile button
    cp.numberChannels = 8;
    cp.voice_language = 7;
    // Tone codes 124 to 129 select the first six words, in tenths of Hz (693 is 69.3 Hz); codes
    // 214 to 219 select the last six.
    cp.customTones = {693,   1000,  1500,  2000,  2500,  2550,
                      0x1FF, 0x0FF, 0x001, 0x777, 0x123, 0x456};  // last six not written
    SetBytes(cp.powerupString, "WELCOME ");
    cp.rogerBeepTone = 1;
    cp.backlight_timeout = 5;
    cp.callTone = 2;
    cp.keypadBeep = 1;
    cp.presetChannel = {1, 4};

    // The codes cover no tone, standard, custom and inverted kinds. The names include characters
    // XML must escape, a blank name, and leading and trailing blanks that must not be trimmed. The
    // fourth and fifth rows have different receive and transmit frequencies.
    const ChannelRow rows[] = {
        {0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, "CH1", 0, 0, true},
        {1, 39, 1, 39, 0, 0, 1, 0, 0, 0, 1, "R&D <2>", 0, 1, false},
        {2, 124, 2, 130, 1, 0, 0, 1, 1, 1, 3, "\"Q\"", 1, 0, true},
        {3, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, "        ", 0, 0, false},
        {4, 38, 3, 121, 1, 1, 1, 1, 1, 1, 2, "CH1", 1, 1, true},  // duplicate of channel 0
        {0, 219, 1, 213, 0, 1, 0, 0, 0, 0, 0, "CHAN 01", 0, 0, false},
        {1, 122, 2, 123, 1, 0, 0, 0, 0, 1, 0, "  PAD   ", 0, 0, true},
        {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "ABCDEFGH", 0, 0, true},
    };
    int j = 0;
    for (const ChannelRow& row : rows) {
        ChannelRecord& ch = cp.channels[static_cast<size_t>(j)];
        ch.rx_freq_ndx = row.rx;
        ch.rx_code = row.rxCode;
        ch.tx_freq_ndx = row.tx;
        ch.tx_code = row.txCode;
        ch.rx_bw = row.rxBw;
        ch.tx_bw = row.txBw;
        ch.talkaround_power = row.taPower;
        ch.repeater_power = row.repPower;
        ch.repeater = row.repeater;
        ch.autoScan = row.autoScan;
        ch.scramble_code = row.scramble;
        // A name longer than the field is cut, and one that fills it has no terminating zero.
        SetBytes(ch.name, row.name);
        ch.disable_channel = row.disable;
        ch.talkaround_scan = row.taScan;
        // Scan membership is set through the whole record by channel number, which is why j runs
        // beside the row.
        SetInScanList(cp, j, row.scan);
        ++j;
    }
    // base 140: 1 050 000 x (140 + N) + F
    cp.frequencies[0] = MakeEntry(4, 620000, 1, 1, 0);  // 151 820 000
    cp.frequencies[1] = MakeEntry(4, 680000, 1, 0, 1);  // 151 880 000
    cp.frequencies[2] = MakeEntry(4, 740000, 0, 1, 0);  // 151 940 000
    // N = 7 gives 1 050 000 x 147 = 154 350 000, and 220 000 more makes 154 570 000.
    cp.frequencies[3] = MakeEntry(7, 220000, 3, 3, 1);  // 154 570 000
    cp.frequencies[4] = MakeEntry(7, 250000, 2, 2, 0);  // 154 600 000
    return cp;
}

std::string ReadTestData(const std::string& relativePath) {
    // Binary mode keeps line ends as they are, so texts can be compared byte for byte.
    std::ifstream in(std::string(VELM_TEST_DATA_DIR) + "/" + relativePath, std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened adds nothing here, so the caller gets an empty string and no
    // error.
    content << in.rdbuf();
    return content.str();
}

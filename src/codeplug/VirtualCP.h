// The decoded codeplug record: everything the program keeps of a radio's memory between a
// read, the profile text and a write. One at a time, owned by whoever runs the transfer.
// Field names follow the profile attribute names they become.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int kMaxChannelRecords = 19;
inline constexpr int kMaxFrequencyEntries = 99;
inline constexpr int kCustomToneWords = 12;
inline constexpr size_t kButtonMapBytes = 8;  // sixteen 4-bit entries
inline constexpr size_t kScanListBytes = 3;   // a 24-bit field

struct ChannelRecord {
    uint8_t rx_freq_ndx = 0;
    uint8_t rx_code = 0;
    uint8_t tx_freq_ndx = 0;
    uint8_t tx_code = 0;
    uint8_t rx_bw = 0;
    uint8_t tx_bw = 0;
    uint8_t talkaround_power = 0;
    uint8_t repeater_power = 0;
    uint8_t repeater = 0;
    uint8_t autoScan = 0;
    uint8_t disable_channel = 0;
    uint8_t talkaround_scan = 0;
    uint8_t scramble_code = 0;
    std::array<char, 8> name{};
    uint8_t checksum = 0;  // as stored in the radio; not verified
};

struct FrequencyEntry {
    uint8_t R = 0;  // reference divider
    uint8_t N = 0;  // integer offset from the synthesizer base
    uint8_t power_level = 0;
    uint8_t compander_lle_mode = 0;
    uint8_t bandwidth = 0;
    uint8_t auxiliary = 0;
    uint32_t fractionHigh = 0;  // fraction bits 26-16
    uint32_t fractionLow = 0;   // fraction bits 15-0
};

struct VirtualCP {
    // Firmware identity (from the Read firmware identity command).
    char firmwarePhase = 0;
    char firmwareVersion = 0;
    char firmwareRevision = 0;

    // Factory block.
    char codeplugPhase = 0;
    uint8_t codeplugVersion = 0;
    uint8_t codeplugDevVersion = 0;
    std::array<char, 3> modelChars{};
    std::array<uint8_t, 5> modelNumbers{};
    std::array<char, 10> serial{};

    uint32_t synth_base_int_part = 0;

    // Limits.
    uint8_t maxChannels = 0;
    uint8_t max_valid_freqs = 0;
    uint32_t start_freq = 0;
    uint32_t end_freq = 0;
    uint8_t disable_time_out_timer = 0;
    uint8_t hiddenLimitFlag = 0;  // a capability flag the radio has and no profile shows
    uint8_t disable_keypad_beep_feature = 0;
    uint8_t disable_roger_beep_feature = 0;
    uint8_t disable_busy_led_mode = 0;
    uint8_t enable_reverse_burst = 0;
    uint8_t disable_vox_feature = 0;
    uint8_t disable_ivox_feature = 0;
    uint8_t disable_scramble_feature = 0;
    uint8_t disable_battery_save_feature = 0;
    uint8_t factory_reset_disable = 0;
    uint8_t disable_scan_mode = 0;
    uint8_t disable_repeater_feature = 0;
    uint8_t call_feature_disable = 0;
    uint8_t monitor_feature_disable = 0;
    uint8_t disable_keypad_lock_feature = 0;
    uint8_t voice_chip_enable = 0;
    uint8_t disable_channel_enable = 0;
    uint8_t talkaround_scan_enable = 0;
    uint8_t max_call_tones = 0;
    uint8_t maxPresetButtons = 0;
    uint32_t maxCodes = 0;
    uint8_t power_cntrl_enabled = 0;
    uint8_t backlight_button_enabled = 0;
    uint8_t programming_mode_enabled = 0;

    // Settings.
    std::array<char, 4> password{};
    uint8_t disableLED = 0;
    uint8_t disableRestoreFactoryDefault = 0;
    uint8_t backlight_enabled = 0;
    uint8_t timeoutTimer = 0;
    uint8_t reverseBurst = 0;
    uint8_t vox_level = 0;
    uint8_t ivol_level = 0;
    uint8_t microphoneGain = 0;
    uint8_t accessoryMicrophoneGain = 0;
    uint8_t batteryType = 0;
    uint8_t disableBatterySave = 0;
    // Sixteen 4-bit button entries as the radio has them (see ButtonMap.h).
    std::array<uint8_t, kButtonMapBytes> buttonMap{};
    // One in_scanlist bit per channel, channel j in byte j / 8, bit j % 8.
    std::array<uint8_t, kScanListBytes> scanList{};
    uint8_t numberChannels = 0;
    uint8_t voice_language = 0;
    std::array<char, 8> powerupString{};
    uint8_t disableSelectableScramble = 0;
    uint8_t rogerBeepTone = 0;
    uint8_t keypadLock = 0;
    uint8_t keypadBeep = 0;
    uint8_t callTone = 0;
    std::array<uint8_t, 2> presetChannel{};
    uint8_t backlight_timeout = 0;

    std::array<ChannelRecord, kMaxChannelRecords> channels{};
    // TSQcode124..129, then TSQcode214..219; 0xFFFF when cleared.
    std::array<uint16_t, kCustomToneWords> customTones{};
    std::array<FrequencyEntry, kMaxFrequencyEntries> frequencies{};

    uint8_t serial_clone_compatibility = 0;

    VirtualCP() { Clear(); }
    // All fields 0, the custom tone words 0xFFFF.
    void Clear() {
        *this = VirtualCP(0);
        customTones.fill(0xFFFF);
    }

  private:
    explicit VirtualCP(int) {}
};

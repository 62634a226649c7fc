/*
 * Holds one constant table that ties controls of the settings pages to the profile attributes they
 * edit, with label, list entries, hiding conditions and refusal message, and converts between
 * stored values and list positions. The small constexpr helpers build the rows at compile time, so
 * nothing here changes at run time and there is no set-up order to respect. A caller takes the
 * rows of a page from SettingsOfPage, then uses PositionOfValue to show a stored value and
 * ValueAtPosition to get the value to store. Rows refer to the choice and condition arrays through
 * spans, so those arrays must have static storage.
 */
#include "catalogue/SettingCatalogue.h"

#include <algorithm>

namespace {

using E = ESettingElement;
using K = ESettingKind;
using S = EChoiceSource;
using H = EHideTest;

// Messages shown when the rules refuse a value.
constexpr uint32_t kInvalidValue = 261;
constexpr uint32_t kInvalidPassword = 327;
constexpr uint32_t kInvalidPowerUpText = 280;
constexpr uint32_t kInvalidStationId = 491;
constexpr uint32_t kInvalidHangtime = 492;
constexpr uint32_t kInvalidLowBattery = 506;
// Shared by the six rows TSQcode124 to TSQcode129, as the next number is by TSQcode214 to
// TSQcode219, so a new text must suit the whole group.
constexpr uint32_t kInvalidCustomTone = 5134;
constexpr uint32_t kInvalidCustomDigitalCode = 5135;
// Used by the five button feature rows; the two preset channel rows take the number after it.
constexpr uint32_t kFeatureTwice = 281;
constexpr uint32_t kChannelNotSelectable = 282;

// Lists.
constexpr SChoice kRepeaterIdModes[] = {{0, 414}, {1, 493}, {2, 494}, {3, 495}};
// Read side by side with the timeout list below: position 2 stores enabled 1 and timeout 10. Both
// lists serve control 1060, so they must keep the same length, order and texts. Value 1 stands
// twice, so this list alone cannot tell position 1 from position 2.
constexpr SChoice kBackLightEnabled[] = {{0, 214}, {1, 215}, {1, 216}};
constexpr SChoice kBackLightTimeout[] = {{0, 214}, {5, 215}, {10, 216}};
constexpr SChoice kBatteryAlerts[] = {{0, 414}, {1, 496}, {2, 497}, {3, 498}, {4, 499}};
// The stored values are 60, 120 and 180, not positions. With the Floor rule a stored 150 shows
// position 1 (120), and a stored 30, lower than every entry, shows position 0.
constexpr SChoice kTimeoutTimers[] = {{60, 217}, {120, 218}, {180, 219}};
constexpr SChoice kReverseBursts[] = {{0, 224}, {1, 225}};
constexpr SChoice kBatteryTypes[] = {{0, 226}, {1, 227}};
// Three audio rows share this list: both microphone gains and ivol_level. An entry added here
// appears in all three, which is why the VOX levels have a list of their own with a fourth entry.
constexpr SChoice kGains[] = {{0, 181}, {1, 182}, {2, 183}};
constexpr SChoice kVoxLevels[] = {{0, 181}, {1, 182}, {2, 183}, {3, 193}};
// Values jump from 2 to 7, so position and value differ: position 3 stores 7. The row uses First,
// so an unlisted 5 shows position 0, where Floor would have picked position 2.
constexpr SChoice kLanguages[] = {{0, 541}, {1, 542}, {2, 543}, {7, 531}};
constexpr SChoice kScrambleButton[] = {{0, 340}, {1, 341}};
// Lists of pages still to come; their texts arrive with the pages.
constexpr SChoice kTwo[] = {{0, 0}, {1, 0}};
// Frequency table: the bandwidth texts take "12.5" or "25" (strings 189, 190) for their %s.
constexpr SChoice kBandwidthRules[] = {{0, 386}, {1, 387}, {2, 289}, {3, 290}};
// Used with First, like the bandwidth rules: a stored 9 shows position 0, while Floor would show
// position 3, the highest entry.
constexpr SChoice kPowerRules[] = {{0, 388}, {1, 389}, {2, 294}, {3, 295}};
// Values start at 2, so position 0 stores 2 and position 1 stores 3. A stored 0 is not in the list
// and shows position 0.
constexpr SChoice kCompanderModes[] = {{2, 465}, {3, 466}};
// Channel page: bandwidth "12.5" and "25" (in the language's decimals), power, scramble code.
constexpr SChoice kChannelBandwidths[] = {{0, 189}, {1, 190}};
constexpr SChoice kChannelPowers[] = {{0, 191}, {1, 192}};
// String 193 is also the last entry of the VOX levels, so changing that string alters both lists.
constexpr SChoice kScrambleCodes[] = {{0, 193}, {1, 194}, {2, 195}, {3, 196}};

// Hiding conditions.
constexpr SHideWhen kTimerOff[] = {{H::NonZero, "disable_time_out_timer"}};
constexpr SHideWhen kFactoryResetOff[] = {{H::NonZero, "factory_reset_disable"}};
// The test follows the sense of the flag. Attributes that switch a feature off hide the control
// when they are not zero; this one switches a feature on, so zero hides it. Picking the wrong test
// inverts the visibility.
constexpr SHideWhen kReverseBurstOff[] = {{H::Zero, "enable_reverse_burst"}};
constexpr SHideWhen kBatterySaveOff[] = {{H::NonZero, "disable_battery_save_feature"}};
constexpr SHideWhen kBusyLedOff[] = {{H::NonZero, "disable_busy_led_mode"}};
constexpr SHideWhen kVoxOff[] = {{H::NonZero, "disable_vox_feature"}};
constexpr SHideWhen kIvoxOff[] = {{H::NonZero, "disable_ivox_feature"}};
constexpr SHideWhen kRogerBeepOff[] = {{H::NonZero, "disable_roger_beep_feature"}};
constexpr SHideWhen kKeypadBeepOff[] = {{H::NonZero, "disable_keypad_beep_feature"}};
constexpr SHideWhen kNoVoiceChip[] = {{H::Zero, "voice_chip_enable"}};
constexpr SHideWhen kKeypadLockOff[] = {{H::NonZero, "disable_keypad_lock_feature"}};
// Serves two pages: the scramble button option on Buttons and the scramble code on Channel.
// Changing the condition affects both.
constexpr SHideWhen kScrambleOff[] = {{H::NonZero, "disable_scramble_feature"}};
// Despite its first word this attribute permits the disable-channel box, so the test is Zero, not
// NonZero as for the neighbouring "disable_" attributes.
constexpr SHideWhen kChannelEnableOff[] = {{H::Zero, "disable_channel_enable"}};
constexpr SHideWhen kNoPowerControl[] = {{H::Zero, "power_cntrl_enabled"}};
// Reads no attribute, hence the null name; it refers to control 1024, the repeater box on the
// Channel page. The transmit rows thus depend on that box, which has its own condition,
// kRepeaterOff. Control numbers repeat between pages, so this condition suits Channel rows only.
constexpr SHideWhen kNoRepeater[] = {{H::ControlHidden, nullptr, 0, 1024}};
constexpr SHideWhen kNoRepeaterPower[] = {{H::ControlHidden, nullptr, 0, 1024},
                                          {H::Zero, "power_cntrl_enabled"}};
constexpr SHideWhen kRepeaterOff[] = {{H::NonZero, "disable_repeater_feature"}};
constexpr SHideWhen kTalkaroundScanOff[] = {{H::NonZero, "disable_repeater_feature"},
                                            {H::Zero, "talkaround_scan_enable"}};
constexpr SHideWhen kScanOff[] = {{H::NonZero, "disable_scan_mode"}};
// Applies to the rows TSQcode124 to TSQcode129; the digital code rows have their own threshold in
// the next array. Both compare the same attribute, maxCodes, so raising it can bring up one page's
// fields before the other's.
constexpr SHideWhen kNoCustomTones[] = {{H::Below, "maxCodes", 123}};
constexpr SHideWhen kNoCustomDigitalCodes[] = {{H::Below, "maxCodes", 214}};

// The span keeps only a pointer and a length, so pass a named array of this file, not a temporary.
// The rule for unlisted values has no default: each list row must choose Floor or First. A row
// that needs its own refusal must also pass the hiding conditions, as {} when it has none.
constexpr SSetting List(const char* page, int control, int label, uint32_t labelText, E element,
                        const char* attribute, std::span<const SChoice> choices,
                        EUnlistedValue unlisted, std::span<const SHideWhen> hidden = {},
                        uint32_t refusal = kInvalidValue) {
    return {page,    control,  label,   labelText, element, 0,      attribute,
            K::List, S::Fixed, choices, unlisted,  hidden,  refusal};
}

// A check row has no choices, so its First entry is only a filler. PositionOfValue gives 0 for
// such a row and ValueAtPosition gives no value, so neither can convert a box's state.
constexpr SSetting Check(const char* page, int control, int label, uint32_t labelText, E element,
                         const char* attribute, std::span<const SHideWhen> hidden = {},
                         uint32_t refusal = kInvalidValue) {
    return {page,
            control,
            label,
            labelText,
            element,
            0,
            attribute,
            K::Check,
            S::Fixed,
            {},
            EUnlistedValue::First,
            hidden,
            refusal};
}

// The last two parameters stand in the opposite order to List and Check: refusal first, then
// hiding conditions. Refusal also defaults to 0 here instead of kInvalidValue, which is what the
// channel name and the frequency rows get.
constexpr SSetting Field(const char* page, int control, int label, uint32_t labelText, E element,
                         const char* attribute, K kind, uint32_t refusal = 0,
                         std::span<const SHideWhen> hidden = {}) {
    return {page,
            control,
            label,
            labelText,
            element,
            0,
            attribute,
            kind,
            S::Fixed,
            {},
            EUnlistedValue::First,
            hidden,
            refusal};
}

// Choices stay empty because the entries come from elsewhere, as the source says; the two position
// functions therefore cannot be used on these rows. Label, label text and refusal are left at 0
// for Labelled or ChannelSource to fill in. The element index separates rows with the same
// attribute: the two preset channels are 0 and 1.
constexpr SSetting Source(const char* page, int control, E element, int elementIndex,
                          const char* attribute, S source, std::span<const SHideWhen> hidden = {}) {
    return {page,
            control,
            0,
            0,
            element,
            elementIndex,
            attribute,
            K::List,
            source,
            {},
            EUnlistedValue::First,
            hidden,
            0};
}

// A row with its label and the message shown when the rule refuses a value.
constexpr SSetting Labelled(SSetting setting, int label, uint32_t labelText, uint32_t refusal) {
    // The row arrives by value, so this changes a copy and returns it, which lets the call stand
    // inside the constexpr table.
    setting.label = label;
    setting.labelText = labelText;
    setting.refusal = refusal;
    return setting;
}

// A channel page list whose entries come from the profile.
constexpr SSetting ChannelSource(int control, int label, uint32_t labelText, const char* attribute,
                                 S source, std::span<const SHideWhen> hidden = {}) {
    // Fixes the page, element and index for channel lists. Unlike Labelled it leaves the refusal
    // at 0.
    SSetting setting = Source("Channel", control, E::Channel, 0, attribute, source, hidden);
    setting.label = label;
    setting.labelText = labelText;
    return setting;
}

constexpr auto Floor = EUnlistedValue::Floor;
constexpr auto First = EUnlistedValue::First;

// Row order matters, because SettingsOfPage keeps it and the back light needs its enabled row
// ahead of its timeout row. A control number identifies a row only together with its page (1026 is
// used on Settings and on AudioSettings), and even then control 1060 has two rows, told apart by
// their attribute. The last row is written out directly, as an action with no attribute; the
// members it omits take their defaults.
constexpr SSetting kCatalogue[] = {
    // General settings page (the password's confirmation box only checks what was typed).
    Field("Settings", 1059, 1050, 199, E::Setting, "password", K::Text, kInvalidPassword),
    Field("Settings", 1003, 1052, 201, E::Setting, "powerupString", K::Text, kInvalidPowerUpText),
    Field("Settings", 1004, 1054, 484, E::Setting, "stationID", K::Text, kInvalidStationId),
    List("Settings", 1061, 1058, 485, E::Setting, "rep_id_mode", kRepeaterIdModes, Floor),
    Check("Settings", 1037, 1053, 202, E::Setting, "disableLED", kBusyLedOff),
    Check("Settings", 1039, 1055, 204, E::Setting, "disableRestoreFactoryDefault",
          kFactoryResetOff),
    Check("Settings", 1041, 1057, 240, E::Limit, "programming_mode_enabled"),
    Check("Settings", 1040, 1024, 211, E::Setting, "disableBatterySave", kBatterySaveOff),
    // One list writes both: enabled first, then the timeout.
    List("Settings", 1060, 1056, 205, E::Setting, "backlight_enabled", kBackLightEnabled, Floor),
    List("Settings", 1060, 1056, 205, E::Setting, "backlight_timeout", kBackLightTimeout, Floor),
    Field("Settings", 1005, 1062, 486, E::Setting, "rep_hangtime", K::Number, kInvalidHangtime),
    Field("Settings", 1006, 1066, 505, E::Setting, "low_battery_tx", K::Number, kInvalidLowBattery),
    List("Settings", 1063, 1064, 487, E::Setting, "onbatt_alert", kBatteryAlerts, Floor),
    Check("Settings", 1038, 1065, 488, E::Setting, "courtesy_over"),
    List("Settings", 1026, 1016, 206, E::Setting, "timeoutTimer", kTimeoutTimers, Floor, kTimerOff),
    List("Settings", 1028, 1018, 208, E::Setting, "reverseBurst", kReverseBursts, Floor,
         kReverseBurstOff),
    List("Settings", 1029, 1019, 210, E::Setting, "batteryType", kBatteryTypes, Floor),

    // Audio settings page.
    List("AudioSettings", 1025, 1020, 173, E::Setting, "microphoneGain", kGains, Floor),
    List("AudioSettings", 1026, 1021, 174, E::Setting, "accessoryMicrophoneGain", kGains, Floor),
    List("AudioSettings", 1027, 1022, 175, E::Setting, "vox_level", kVoxLevels, Floor, kVoxOff),
    List("AudioSettings", 1028, 1023, 176, E::Setting, "ivol_level", kGains, Floor, kIvoxOff),
    List("AudioSettings", 1030, 1029, 527, E::Setting, "voice_language", kLanguages, First,
         kNoVoiceChip),
    Check("AudioSettings", 1017, 1024, 177, E::Setting, "rogerBeepTone", kRogerBeepOff),
    Check("AudioSettings", 1018, 1014, 178, E::Setting, "keypadBeep", kKeypadBeepOff),

    // Buttons page: the five buttons' features (from the button-list document), the options
    // a feature brings up beside its button, and the keypad lock.
    Check("Buttons", 1038, 1054, 203, E::Setting, "keypadLock", kKeypadLockOff),
    Labelled(Source("Buttons", 1001, E::Setting, 0, "side1_but", S::ButtonFunctions), 1009, 160,
             kFeatureTwice),
    Labelled(Source("Buttons", 1002, E::Setting, 0, "side2_but", S::ButtonFunctions), 1010, 161,
             kFeatureTwice),
    Labelled(Source("Buttons", 1003, E::Setting, 0, "upper_right_but", S::ButtonFunctions), 1011,
             162, kFeatureTwice),
    Labelled(Source("Buttons", 1005, E::Setting, 0, "lower_left_but", S::ButtonFunctions), 1012,
             163, kFeatureTwice),
    Labelled(Source("Buttons", 1006, E::Setting, 0, "lower_right_but", S::ButtonFunctions), 1013,
             164, kFeatureTwice),
    List("Buttons", 1017, 1016, 339, E::Setting, "disableSelectableScramble", kScrambleButton,
         Floor, kScrambleOff),
    Labelled(Source("Buttons", 1030, E::Setting, 0, "callTone", S::CallTones), 1029, 207,
             kInvalidValue),
    Labelled(Source("Buttons", 1007, E::Preset, 0, "channel", S::Channels), 1014, 165,
             kChannelNotSelectable),
    Labelled(Source("Buttons", 1008, E::Preset, 1, "channel", S::Channels), 1015, 166,
             kChannelNotSelectable),

    // Channel page. The frequency lists, the repeater and the disable-channel boxes, the
    // receive bandwidth and power (copied to a hidden transmit side) are written by the page.
    Field("Channel", 1085, 1009, 429, E::Channel, "name", K::Text),
    Check("Channel", 1032, 1010, 528, E::Channel, "disable_channel", kChannelEnableOff, 0),
    ChannelSource(1016, 1003, 233, "rx_freq_ndx", S::FrequencyRows),
    List("Channel", 1018, 1004, 234, E::Channel, "rx_bw", kChannelBandwidths, Floor, {}, 0),
    List("Channel", 1028, 1031, 398, E::Channel, "talkaround_power", kChannelPowers, Floor,
         kNoPowerControl, 0),
    ChannelSource(1019, 1008, 235, "rx_code", S::ToneCodes),
    ChannelSource(1017, 1025, 233, "tx_freq_ndx", S::FrequencyRows, kNoRepeater),
    List("Channel", 1020, 1026, 234, E::Channel, "tx_bw", kChannelBandwidths, Floor, kNoRepeater,
         0),
    List("Channel", 1021, 1030, 241, E::Channel, "repeater_power", kChannelPowers, Floor,
         kNoRepeaterPower, 0),
    ChannelSource(1022, 1029, 235, "tx_code", S::ToneCodes, kNoRepeater),
    List("Channel", 1023, 1005, 237, E::Channel, "scramble_code", kScrambleCodes, Floor,
         kScrambleOff, 0),
    Check("Channel", 1024, 1006, 238, E::Channel, "repeater", kRepeaterOff, 0),
    Check("Channel", 1033, 1011, 529, E::Channel, "talkaround_scan", kTalkaroundScanOff, 0),
    Check("Channel", 1027, 1007, 239, E::Channel, "autoScan", kScanOff, 0),

    // Scan list page: the member list sets the membership of each enabled channel (Add>> and
    // <<Remove move the selected channels); a refused move shows "Invalid Value.".
    Check("ScanList", 1048, 1037, 188, E::Channel, "in_scanlist", kScanOff),

    // Frequency table page: the fields of the selected row.
    Field("Frequency", 1073, 1070, 243, E::Frequency, "freq", K::Number),
    List("Frequency", 1063, 1071, 244, E::Frequency, "bandwidth", kBandwidthRules, First, {}, 0),
    List("Frequency", 1064, 1072, 245, E::Frequency, "power_level", kPowerRules, First, {}, 0),
    List("Frequency", 1068, 1074, 537, E::Frequency, "compander_lle_mode", kCompanderModes, First,
         {}, 0),

    // Custom tone pages: the tone words in tenths of a hertz, the digital codes as numbers.
    Field("CustomizedTSQ", 1084, 1078, 472, E::Setting, "TSQcode124", K::Number, kInvalidCustomTone,
          kNoCustomTones),
    Field("CustomizedTSQ", 1085, 1079, 473, E::Setting, "TSQcode125", K::Number, kInvalidCustomTone,
          kNoCustomTones),
    Field("CustomizedTSQ", 1086, 1080, 474, E::Setting, "TSQcode126", K::Number, kInvalidCustomTone,
          kNoCustomTones),
    Field("CustomizedTSQ", 1087, 1081, 475, E::Setting, "TSQcode127", K::Number, kInvalidCustomTone,
          kNoCustomTones),
    Field("CustomizedTSQ", 1088, 1082, 476, E::Setting, "TSQcode128", K::Number, kInvalidCustomTone,
          kNoCustomTones),
    Field("CustomizedTSQ", 1089, 1083, 477, E::Setting, "TSQcode129", K::Number, kInvalidCustomTone,
          kNoCustomTones),
    Field("CustomizedCSQ", 1092, 1091, 518, E::Setting, "TSQcode214", K::Number,
          kInvalidCustomDigitalCode, kNoCustomDigitalCodes),
    Field("CustomizedCSQ", 1094, 1093, 519, E::Setting, "TSQcode215", K::Number,
          kInvalidCustomDigitalCode, kNoCustomDigitalCodes),
    Field("CustomizedCSQ", 1096, 1095, 520, E::Setting, "TSQcode216", K::Number,
          kInvalidCustomDigitalCode, kNoCustomDigitalCodes),
    Field("CustomizedCSQ", 1098, 1097, 521, E::Setting, "TSQcode217", K::Number,
          kInvalidCustomDigitalCode, kNoCustomDigitalCodes),
    Field("CustomizedCSQ", 1100, 1099, 522, E::Setting, "TSQcode218", K::Number,
          kInvalidCustomDigitalCode, kNoCustomDigitalCodes),
    Field("CustomizedCSQ", 1102, 1101, 523, E::Setting, "TSQcode219", K::Number,
          kInvalidCustomDigitalCode, kNoCustomDigitalCodes),

    // Channels overview: Add Channel makes the next record a used channel.
    {"Channels", 1041, 1068, 230, E::Channels, 0, nullptr, K::Action},
};

}  // namespace

// Returns a view of the static table, not a copy, so it stays valid for the whole run and can be
// kept.
std::span<const SSetting> SettingCatalogue() {
    return kCatalogue;
}

// Compares the whole key, case included; an unknown key gives an empty vector. The pointers are
// not null and refer to the static table, so they outlive the vector, and the rows come in table
// order.
std::vector<const SSetting*> SettingsOfPage(std::string_view pageKey) {
    std::vector<const SSetting*> settings;
    for (const SSetting& setting : kCatalogue) {
        if (pageKey == setting.page) {
            settings.push_back(&setting);
        }
    }
    return settings;
}

// Looks for an exact match first and falls back on the row's unlisted rule. The result is 0 also
// when nothing matched or the list is empty, so 0 does not prove that the value is listed.
int PositionOfValue(const SSetting& setting, int64_t value) {
    const std::span<const SChoice> choices = setting.choices;
    // The last position holding the value: a value that several positions share (the back
    // light's "on") leaves the choice to the control's other settings.
    for (size_t position = choices.size(); position-- > 0;) {
        // For the back light a stored enabled 1 gives position 2 here, while a timeout of 5 gives
        // position 1. The timeout is the one that identifies the entry.
        if (choices[position].value == value) {
            return static_cast<int>(position);
        }
    }
    // Stays 0 for rows with First, for an empty list, and for a value lower than all entries.
    int floor = 0;
    if (setting.unlisted == EUnlistedValue::Floor) {
        for (size_t position = 0; position < choices.size(); ++position) {
            // The last entry not above the value wins, which is the nearest lower one only while
            // the list is in ascending order. Keep new entries of Floor lists sorted. For the
            // timers, 150 passes 60 and 120 but not 180, giving position 1.
            if (choices[position].value <= value) {
                floor = static_cast<int>(position);
            }
        }
    }
    return floor;
}

// The way back from a position to the value to store. Going there and back need not return the
// same position: position 1 of the back light's enabled list gives 1, which PositionOfValue turns
// into 2.
std::optional<int64_t> ValueAtPosition(const SSetting& setting, int position) {
    // Negative positions are rejected before the cast to an unsigned type. Rows without fixed
    // choices have size 0, so every position gives nullopt, which callers must tell apart from a
    // stored 0.
    if (position < 0 || static_cast<size_t>(position) >= setting.choices.size()) {
        return std::nullopt;
    }
    return setting.choices[static_cast<size_t>(position)].value;
}

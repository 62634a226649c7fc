/*
 * Builds constant tables at compile time, each row tying a profile attribute name to one record
 * member, and hands them out as spans. The helper F turns a member pointer into a getter and a
 * setter, so a caller can loop over rows without knowing the members or their widths. Button rows
 * carry a map entry number instead. Row order is part of the format: moving a row moves the
 * attribute in the written text. The accessors at the end return views of static arrays, so
 * nothing is copied and a span stays valid for the whole run.
 */
#include "codeplug/DataAdaptorFields.h"

#include <array>

#include "codeplug/ButtonMap.h"

namespace {

// Splits a member pointer into its record type and its field type. The primary template has no
// body, so a template argument that is not a member pointer stops the build.
template <auto Member>
struct MemberOf;
template <class R, class T, T R::*Member>
struct MemberOf<Member> {
    using Record = R;
    using Type = T;
};

// Member is a template argument, not a function parameter, so the lambdas capture nothing and
// convert to the plain function pointers that ProfileField stores.
template <auto Member>
constexpr ProfileField<typename MemberOf<Member>::Record> F(const char* name, FieldKind kind) {
    using R = typename MemberOf<Member>::Record;
    using T = typename MemberOf<Member>::Type;
    // Reading widens the field to 32 bits and storing narrows back to the field's own type: 300
    // put into an 8-bit field becomes 44.
    return {name, kind, [](const R& r) { return static_cast<uint32_t>(r.*Member); },
            [](R& r, uint32_t value) { r.*Member = static_cast<T>(value); }};
}

constexpr FieldKind N = FieldKind::Number;
constexpr FieldKind B = FieldKind::Flag;

using V = VirtualCP;
using C = ChannelRecord;

// The array size is deduced from the rows, so adding one needs no count. The limits codec also
// handles hiddenLimitFlag, which has no row here and so does not travel through these tables.
constexpr std::array kLimit = {
    F<&V::maxChannels>("maxChannels", N),
    F<&V::max_valid_freqs>("max_valid_freqs", N),
    F<&V::start_freq>("start_freq", N),
    F<&V::end_freq>("end_freq", N),
    F<&V::disable_time_out_timer>("disable_time_out_timer", B),
    F<&V::disable_keypad_beep_feature>("disable_keypad_beep_feature", B),
    F<&V::disable_roger_beep_feature>("disable_roger_beep_feature", B),
    F<&V::disable_busy_led_mode>("disable_busy_led_mode", B),
    F<&V::enable_reverse_burst>("enable_reverse_burst", B),
    F<&V::disable_vox_feature>("disable_vox_feature", B),
    F<&V::disable_ivox_feature>("disable_ivox_feature", B),
    F<&V::disable_scramble_feature>("disable_scramble_feature", B),
    F<&V::disable_battery_save_feature>("disable_battery_save_feature", B),
    F<&V::factory_reset_disable>("factory_reset_disable", B),
    F<&V::disable_scan_mode>("disable_scan_mode", B),
    F<&V::max_call_tones>("max_call_tones", N),
    F<&V::maxPresetButtons>("maxPresetButtons", N),
    F<&V::maxCodes>("maxCodes", N),
    F<&V::power_cntrl_enabled>("power_cntrl_enabled", B),
    F<&V::backlight_button_enabled>("backlight_button_enabled", B),
    F<&V::programming_mode_enabled>("programming_mode_enabled", B),
    F<&V::call_feature_disable>("call_feature_disable", B),
    F<&V::monitor_feature_disable>("monitor_feature_disable", B),
    F<&V::disable_keypad_lock_feature>("disable_keypad_lock_feature", B),
    F<&V::disable_repeater_feature>("disable_repeater_feature", B),
    F<&V::disable_channel_enable>("disable_channel_enable", B),
    F<&V::talkaround_scan_enable>("talkaround_scan_enable", B),
    F<&V::voice_chip_enable>("voice_chip_enable", B),
};

// batteryType is a flag here although its name suggests a choice of several: a profile text of "2"
// reads as 0.
constexpr std::array kSettingBeforeButtons = {
    F<&V::disableLED>("disableLED", B),
    F<&V::disableRestoreFactoryDefault>("disableRestoreFactoryDefault", B),
    F<&V::backlight_enabled>("backlight_enabled", B),
    F<&V::timeoutTimer>("timeoutTimer", N),
    F<&V::reverseBurst>("reverseBurst", B),
    F<&V::vox_level>("vox_level", N),
    F<&V::ivol_level>("ivol_level", N),
    F<&V::microphoneGain>("microphoneGain", N),
    F<&V::accessoryMicrophoneGain>("accessoryMicrophoneGain", N),
    F<&V::batteryType>("batteryType", B),
    F<&V::disableBatterySave>("disableBatterySave", B),
};

// Buttons are reached through GetButtonEntry and SetButtonEntry by entry number, so these rows
// hold no getter or setter and need their own loop.
constexpr std::array kButtons = {
    ButtonField{"side1_but", kButtonSide1},
    ButtonField{"side2_but", kButtonSide2},
    ButtonField{"upper_right_but", kButtonUpperRight},
    ButtonField{"lower_left_but", kButtonLowerLeft},
    ButtonField{"lower_right_but", kButtonLowerRight},
};

constexpr std::array kSettingAfterButtons = {
    F<&V::numberChannels>("numberChannels", N),
    F<&V::voice_language>("voice_language", N),
};

constexpr std::array kSettingAfterPowerup = {
    F<&V::rogerBeepTone>("rogerBeepTone", B),
    F<&V::disableSelectableScramble>("disableSelectableScramble", B),
    F<&V::backlight_timeout>("backlight_timeout", N),
    F<&V::callTone>("callTone", N),
    F<&V::keypadLock>("keypadLock", B),
    F<&V::keypadBeep>("keypadBeep", B),
};

// Kinds matter beyond reading: FieldCapacity measures just the Number rows, here the two frequency
// indexes, the two codes and scramble_code.
constexpr std::array kChannelBeforeName = {
    F<&C::rx_freq_ndx>("rx_freq_ndx", N),
    F<&C::rx_code>("rx_code", N),
    F<&C::tx_freq_ndx>("tx_freq_ndx", N),
    F<&C::tx_code>("tx_code", N),
    F<&C::rx_bw>("rx_bw", B),
    F<&C::tx_bw>("tx_bw", B),
    F<&C::talkaround_power>("talkaround_power", B),
    F<&C::repeater_power>("repeater_power", B),
    F<&C::repeater>("repeater", B),
    F<&C::autoScan>("autoScan", B),
    F<&C::scramble_code>("scramble_code", N),
};

// Both rows are flags, so FieldCapacity gets no entries from this table.
constexpr std::array kChannelAfterName = {
    F<&C::disable_channel>("disable_channel", B),
    F<&C::talkaround_scan>("talkaround_scan", B),
};

}  // namespace

std::span<const ProfileField<VirtualCP>> LimitFields() {
    return kLimit;
}
std::span<const ProfileField<VirtualCP>> SettingFieldsBeforeButtons() {
    return kSettingBeforeButtons;
}
std::span<const ButtonField> SettingButtonFields() {
    return kButtons;
}
std::span<const ProfileField<VirtualCP>> SettingFieldsAfterButtons() {
    return kSettingAfterButtons;
}
std::span<const ProfileField<VirtualCP>> SettingFieldsAfterPowerup() {
    return kSettingAfterPowerup;
}
std::span<const ProfileField<ChannelRecord>> ChannelFieldsBeforeName() {
    return kChannelBeforeName;
}
std::span<const ProfileField<ChannelRecord>> ChannelFieldsAfterName() {
    return kChannelAfterName;
}

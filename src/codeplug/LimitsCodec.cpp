/*
 * Moves the radio's limits between their 20-byte block and the record through one table of bit
 * positions that serves both directions. maxCodes stays outside that table because its byte
 * depends on the layout the caller chooses, and the same choice must be made for encoding and
 * decoding. The repeater rule is a separate step that adjusts the record after decoding.
 */
#include "codeplug/LimitsCodec.h"

#include "codeplug/BitField.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/RadioIdentity.h"

namespace {

using F = BitField<VirtualCP>;
using V = VirtualCP;

// Each row gives byte, top bit, width and member: {4, 4, 5} is bits 4 to 0 of byte 4, so
// maxChannels reaches at most 31. max_valid_freqs fills a byte and can exceed the table size,
// which FrequencyEntryCount caps.
constexpr F kLimitFields[] = {
    {4, 4, 5, &V::maxChannels},
    {6, 7, 8, &V::max_valid_freqs},
    {7, 5, 1, &V::programming_mode_enabled},
    {7, 4, 2, &V::maxPresetButtons},
    {7, 2, 1, &V::voice_chip_enable},
    {7, 1, 1, &V::disable_channel_enable},
    {7, 0, 1, &V::talkaround_scan_enable},
    {8, 2, 3, &V::max_call_tones},
    {10, 7, 1, &V::disable_time_out_timer},
    {10, 6, 1, &V::hiddenLimitFlag},
    {10, 5, 1, &V::disable_keypad_beep_feature},
    {10, 4, 1, &V::disable_roger_beep_feature},
    {10, 3, 1, &V::disable_busy_led_mode},
    {10, 2, 1, &V::enable_reverse_burst},
    {10, 1, 1, &V::disable_vox_feature},
    {10, 0, 1, &V::disable_ivox_feature},
    {11, 7, 1, &V::disable_scramble_feature},
    {11, 6, 1, &V::disable_battery_save_feature},
    {11, 5, 1, &V::factory_reset_disable},
    {11, 4, 1, &V::disable_scan_mode},
    {11, 3, 1, &V::backlight_button_enabled},
    {11, 2, 1, &V::power_cntrl_enabled},
    {13, 7, 1, &V::disable_repeater_feature},
    {13, 6, 1, &V::call_feature_disable},
    {13, 5, 1, &V::monitor_feature_disable},
    {16, 3, 1, &V::disable_keypad_lock_feature},
};

// Seven bits hold up to 127 codes, eight bits up to 255.
constexpr int kOldCodesTopBit = 6;
constexpr int kOldCodesWidth = 7;
constexpr int kNewCodesWidth = 8;

}  // namespace

void DecodeLimits(CConstByteView limits, bool newCodesLayout, VirtualCP& cp) {
    const CConstByteView bytes = limits.Sub(0, MemoryMap::kLimitsLength);
    DecodeFields<VirtualCP>(kLimitFields, bytes, cp);
    cp.maxCodes = newCodesLayout
                      ? bytes.Bits(MemoryMap::kLimitsNewCodesByte, 7, kNewCodesWidth)
                      : bytes.Bits(MemoryMap::kLimitsOldCodesByte, kOldCodesTopBit, kOldCodesWidth);
}

void EncodeLimits(const VirtualCP& cp, bool newCodesLayout, CByteView limits) {
    const CByteView bytes = limits.Sub(0, MemoryMap::kLimitsLength);
    EncodeFields<VirtualCP>(kLimitFields, cp, bytes);
    // The byte of the layout not chosen keeps its contents, since no table row touches byte 5 or
    // byte 18.
    if (newCodesLayout) {
        bytes.SetBits(MemoryMap::kLimitsNewCodesByte, 7, kNewCodesWidth, cp.maxCodes);
    } else {
        bytes.SetBits(MemoryMap::kLimitsOldCodesByte, kOldCodesTopBit, kOldCodesWidth, cp.maxCodes);
    }
}

// Run this after DecodeLimits, which sets the flag from byte 13 bit 7 and would undo the change.
// Both tests work from cp, so its identity must be filled in too.
void ApplyRepeaterFeatureRule(VirtualCP& cp) {
    if (IsHandheldPowerClass(PowerClass(cp)) && !IsDisplayRadio(cp)) {
        cp.disable_repeater_feature = 0;
    }
}

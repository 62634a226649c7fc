#include "codeplug/SettingsCodec.h"

#include <algorithm>
#include <array>

#include "codeplug/BitField.h"
#include "codeplug/ButtonMap.h"
#include "codeplug/MemoryMap.h"

namespace {

using F = BitField<VirtualCP>;
using V = VirtualCP;

// Each row gives byte, highest bit, width and member: {0, 3, 2} is byte 0 bits 3-2. A row added
// here takes effect in decoding and encoding alike.
constexpr F kSettingFields[] = {
    {0, 7, 4, &V::accessoryMicrophoneGain},
    {0, 3, 2, &V::microphoneGain},
    {0, 1, 2, &V::vox_level},
    {1, 7, 2, &V::ivol_level},
    {1, 5, 1, &V::backlight_enabled},
    {1, 4, 1, &V::reverseBurst},
    {1, 3, 1, &V::keypadBeep, true},  // bit set: keypad beep off
    {1, 2, 1, &V::keypadLock},
    {1, 1, 1, &V::rogerBeepTone},
    {1, 0, 1, &V::batteryType},
    {2, 7, 1, &V::disableRestoreFactoryDefault},
    {3, 6, 1, &V::disableBatterySave},
    {3, 5, 1, &V::disableSelectableScramble},
    {3, 3, 4, &V::callTone},
    {6, 7, 1, &V::disableLED},
    {6, 6, 7, &V::numberChannels},
    {7, 7, 8, &V::backlight_timeout},
    {8, 7, 8, &V::timeoutTimer},
    {32, 7, 3, &V::voice_language},
};

constexpr size_t kPresetOffset = 4;
constexpr size_t kPasswordOffset = 9;
constexpr size_t kButtonMapOffset = 13;
constexpr size_t kScanListOffset = 21;
// The eight button bytes fill 13-20, so the scan list must start at 21; a mismatch stops the
// build.
static_assert(kButtonMapOffset + kButtonMapBytes == kScanListOffset);
constexpr size_t kPowerupOffset = 24;
constexpr size_t kScrambleByte = 3;
constexpr int kScrambleBit = 4;
constexpr size_t kVoiceLanguageByte = 32;

// Button entries a profile sets; the radio keeps the others.
constexpr std::array<int, 5> kProfileButtons = {kButtonUpperRight, kButtonSide1, kButtonLowerLeft,
                                                kButtonLowerRight, kButtonSide2};

}  // namespace

std::span<const BitField<VirtualCP>> SettingFieldTable() {
    return kSettingFields;
}

void DecodeSettings(CConstByteView settings, VirtualCP& cp) {
    const CConstByteView bytes = settings.Sub(0, MemoryMap::kSettingsLength);
    DecodeFields<VirtualCP>(kSettingFields, bytes, cp);
    for (size_t i = 0; i < cp.presetChannel.size(); ++i) {
        cp.presetChannel[i] = bytes.U8(kPresetOffset + i);
    }
    DecodeText(bytes, kPasswordOffset, cp.password);
    for (size_t i = 0; i < cp.buttonMap.size(); ++i) {
        cp.buttonMap[i] = bytes.U8(kButtonMapOffset + i);
    }
    for (size_t i = 0; i < cp.scanList.size(); ++i) {
        cp.scanList[i] = bytes.U8(kScanListOffset + i);
    }
    DecodeText(bytes, kPowerupOffset, cp.powerupString);
}

bool ScrambleStateBit(bool asRead, const VirtualCP& cp, bool displayModel) {
    if ((cp.disableSelectableScramble & 1u) == 0) {
        return false;
    }
    const auto scramble = [&cp](int entry) {
        return GetButtonEntry(cp, entry) == kScrambleButtonFunction;
    };
    const bool sideButton = scramble(kButtonSide1) || scramble(kButtonSide2);
    const bool displayButton =
        displayModel &&
        (scramble(kButtonLowerLeft) || scramble(kButtonLowerRight) || scramble(kButtonUpperRight));
    // The result can only keep or clear the bit: when it was 0 as read, no button setting turns it
    // on.
    return asRead && (sideButton || displayButton);
}

void EncodeSettings(const VirtualCP& cp, bool displayModel, CByteView settings) {
    const CByteView bytes = settings.Sub(0, MemoryMap::kSettingsLength);
    // Taken before the SetBits call below replaces it.
    const bool scrambleAsRead = bytes.Bits(kScrambleByte, kScrambleBit, 1) != 0;

    EncodeFields<VirtualCP>(kSettingFields, cp, bytes);
    // The rule takes the buttons from cp, not from bytes, so it may run before the button loop
    // below.
    bytes.SetBits(kScrambleByte, kScrambleBit, 1,
                  ScrambleStateBit(scrambleAsRead, cp, displayModel) ? 1u : 0u);
    bytes.SetBits(kVoiceLanguageByte, 4, 5, 0);

    for (size_t i = 0; i < cp.presetChannel.size(); ++i) {
        bytes.SetU8(kPresetOffset + i, cp.presetChannel[i]);
    }
    EncodeText(cp.password, bytes, kPasswordOffset);
    EncodeText(cp.powerupString, bytes, kPowerupOffset);

    for (const int entry : kProfileButtons) {
        // Two entries share a byte, the even one in the low half: entry 5 goes to byte 15 bits
        // 7-4, entry 8 to byte 17 bits 3-0.
        const auto at = kButtonMapOffset + static_cast<size_t>(entry / 2);
        bytes.SetBits(at, entry % 2 == 0 ? 3 : 7, 4, GetButtonEntry(cp, entry));
    }
    for (int channel = 0; channel < kMaxChannelRecords; ++channel) {
        // Channel 18, the last, lands in byte 23 bit 2, which leaves bits 3-7 of that byte as they
        // were.
        const auto at = kScanListOffset + static_cast<size_t>(channel / 8);
        bytes.SetBits(at, channel % 8, 1, InScanList(cp, channel) ? 1u : 0u);
    }
}

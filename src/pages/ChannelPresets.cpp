/*
 * Answers which channels are enabled, whether one may be disabled, and how presets depend on a
 * channel. It only reads the profile, and exceptions from missing attributes pass to the caller.
 */
#include "pages/ChannelPresets.h"

#include <algorithm>

#include "model/ProfileChecks.h"

namespace {

constexpr int kPresets = 2;
constexpr int kPreset1Feature = 9;
const char* const kPresetButtons[] = {"upper_right_but", "lower_left_but", "lower_right_but"};

int PresetChannel(const CDataItem& root, int preset) {
    return root.Child("setting").Child(preset).GetAttributeValue("channel").toInt();
}

}  // namespace

std::vector<int> EnabledChannels(const CDataItem& root) {
    const CDataItem channels = root.Child("channels");
    // Bounded by both counts, so a stored number above the channels present is harmless.
    const int used = std::min(root.Child("setting").GetAttributeValue("numberChannels").toInt(),
                              channels.GetChildCount());
    std::vector<int> enabled;
    for (int index = 0; index < used; ++index) {
        if (!channels.Child(index).GetAttributeValue("disable_channel").toBool()) {
            enabled.push_back(index);
        }
    }
    return enabled;
}

// Refuses only the last enabled channel, so at least one remains.
bool MayDisableChannel(const CDataItem& root, int channel) {
    const std::vector<int> enabled = EnabledChannels(root);
    return !(enabled.size() == 1 && enabled.front() == channel);
}

// Gives 0 for no use or a repeater model, 1 when a preset points to the channel, and 2 when, on a
// display model, a button also carries that preset.
int PresetUseOfChannel(const CDataItem& root, int channel) {
    if (IsRepeaterModel(root)) {
        return 0;
    }
    const CDataItem setting = root.Child("setting");
    int level = 0;
    for (int preset = 0; preset < kPresets; ++preset) {
        if (PresetChannel(root, preset) != channel) {
            continue;
        }
        level = std::max(level, 1);
        if (!IsDisplayModel(root)) {
            continue;
        }
        for (const char* button : kPresetButtons) {
            // Preset index 0 matches feature 9 and index 1 matches 10.
            if (setting.GetAttributeValue(button).toInt() == kPreset1Feature + preset) {
                level = 2;
            }
        }
    }
    return level;
}

int PresetTarget(const std::vector<int>& enabled, int preset) {
    if (enabled.empty()) {
        return 0;
    }
    // With channels 2 and 5 enabled, the presets get 2 and 5; with only 2, both get 2.
    return enabled[std::min(static_cast<size_t>(preset), enabled.size() - 1)];
}

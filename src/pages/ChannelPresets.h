// What disabling a channel means for the rest of the profile: which used channels stay
// enabled, whether a channel may be disabled, whether a preset (or a display model's preset
// button) uses it, and where a preset moves. Free functions over the profile's root item; they
// read through CDataItem and raise CVelmCPSException as it does.
#pragma once

#include <vector>

#include "model/DataItem.h"

// The used channels (the first numberChannels) whose disable_channel is false, in order.
std::vector<int> EnabledChannels(const CDataItem& root);
// Disabling is refused only for the one enabled channel.
bool MayDisableChannel(const CDataItem& root, int channel);
// 0: no preset uses the channel (always so on a repeater model); 1: a preset does; 2: a preset
// does and a display model has that preset's feature (9 preset 1, 10 preset 2) on a button.
int PresetUseOfChannel(const CDataItem& root, int channel);
// The channel preset k (0, 1) moves to: the (k+1)-th enabled channel, the last enabled one
// when there are fewer, channel 0 when none is.
int PresetTarget(const std::vector<int>& enabled, int preset);

// The page kinds: the low 16 bits of a navigation-tree item's value, the page the child frame
// shows for it. The one numbering of the pages; the page registry (PageRegistry.h) says what
// each kind is.
#pragma once

namespace PageKind {
enum EPageKind : int {
    kRadioInfo = 0,
    kGeneralSettings = 1,
    kAudioSettings = 2,
    kButtons = 3,
    kFrequencies = 4,
    kChannels = 5,
    kChannel = 6,
    kScanList = 7,
    kCustomizedTsq = 8,
    kCustomizedCsq = 9,
    kCount = 10
};
}  // namespace PageKind

using EPageKind = PageKind::EPageKind;

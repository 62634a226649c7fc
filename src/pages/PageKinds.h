// The page kinds of the navigation tree's item values (low 16 bits) and the keys each page
// uses in the visible-setting and help-map documents.
#pragma once

enum class EPageKind : int {
    RadioInfo = 0,
    Settings = 1,
    AudioSettings = 2,
    Buttons = 3,
    Frequency = 4,
    Channels = 5,
    Channel = 6,
    ScanList = 7,
    CustomizedTSQ = 8,
    CustomizedCSQ = 9
};

// Page keys of the visible-setting document.
inline constexpr const char* kRadioInfoPageKey = "RadioProfile";
inline constexpr const char* kSettingsPageKey = "Settings";
inline constexpr const char* kAudioSettingsPageKey = "AudioSettings";

// Help keys of the help-map document.
inline constexpr const char* kRadioInfoHelpKey = "RadioInfo";
inline constexpr const char* kSettingsHelpKey = "GeneralSettings";
inline constexpr const char* kAudioSettingsHelpKey = "AudioSettings";

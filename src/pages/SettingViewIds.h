// Control identifiers of the general settings page's two password boxes (its form marks them
// with the "passwordBox" property, which keeps their text off the clipboard).
#pragma once

inline constexpr int kSettingPasswordEditId = 1059;
inline constexpr int kSettingConfirmPasswordEditId = 1002;

// Control identifiers of the general settings page that other parts of the program need: the
// two password boxes, whose text must never reach the clipboard.
#pragma once

inline constexpr int kSettingPasswordEditId = 1059;
inline constexpr int kSettingConfirmPasswordEditId = 1002;

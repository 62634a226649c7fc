// Control identifiers of the buttons page and the string ids of the marks its radio picture
// carries (the program's own texts, 5850 and up).
#pragma once

#include <cstdint>

namespace ButtonsIds {
inline constexpr int kTitle = 1075;
inline constexpr int kKeypadLockLabel = 1054;
inline constexpr int kKeypadLock = 1038;
inline constexpr int kPicture = 1058;
inline constexpr int kFeatureTitle = 1004;
inline constexpr int kSideButton1 = 1001;
inline constexpr int kSideButton2 = 1002;
inline constexpr int kButtonA = 1003;
inline constexpr int kButtonB = 1005;
inline constexpr int kButtonC = 1006;
inline constexpr int kButtonReset = 1041;
inline constexpr int kScrambleLabel = 1016;
inline constexpr int kScramble = 1017;
inline constexpr int kCallToneLabel = 1029;
inline constexpr int kCallTone = 1030;
inline constexpr int kPreset1Label = 1014;
inline constexpr int kPreset1 = 1007;
inline constexpr int kPreset2Label = 1015;
inline constexpr int kPreset2 = 1008;

// The marks of the picture: "SB1", "SB2", "A", "B", "C".
inline constexpr uint32_t kMarkSideButton1 = 5850;
inline constexpr uint32_t kMarkSideButton2 = 5851;
inline constexpr uint32_t kMarkButtonA = 5852;
inline constexpr uint32_t kMarkButtonB = 5853;
inline constexpr uint32_t kMarkButtonC = 5854;
}  // namespace ButtonsIds

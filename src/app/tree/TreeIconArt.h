// The artwork of the navigation tree: one strip of eleven 25 x 20 icons on magenta (the
// transparent colour), from the left: radio, general settings, audio, buttons, frequency,
// channels folder, enabled channel, scan list, tone-squelch table, coded-squelch table,
// disabled channel. Drawn in code so that no bitmap file has to be installed.
#pragma once

#include <QImage>

namespace TreeIconArt {
inline constexpr int kIconWidth = 25;
inline constexpr int kIconHeight = 20;
inline constexpr int kIconCount = 11;
inline constexpr int kEnabledChannel = 6;
inline constexpr int kScanList = 7;
inline constexpr int kDisabledChannel = 10;
// The transparent colour of the strip.
inline constexpr QRgb kTransparent = 0xFFFF00FFu;

// The strip, kIconCount icons wide.
QImage DrawStrip();
}  // namespace TreeIconArt

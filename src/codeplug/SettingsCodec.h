// The settings part of the configuration block (bytes 0-35) to and from the record, with the
// scramble state bit rule. Encoding is read-modify-write over the bytes read from the radio.
#pragma once

#include <cstdint>
#include <span>

#include "codeplug/BitField.h"
#include "codeplug/ByteView.h"
#include "codeplug/VirtualCP.h"

// The button function that keeps the radio's scramble state bit.
inline constexpr uint8_t kScrambleButtonFunction = 12;

void DecodeSettings(CConstByteView settings, VirtualCP& cp);

// Bytes the record does not own keep their value: byte 2 bits 6-0, byte 3 bit 7, the button
// entries other than 5, 6, 8, 9 and 11, scan list bits 19-23, bytes 33-35. Byte 32 bits 4-0
// are written as 0. displayModel feeds the scramble state bit rule.
void EncodeSettings(const VirtualCP& cp, bool displayModel, CByteView settings);

// Configuration byte 3 bit 4 as written: kept as read only when selectable scramble is
// disabled and a button carries the scramble function (side buttons 1 and 2 always; upper
// right, lower left and lower right on a display model); otherwise cleared.
bool ScrambleStateBit(bool asRead, const VirtualCP& cp, bool displayModel);

// The settings fields of the block as (byte, top bit, width, field), for those who compare
// written and read-back bytes field by field.
std::span<const BitField<VirtualCP>> SettingFieldTable();

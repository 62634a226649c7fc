// The configuration block (0x10000) to and from the record: settings, the first maxChannels
// channel records and the custom tone words the radio's maxCodes provides.
#pragma once

#include <cstddef>
#include <cstdint>

#include "codeplug/ByteView.h"
#include "codeplug/VirtualCP.h"

// Channel records the record holds: maxChannels, at most 19.
int ChannelRecordCount(const VirtualCP& cp);

// The radios' code lists by maxCodes: the standard list (no custom words), the extended list
// (custom tones 124-129 too) and, above it, custom digital codes 214-219 as well.
inline constexpr uint32_t kStandardCodeListCodes = 122;
inline constexpr uint32_t kExtendedCodeListCodes = 213;

// Custom tone words present: the first six when maxCodes is more than 122, the second six
// when it is more than 213.
bool HasCustomTones(uint32_t maxCodes);
bool HasCustomDigitalCodes(uint32_t maxCodes);

// Bytes of the block a write sends: 386, 398 when maxCodes is 123-213, 410 above.
size_t ConfigWriteLength(uint32_t maxCodes);

// Needs the limits decoded first (maxChannels, maxCodes). block is the block as read (410
// bytes from a read job).
void DecodeConfigBlock(CConstByteView block, VirtualCP& cp);

// Over block holding the bytes read from the radio (and zero beyond them); it must be at least
// ConfigWriteLength(cp.maxCodes) long. Channel records past the first maxChannels, and
// custom tone words the radio does not have, are left as they are. The scramble state bit
// uses the record's display-model test.
void EncodeConfigBlock(const VirtualCP& cp, CByteView block);

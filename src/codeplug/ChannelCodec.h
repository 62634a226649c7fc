// One 14-byte channel record of the configuration block to and from the record's channel,
// with the name's bit-7 flags and the record checksum.
#pragma once

#include <cstdint>
#include <span>

#include "codeplug/BitField.h"
#include "codeplug/ByteView.h"
#include "codeplug/VirtualCP.h"

// The checksum byte 13 holds: 0x5A plus the sum of bytes 0-12, modulo 256.
uint8_t ChannelChecksum(CConstByteView recordBytes);

// The stored checksum is kept in the record, not verified. Bit 7 of bytes 5 and 6 (the
// disable_channel and talkaround_scan flags) is removed from the first two name characters.
ChannelRecord DecodeChannelRecord(CConstByteView recordBytes);

// All 14 bytes, checksum included. The first two name characters keep only their low seven
// bits, so a character can never set the flag bit beside it.
void EncodeChannelRecord(const ChannelRecord& channel, CByteView recordBytes);

// The fields of a channel record besides its name and checksum, as (byte, top bit, width,
// field).
std::span<const BitField<ChannelRecord>> ChannelFieldTable();

// The small read-only areas of radio memory to the record: factory block (0x10E18),
// synthesizer base (0x10D80), frequency range (0x10A80) and serial clone byte (0x10C01).
#pragma once

#include "codeplug/ByteView.h"
#include "codeplug/VirtualCP.h"

// Serial, model characters and numbers, codeplug phase, version and development version.
void DecodeFactoryBlock(CConstByteView factory, VirtualCP& cp);
// The 16-bit synthesizer base integer part.
void DecodeSynthBase(CConstByteView synthBase, VirtualCP& cp);
// Start and end frequency in Hz.
void DecodeFrequencyRange(CConstByteView range, VirtualCP& cp);
void DecodeSerialClone(CConstByteView serialClone, VirtualCP& cp);

// Fills the radio-information record from the small memory reads of the radio-information
// job: factory identity (0x10E22), maxCodes, password (0x10009), limits bytes 6-13 (0x10A92).
#pragma once

#include <cstdint>

#include "codeplug/ByteView.h"
#include "codeplug/RadioInfo.h"

// Model (3 characters, 5 numbers), codeplug phase and codeplug version from 10 bytes.
void DecodeRadioInfoIdentity(CConstByteView identity, RadioInfo& info);

// Where maxCodes is read for this radio, by RadioInfoUsesNewCodesLayout over the firmware
// identity already in info: 0x10A9E (taken whole) or 0x10A91 (bit 7 removed).
uint32_t RadioInfoMaxCodesAddress(const RadioInfo& info);
void DecodeRadioInfoMaxCodes(uint8_t codesByte, RadioInfo& info);

void DecodeRadioInfoPassword(CConstByteView password, RadioInfo& info);
// The first of limits bytes 6-13: max_valid_freqs.
void DecodeRadioInfoFrequencyCount(CConstByteView limitBytes, RadioInfo& info);

// The limits block (0x10A8C, 20 bytes: the radio's capabilities) to and from the record.
// The radio's limits are never written by a write; encoding serves fixtures and simulators.
#pragma once

#include "codeplug/ByteView.h"
#include "codeplug/VirtualCP.h"

// newCodesLayout: maxCodes from byte 18 (all bits) instead of byte 5 (bits 6-0); see
// ReadJobUsesNewCodesLayout. Bytes the record does not hold are not looked at.
void DecodeLimits(CConstByteView limits, bool newCodesLayout, VirtualCP& cp);
// Writes only the bits of the record's limit fields; maxCodes goes to the chosen layout's byte.
void EncodeLimits(const VirtualCP& cp, bool newCodesLayout, CByteView limits);

// The read job's rule after the limits: a handheld of power class 4 or 5 that is not a
// display model never has the repeater feature disabled.
void ApplyRepeaterFeatureRule(VirtualCP& cp);

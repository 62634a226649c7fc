/*
 * Copies fields out of small memory reads into the radio-information record. The firmware identity
 * must be in the record first: it picks both the address maxCodes is read from and the way that
 * byte is decoded, so it must not change between the two calls.
 */
#include "codeplug/RadioInfoCodec.h"

#include "codeplug/BitField.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/RadioIdentity.h"

namespace {

// Offsets count from factory byte 10, the first byte of the identity read, so offset 8 is factory
// byte 18.
constexpr size_t kModelCharsOffset = 0;
constexpr size_t kModelNumbersOffset = 3;
constexpr size_t kCodeplugPhaseOffset = 8;
constexpr size_t kCodeplugVersionOffset = 9;

bool NewLayout(const RadioInfo& info) {
    return RadioInfoUsesNewCodesLayout(info.firmwarePhase, info.firmwareVersion,
                                       info.firmwareRevision);
}

}  // namespace

void DecodeRadioInfoIdentity(CConstByteView identity, RadioInfo& info) {
    const CConstByteView bytes = identity.Sub(0, MemoryMap::kFactoryIdentityLength);
    DecodeText(bytes, kModelCharsOffset, info.modelChars);
    for (size_t i = 0; i < info.modelNumbers.size(); ++i) {
        info.modelNumbers[i] = bytes.U8(kModelNumbersOffset + i);
    }
    info.codeplugPhase = static_cast<char>(bytes.U8(kCodeplugPhaseOffset));
    info.codeplugVersion = bytes.U8(kCodeplugVersionOffset);
}

uint32_t RadioInfoMaxCodesAddress(const RadioInfo& info) {
    return NewLayout(info) ? MemoryMap::kLimitsNewCodesAddress : MemoryMap::kLimitsOldCodesAddress;
}

void DecodeRadioInfoMaxCodes(uint8_t codesByte, RadioInfo& info) {
    // A byte of 0x85 gives 133 in the new layout and 5 in the old, where bit 7 is not part of the
    // number.
    info.maxCodes = NewLayout(info) ? codesByte : (codesByte & 0x7Fu);
}

void DecodeRadioInfoPassword(CConstByteView password, RadioInfo& info) {
    DecodeText(password, 0, info.password);
}

void DecodeRadioInfoFrequencyCount(CConstByteView limitBytes, RadioInfo& info) {
    info.max_valid_freqs = limitBytes.U8(0);
}

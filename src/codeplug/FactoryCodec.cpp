/*
 * Copies values from fixed positions of the small memory areas into the record, without scaling or
 * checking them. Each function expects a view that starts at its own area, so offsets count from
 * there and not from the radio address.
 */
#include "codeplug/FactoryCodec.h"

#include "codeplug/BitField.h"
#include "codeplug/MemoryMap.h"

namespace {

// Offsets within the factory block. Bytes 10 to 19, from the model characters to the version, are
// also the range MemoryMap names as the factory identity, so the two must move together.
constexpr size_t kSerialOffset = 0;
constexpr size_t kModelCharsOffset = 10;
constexpr size_t kModelNumbersOffset = 13;
constexpr size_t kCodeplugPhaseOffset = 18;
constexpr size_t kCodeplugVersionOffset = 19;
constexpr size_t kCodeplugDevVersionOffset = 20;

}  // namespace

void DecodeFactoryBlock(CConstByteView factory, VirtualCP& cp) {
    const CConstByteView bytes = factory.Sub(0, MemoryMap::kFactoryLength);
    DecodeText(bytes, kSerialOffset, cp.serial);
    DecodeText(bytes, kModelCharsOffset, cp.modelChars);
    for (size_t i = 0; i < cp.modelNumbers.size(); ++i) {
        cp.modelNumbers[i] = bytes.U8(kModelNumbersOffset + i);
    }
    cp.codeplugPhase = static_cast<char>(bytes.U8(kCodeplugPhaseOffset));
    cp.codeplugVersion = bytes.U8(kCodeplugVersionOffset);
    cp.codeplugDevVersion = bytes.U8(kCodeplugDevVersionOffset);
}

void DecodeSynthBase(CConstByteView synthBase, VirtualCP& cp) {
    cp.synth_base_int_part = synthBase.U16(0);
}

// Two 32-bit values back to back, hence the second at byte 4.
void DecodeFrequencyRange(CConstByteView range, VirtualCP& cp) {
    cp.start_freq = range.U32(0);
    cp.end_freq = range.U32(4);
}

void DecodeSerialClone(CConstByteView serialClone, VirtualCP& cp) {
    cp.serial_clone_compatibility = serialClone.U8(0);
}

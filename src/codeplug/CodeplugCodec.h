// The codeplug memory codec in one include, for the jobs that move the record to and from
// radio memory. Each area has its own pure functions over a bounded byte view:
//
//   read job                                     write job
//   DecodeFactoryBlock      (0x10E18, 32)        EncodeConfigBlock over the 386 bytes read
//   DecodeSynthBase         (0x10D80, 2)           (buffer >= ConfigWriteLength(maxCodes))
//   DecodeLimits + ApplyRepeaterFeatureRule      EncodeFrequencyEntry per entry
//     (0x10A8C, 20; ReadJobUsesNewCodesLayout)   kTuningTableA / kTuningTableB, and
//   DecodeSerialClone       (0x10C01, 1)           IsVariantV / IsDisplayRadio / PowerClass
//   DecodeConfigBlock       (0x10000, 410)         for the tuning fix-up
//   DecodeFrequencyTable    (0x10800, 6 x n)
//   DecodeFrequencyRange    (0x10A80, 8)         radio-information job: RadioInfoCodec.h
//
// A buffer too short for its area throws std::out_of_range before anything is changed.
#pragma once

#include "codeplug/ByteView.h"
#include "codeplug/ChannelCodec.h"
#include "codeplug/ConfigCodec.h"
#include "codeplug/FactoryCodec.h"
#include "codeplug/FrequencyEntryCodec.h"
#include "codeplug/LimitsCodec.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/RadioIdentity.h"
#include "codeplug/RadioInfoCodec.h"
#include "codeplug/SettingsCodec.h"
#include "codeplug/ToneCodes.h"
#include "codeplug/TuningTables.h"

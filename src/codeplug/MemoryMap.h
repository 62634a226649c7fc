// Addresses and lengths of every radio memory area the program reads or writes, and the
// offsets of the parts of the configuration block. Used by the jobs and the codecs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace MemoryMap {

// Configuration block: settings bytes 0-35, channel records from 36, custom tone words from 302.
inline constexpr uint32_t kConfigAddress = 0x10000;
inline constexpr size_t kConfigReadLength = 410;       // read by the read job
inline constexpr size_t kConfigWriteReadLength = 386;  // read back by the write job
inline constexpr size_t kConfigWriteLengthNoCustom = 386;
inline constexpr size_t kConfigWriteLengthCustomTones = 398;
inline constexpr size_t kConfigWriteLengthAllCustom = 410;

inline constexpr uint32_t kPasswordAddress = 0x10009;  // configuration bytes 9-12
inline constexpr size_t kPasswordLength = 4;

inline constexpr uint32_t kFrequencyTableAddress = 0x10800;
inline constexpr size_t kFrequencyEntryLength = 6;

inline constexpr uint32_t kFrequencyRangeAddress = 0x10A80;  // start Hz, end Hz
inline constexpr size_t kFrequencyRangeLength = 8;

inline constexpr uint32_t kLimitsAddress = 0x10A8C;
inline constexpr size_t kLimitsLength = 20;
inline constexpr uint32_t kLimitsOldCodesAddress = 0x10A91;  // limits byte 5
inline constexpr size_t kLimitsOldCodesLength = 1;
inline constexpr uint32_t kLimitsFreqsAddress = 0x10A92;  // limits bytes 6-13
inline constexpr size_t kLimitsFreqsLength = 8;
inline constexpr uint32_t kLimitsTuningByteAddress = 0x10A99;  // limits byte 13
inline constexpr size_t kLimitsTuningByteLength = 1;
inline constexpr uint32_t kLimitsNewCodesAddress = 0x10A9E;  // limits byte 18
inline constexpr size_t kLimitsNewCodesLength = 1;

inline constexpr uint32_t kSerialCloneAddress = 0x10C01;
inline constexpr size_t kSerialCloneLength = 1;
inline constexpr uint32_t kToneModeMarkerAddress = 0x10C8E;
inline constexpr size_t kToneModeMarkerLength = 1;
inline constexpr uint32_t kTuningTableAddress = 0x10C9C;
inline constexpr size_t kTuningTableLength = 196;

inline constexpr uint32_t kSynthBaseAddress = 0x10D80;
inline constexpr size_t kSynthBaseLength = 2;

inline constexpr uint32_t kFactoryAddress = 0x10E18;
inline constexpr size_t kFactoryLength = 32;
inline constexpr uint32_t kFactoryIdentityAddress = 0x10E22;  // factory bytes 10-19
inline constexpr size_t kFactoryIdentityLength = 10;

inline constexpr uint32_t kTuningFixupAddress = 0x20466;  // written as two zero bytes
inline constexpr size_t kTuningFixupLength = 2;

// Inside the configuration block.
inline constexpr size_t kSettingsLength = 36;
inline constexpr size_t kChannelRecordsOffset = 36;
inline constexpr size_t kChannelRecordLength = 14;
inline constexpr size_t kCustomToneWordsOffset = 302;     // TSQcode124-129
inline constexpr size_t kCustomDigitalWordsOffset = 314;  // TSQcode214-219
inline constexpr size_t kCustomWordsPerGroup = 6;

// Inside the limits block: the two places of maxCodes.
inline constexpr size_t kLimitsOldCodesByte = 5;
inline constexpr size_t kLimitsNewCodesByte = 18;

static_assert(kPasswordAddress == kConfigAddress + 9);
static_assert(kLimitsOldCodesAddress == kLimitsAddress + kLimitsOldCodesByte);
static_assert(kLimitsFreqsAddress == kLimitsAddress + 6);
static_assert(kLimitsTuningByteAddress == kLimitsAddress + 13);
static_assert(kLimitsNewCodesAddress == kLimitsAddress + kLimitsNewCodesByte);
static_assert(kFactoryIdentityAddress == kFactoryAddress + 10);
static_assert(kChannelRecordsOffset + 19 * kChannelRecordLength == kCustomToneWordsOffset);
static_assert(kCustomDigitalWordsOffset + 2 * kCustomWordsPerGroup <= kConfigWriteReadLength);

}  // namespace MemoryMap

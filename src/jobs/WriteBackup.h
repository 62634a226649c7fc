// Where a write keeps the radio's previous contents before its first block: the write job
// reads the radio's whole memory in its own session and hands the record to StoreBackup.
// Called on the job's worker thread; an implementation that needs the owner thread relays.
#pragma once

#include <cstdint>

#include "codeplug/VirtualCP.h"

// The failure value of a write stopped before its first block because the radio's previous
// contents could not be stored (the one who stored them has told why).
inline constexpr int32_t kJobBackupFailed = -101;

class IWriteBackup {
  public:
    virtual ~IWriteBackup() = default;
    // True when radio (as read right now from the radio on the cable) is stored for good.
    virtual bool StoreBackup(const VirtualCP& radio) = 0;
};

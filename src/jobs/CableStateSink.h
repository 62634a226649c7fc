// Where the cable watcher reports, once a second, from its own thread: whether the device
// commands may run (exactly one cable, no device operation anywhere) and the cables found.
// Implementations must be safe to call from another thread; the GUI turns it into a queued
// signal, tests record it.
#pragma once

#include <cstdint>

struct SCableReport {
    // Exactly one cable is attached and no device operation runs in any instance.
    bool available = false;
    // Cables found by the last scan of the cable monitor.
    uint32_t cableCount = 0;
    // A device operation runs in some instance (the cable may well be there).
    bool operationRunning = false;
};

class ICableStateSink {
  public:
    virtual ~ICableStateSink() = default;
    virtual void CableStateReported(const SCableReport& report) = 0;
};

// The stop request shared by the cable watcher and the cable monitor of one instance: every
// one-second wait of theirs ends early when the instance stops. Owned by the watcher.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "jobs/NamedLock.h"

class CStopSignal {
  public:
    // Wakes every waiting thread; later waits return at once.
    void Stop();
    // Makes the signal usable again after every thread that waited on it has ended.
    void Reset();
    bool IsStopped() const;
    // Waits at most ms; true when the stop was requested.
    bool WaitFor(std::chrono::milliseconds ms);

  private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopped = false;
};

// Takes the named lock, waiting for it in short steps so that a stop request ends the wait.
// Not locked when the stop came first, or when the lock file cannot be made (the caller then
// runs unguarded, as CNamedLock's callers do).
CNamedLock TakeLockUnlessStopped(const std::string& name, CStopSignal& stop);

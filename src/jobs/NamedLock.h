// A lock shared by every running instance of the programs: an flock() on a file of the
// runtime folder named after the lock. Held while the object lives. The kernel drops the lock
// when its holder dies, so a crashed instance never blocks the others. Each object opens its own
// file, so two threads of one process exclude each other as two processes do.
#pragma once

#include <string>

// The two locks the programs share.
inline constexpr const char* kCableMutexName = "6E79D9DD-1F26-44a5-B5D6-4A2BD1DDC5B5";
inline constexpr const char* kWatcherMutexName = "BA08E0C2-ACCF-49b5-AED7-FA64B8BE69A8";
// Held by the process that set the shared busy word, until it clears it: a busy word whose
// lock nobody holds was left by an instance that died during an operation.
inline constexpr const char* kBusyLockName = "VelmCPSBusy";

class CNamedLock {
  public:
    // Blocks until the lock is held. Locked() is false when the lock file could not be opened
    // (the caller then runs unguarded, as it would on a system without the folder).
    explicit CNamedLock(const std::string& name);
    ~CNamedLock();
    CNamedLock(const CNamedLock&) = delete;
    CNamedLock& operator=(const CNamedLock&) = delete;

    bool Locked() const { return m_fd >= 0; }
    // Tries once without waiting; Locked() tells the outcome.
    static CNamedLock TryLock(const std::string& name);
    CNamedLock(CNamedLock&& other) noexcept;

  private:
    CNamedLock(const std::string& name, bool wait);
    int m_fd = -1;
};

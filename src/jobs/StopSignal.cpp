/*
 * A flag under a mutex with a condition variable, and a lock wait that polls between tries by
 * sleeping on that flag.
 */
#include "jobs/StopSignal.h"

#include "jobs/RuntimeDir.h"

namespace {
constexpr std::chrono::milliseconds kLockRetry{20};
}  // namespace

void CStopSignal::Stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
}

void CStopSignal::Reset() {
    std::lock_guard lock(m_mutex);
    m_stopped = false;
}

bool CStopSignal::IsStopped() const {
    std::lock_guard lock(m_mutex);
    return m_stopped;
}

bool CStopSignal::WaitFor(std::chrono::milliseconds ms) {
    std::unique_lock lock(m_mutex);
    // The predicate is checked before sleeping and after each wakeup, so an earlier Stop counts
    // and a spurious wakeup does not.
    return m_changed.wait_for(lock, ms, [this] { return m_stopped; });
}

CNamedLock TakeLockUnlessStopped(const std::string& name, CStopSignal& stop) {
    if (VelmRuntimeDir().empty()) {
        return CNamedLock::TryLock(name);
    }
    for (;;) {
        CNamedLock lock = CNamedLock::TryLock(name);
        // The lock is tried first, so a free one is taken even after a stop.
        if (lock.Locked() || stop.WaitFor(kLockRetry)) {
            return lock;
        }
    }
}

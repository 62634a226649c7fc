/*
 * Runs a thread that waits until no device operation is busy, scans for cables and publishes the
 * result in the shared state words. One stop signal ends its waits. Scan counts under the cable
 * lock, so it needs no other caller's help.
 */
#include "jobs/CableMonitor.h"

// m_cable reads m_deps, not the moved-from parameter, so m_deps must stay declared before it.
CCableMonitor::CCableMonitor(SDependencies dependencies, CNamedLock ownership)
    : m_deps(std::move(dependencies)), m_ownership(std::move(ownership)), m_cable(m_deps.driver) {}

CCableMonitor::~CCableMonitor() {
    m_deps.stop.Stop();
    Join();
    // Cleared after the join, since Run could set it again; the monitor lock goes later, with the
    // members, so a successor's 1 survives.
    m_deps.state.Set(kWordMonitorRunning, 0);
}

void CCableMonitor::Start() {
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { Run(); });
    }
}

void CCableMonitor::Join() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void CCableMonitor::Run() {
    CSharedCableState& state = m_deps.state;
    while (!m_deps.stop.IsStopped()) {
        if (state.IsOpen()) {
            // Nothing is listed while an operation runs anywhere: listing would disturb the
            // open cable.
            bool stopped = false;
            while (!stopped && (m_deps.localBusy() || state.Get(kWordBusy) == 1)) {
                ClearBusyOfEndedInstance();
                stopped = m_deps.stop.WaitFor(kCycle);
            }
            if (stopped) {
                break;
            }
            state.Set(kWordMonitorRunning, 1);
            Scan();
        }
        m_deps.stop.WaitFor(kCycle);
    }
}

void CCableMonitor::Scan() {
    uint32_t count = 0;
    {
        CNamedLock cableMutex = TakeLockUnlessStopped(kCableMutexName, m_deps.stop);
        // A stop also ends the wait for the lock, so nothing is listed or stored then.
        if (m_deps.stop.IsStopped()) {
            return;
        }
        uint32_t first = 0;
        count = m_cable.FindCables(first);
        if (count > 0) {
            CUsbCable::SetCableIndex(first);
        }
        m_deps.state.Set(kWordCableCount, count);
        m_cable.SetCablePresent(count > 0 ? 1 : 0);
    }
    m_deps.state.Set(kWordCablePresent, m_cable.GetCablePresent());
}

void CCableMonitor::ClearBusyOfEndedInstance() {
    if (m_deps.localBusy()) {
        return;
    }
    ::ClearBusyOfEndedInstance(m_deps.state);
}

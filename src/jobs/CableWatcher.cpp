#include "jobs/CableWatcher.h"

CCableWatcher::CCableWatcher(SDependencies dependencies) : m_deps(std::move(dependencies)) {}

CCableWatcher::~CCableWatcher() {
    Stop();
}

void CCableWatcher::Start() {
    if (m_thread.joinable()) {
        return;
    }
    m_stop.Reset();
    m_thread = std::thread([this] { Run(); });
}

void CCableWatcher::Stop() {
    m_stop.Stop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    std::unique_ptr<CCableMonitor> monitor;
    {
        std::lock_guard lock(m_monitorMutex);
        monitor = std::move(m_monitor);
    }
    // Destroying it joins its thread, clears word 0 and lets go of the monitor lock.
    monitor.reset();
}

bool CCableWatcher::RunsMonitor() const {
    std::lock_guard lock(m_monitorMutex);
    return m_monitor != nullptr;
}

void CCableWatcher::Run() {
    while (!m_stop.IsStopped()) {
        Cycle();
        m_stop.WaitFor(kCycle);
    }
}

void CCableWatcher::Cycle() {
    // While this instance transfers, its own windows know better than the shared state.
    while (m_deps.localBusy()) {
        if (m_stop.WaitFor(kCycle)) {
            return;
        }
    }
    const CNamedLock watcherMutex = TakeLockUnlessStopped(kWatcherMutexName, m_stop);
    if (m_stop.IsStopped()) {
        return;
    }
    if (m_deps.makeMonitorDriver) {
        StartMonitorIfNone();
    }
    m_deps.sink.CableStateReported(Read());
}

SCableReport CCableWatcher::Read() {
    CSharedCableState& state = m_deps.state;
    SCableReport report;
    if (!m_deps.makeMonitorDriver && state.IsOpen()) {
        // No monitor runs for the simulated radio, so the watcher itself clears the busy word
        // of an instance that ended during an operation (the cycle runs only while this
        // instance has none of its own).
        ClearBusyOfEndedInstance(state);
    }
    report.operationRunning = state.IsOpen() && state.Get(kWordBusy) == 1;
    if (!m_deps.makeMonitorDriver) {
        // The simulated radio is always there; without a shared state nothing else can be busy.
        report.cableCount = 1;
        report.available = !report.operationRunning;
        return report;
    }
    if (!state.IsOpen()) {
        return report;
    }
    report.cableCount = state.Get(kWordCableCount);
    const bool present = state.Get(kWordCablePresent) == 1 && report.cableCount <= 1;
    report.available = present && !report.operationRunning;
    return report;
}

void CCableWatcher::StartMonitorIfNone() {
    std::lock_guard lock(m_monitorMutex);
    if (m_monitor || !m_deps.state.IsOpen()) {
        return;
    }
    // The lock, not word 0, tells whether a monitor runs: the kernel lets go of it when the
    // instance holding it ends in any way, so a crashed instance never leaves the cable
    // unwatched.
    CNamedLock ownership = CNamedLock::TryLock(kMonitorLockName);
    if (!ownership.Locked()) {
        return;
    }
    m_deps.state.Set(kWordMonitorRunning, 1);
    m_monitor = std::make_unique<CCableMonitor>(
        CCableMonitor::SDependencies{m_deps.state, m_deps.makeMonitorDriver(), m_deps.localBusy,
                                     m_stop},
        std::move(ownership));
    m_monitor->Start();
}

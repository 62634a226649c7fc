// The cable watcher of one instance: once a second it reads the shared cable state and
// reports to its sink whether the device commands may run, and how many cables the last scan
// found. When no instance runs the cable monitor (nobody holds the monitor lock), it starts one
// in this instance. Owned by whoever shows the device commands (the main window's device
// controller); Stop ends both threads.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "jobs/CableMonitor.h"
#include "jobs/CableStateSink.h"
#include "jobs/SharedCableState.h"
#include "jobs/StopSignal.h"
#include "link/CableDriver.h"

class CCableWatcher {
  public:
    static constexpr std::chrono::milliseconds kCycle{1000};

    struct SDependencies {
        CSharedCableState& state;
        ICableStateSink& sink;
        // A device operation of this instance runs (the watcher then reports nothing).
        std::function<bool()> localBusy;
        // The driver a monitor started here lists cables with. Null: this instance's one
        // cable is its in-process simulated radio; it never scans and starts no monitor.
        std::function<std::shared_ptr<ICableDriver>()> makeMonitorDriver;
    };

    explicit CCableWatcher(SDependencies dependencies);
    ~CCableWatcher();
    CCableWatcher(const CCableWatcher&) = delete;
    CCableWatcher& operator=(const CCableWatcher&) = delete;

    // Starts the watcher thread (again after a Stop).
    void Start();
    // Ends the watcher and, when this instance runs it, the monitor, whose lock passes to
    // another instance. Every wait of both threads ends at the stop request.
    void Stop();

    // This instance runs the cable monitor.
    bool RunsMonitor() const;
    // One cycle's reading of the shared state, without the locks; tests call it directly.
    SCableReport Read();

  private:
    void Run();
    void Cycle();
    void StartMonitorIfNone();

    SDependencies m_deps;
    CStopSignal m_stop;
    std::thread m_thread;
    mutable std::mutex m_monitorMutex;
    std::unique_ptr<CCableMonitor> m_monitor;
};

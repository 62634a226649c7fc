// The cable monitor: the one thread across all running instances that lists the programming
// cables once a second, while no device operation runs anywhere, and stores the result in the
// shared cable state (words 0, 1 and 3). The instance that runs it holds the monitor lock for
// as long as it does, so when that instance ends, or dies, another one takes over. Owned by
// the cable watcher of that instance.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "jobs/NamedLock.h"
#include "jobs/SharedCableState.h"
#include "jobs/StopSignal.h"
#include "link/CableDriver.h"
#include "link/UsbCable.h"

// The lock held by the instance that runs the cable monitor.
inline constexpr const char* kMonitorLockName = "VelmCPSCableMonitor";

class CCableMonitor {
  public:
    static constexpr std::chrono::milliseconds kCycle{1000};

    struct SDependencies {
        CSharedCableState& state;
        // Lists the devices; its cable object keeps the cable-present flag.
        std::shared_ptr<ICableDriver> driver;
        // A device operation of this instance runs.
        std::function<bool()> localBusy;
        CStopSignal& stop;
    };

    // ownership: the monitor lock, already taken.
    CCableMonitor(SDependencies dependencies, CNamedLock ownership);
    // Ends the thread (the stop signal must have been given), clears word 0 and lets another
    // instance take over.
    ~CCableMonitor();
    CCableMonitor(const CCableMonitor&) = delete;
    CCableMonitor& operator=(const CCableMonitor&) = delete;

    void Start();
    // Waits for the thread after the stop signal; nothing when it never started.
    void Join();

    // One scan: the cables are counted under the cable lock and stored. Runs on the monitor's
    // thread; tests call it directly.
    void Scan();

  private:
    void Run();
    // Word 2 set by an instance that ended without clearing it (nobody holds the busy lock):
    // cleared, so that one crash does not keep every instance's device commands off.
    void ClearBusyOfEndedInstance();

    SDependencies m_deps;
    CNamedLock m_ownership;
    CUsbCable m_cable;
    std::thread m_thread;
};

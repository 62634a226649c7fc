// The cable watcher and the cable monitor over the shared cable state: one monitor across all
// instances, what the watcher reports for 0, 1 and 2 cables and while an operation runs
// anywhere, no listing during an operation, a busy word left by a dead instance, and the
// monitor passing to another process when the one running it ends or dies.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "common/DeviceFakeCables.h"
#include "common/PrivateXdgFolders.h"
#include "jobs/CableWatcher.h"
#include "jobs/NamedLock.h"
#include "jobs/RuntimeDir.h"
#include "jobs/SharedCableState.h"
#include "jobs/support/DeviceInstanceProcess.h"
#include "link/UsbCable.h"

namespace {

using namespace std::chrono_literals;

class CRecordingCableSink : public ICableStateSink {
  public:
    void CableStateReported(const SCableReport& report) override {
        {
            std::lock_guard lock(m_mutex);
            m_reports.push_back(report);
        }
        m_changed.notify_all();
    }
    // Waits for a report after the ones seen so far that satisfies accept.
    template <class Accept>
    std::optional<SCableReport> WaitFor(Accept accept, std::chrono::seconds bound = 10s) {
        std::unique_lock lock(m_mutex);
        std::optional<SCableReport> found;
        m_changed.wait_for(lock, bound, [&] {
            for (; m_seen < m_reports.size(); ++m_seen) {
                if (accept(m_reports[m_seen])) {
                    found = m_reports[m_seen++];
                    return true;
                }
            }
            return false;
        });
        return found;
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<SCableReport> m_reports;
    size_t m_seen = 0;
};

// One "instance" inside this process: its own view of the shared section, its own flags and
// a watcher over a fake driver. Named locks exclude two of these as they do two processes.
struct SInstance {
    explicit SInstance(uint32_t cables, bool simulated = false)
        : state(VelmRuntimeDir()), driver(std::make_shared<CFakeCablesDriver>(cables)) {
        CCableWatcher::SDependencies deps{state, sink, [this] { return localBusy.load(); }, {}};
        if (!simulated) {
            deps.makeMonitorDriver = [this] { return std::shared_ptr<ICableDriver>(driver); };
        }
        watcher = std::make_unique<CCableWatcher>(deps);
    }

    CSharedCableState state;
    std::shared_ptr<CFakeCablesDriver> driver;
    std::atomic<bool> localBusy{false};
    CRecordingCableSink sink;
    std::unique_ptr<CCableWatcher> watcher;
};

class CableWatcherTest : public ::testing::Test {
  protected:
    CPrivateXdgFolders m_folders;
};

bool IsReport(const std::string& line, int available, int cables, int monitor) {
    return line == "report " + std::to_string(available) + " " + std::to_string(cables) + " " +
                       std::to_string(monitor);
}

}  // namespace

TEST_F(CableWatcherTest, ReportsWhetherExactlyOneCableIsThere) {
    SInstance instance(0);
    instance.watcher->Start();
    struct SCase {
        uint32_t cables;
        bool available;
    };
    for (const SCase& c : {SCase{1, true}, SCase{2, false}, SCase{0, false}, SCase{1, true}}) {
        SCOPED_TRACE(c.cables);
        instance.driver->SetCables(c.cables);
        const auto report =
            instance.sink.WaitFor([&](const SCableReport& r) { return r.cableCount == c.cables; });
        ASSERT_TRUE(report);
        EXPECT_EQ(report->available, c.available);
    }
    EXPECT_TRUE(instance.watcher->RunsMonitor());
    // The first cable follows the other serial device: jobs open it by that index.
    EXPECT_EQ(CUsbCable::GetCableIndex(), 1u);
    instance.watcher->Stop();
    EXPECT_EQ(instance.state.Get(kWordMonitorRunning), 0u);
}

TEST_F(CableWatcherTest, OneMonitorAcrossInstancesAndTheNextTakesOver) {
    SInstance first(1);
    first.watcher->Start();
    ASSERT_TRUE(first.sink.WaitFor([](const SCableReport& r) { return r.available; }));
    SInstance second(1);
    second.watcher->Start();
    ASSERT_TRUE(second.sink.WaitFor([](const SCableReport& r) { return r.available; }));
    EXPECT_TRUE(first.watcher->RunsMonitor());
    EXPECT_FALSE(second.watcher->RunsMonitor());
    EXPECT_EQ(second.driver->Listings(), 0u);

    first.watcher->Stop();
    second.driver->SetCables(2);
    // The second instance's own monitor now lists its cables.
    ASSERT_TRUE(second.sink.WaitFor([](const SCableReport& r) { return r.cableCount == 2; }));
    EXPECT_TRUE(second.watcher->RunsMonitor());
    EXPECT_EQ(second.state.Get(kWordMonitorRunning), 1u);
}

TEST_F(CableWatcherTest, NothingIsListedWhileAnOperationRunsAnywhere) {
    SInstance instance(1);
    instance.watcher->Start();
    ASSERT_TRUE(instance.sink.WaitFor([](const SCableReport& r) { return r.available; }));

    // Another instance runs an operation: it holds the busy lock and has set word 2.
    SInstance other(1, true);
    {
        const CNamedLock busyLock(kBusyLockName);
        other.state.Set(kWordBusy, 1);
        ASSERT_TRUE(instance.sink.WaitFor([](const SCableReport& r) { return !r.available; }));
        const uint32_t listings = instance.driver->Listings();
        instance.sink.WaitFor([](const SCableReport&) { return false; }, 3s);
        EXPECT_EQ(instance.driver->Listings(), listings);
        EXPECT_EQ(other.state.Get(kWordBusy), 1u);
        other.state.Set(kWordBusy, 0);
    }
    ASSERT_TRUE(instance.sink.WaitFor([](const SCableReport& r) { return r.available; }));

    // This instance's own operation stops its scans and its reports alike.
    instance.localBusy = true;
    instance.sink.WaitFor([](const SCableReport&) { return false; }, 2s);
    const uint32_t listings = instance.driver->Listings();
    EXPECT_FALSE(instance.sink.WaitFor([](const SCableReport&) { return true; }, 3s));
    EXPECT_EQ(instance.driver->Listings(), listings);
    instance.localBusy = false;
    EXPECT_TRUE(instance.sink.WaitFor([](const SCableReport& r) { return r.available; }));
}

TEST_F(CableWatcherTest, BusyWordOfADeadInstanceIsCleared) {
    SInstance instance(1);
    // Word 2 set, and nobody holds the busy lock: its instance died during an operation.
    instance.state.Set(kWordBusy, 1);
    instance.watcher->Start();
    ASSERT_TRUE(instance.sink.WaitFor([](const SCableReport& r) { return r.available; }));
    EXPECT_EQ(instance.state.Get(kWordBusy), 0u);

    // The busy word of a live operation of this process stays.
    SetSharedBusy(true);
    ASSERT_TRUE(instance.sink.WaitFor([](const SCableReport& r) { return !r.available; }));
    instance.sink.WaitFor([](const SCableReport&) { return false; }, 2s);
    EXPECT_EQ(instance.state.Get(kWordBusy), 1u);
    SetSharedBusy(false);
    EXPECT_TRUE(instance.sink.WaitFor([](const SCableReport& r) { return r.available; }));
}

TEST_F(CableWatcherTest, BusyWordOfADeadInstanceIsClearedWithoutAMonitorToo) {
    // The simulated radio runs no monitor; a dead instance's busy word must not keep its
    // commands off for good.
    SInstance instance(0, true);
    instance.state.Set(kWordBusy, 1);
    instance.watcher->Start();
    ASSERT_TRUE(instance.sink.WaitFor([](const SCableReport& r) { return r.available; }));
    EXPECT_EQ(instance.state.Get(kWordBusy), 0u);

    {
        // An operation of another instance that is alive: it holds the busy lock.
        const CNamedLock alive = CNamedLock::TryLock(kBusyLockName);
        ASSERT_TRUE(alive.Locked());
        instance.state.Set(kWordBusy, 1);
        ASSERT_TRUE(instance.sink.WaitFor([](const SCableReport& r) { return !r.available; }));
        instance.sink.WaitFor([](const SCableReport&) { return false; }, 2s);
        EXPECT_EQ(instance.state.Get(kWordBusy), 1u);
        instance.state.Set(kWordBusy, 0);
    }
    EXPECT_TRUE(instance.sink.WaitFor([](const SCableReport& r) { return r.available; }));
}

TEST_F(CableWatcherTest, SimulatedCableIsAlwaysOneAndStartsNoMonitor) {
    SInstance instance(0, true);
    instance.watcher->Start();
    const auto report = instance.sink.WaitFor([](const SCableReport&) { return true; });
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->available);
    EXPECT_EQ(report->cableCount, 1u);
    EXPECT_FALSE(instance.watcher->RunsMonitor());
    EXPECT_EQ(instance.state.Get(kWordMonitorRunning), 0u);
}

TEST_F(CableWatcherTest, MonitorPassesBetweenProcesses) {
    CDeviceInstanceProcess first(1);
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(first.WaitForLine([](const std::string& l) { return IsReport(l, 1, 1, 1); }));

    CDeviceInstanceProcess second(2);
    ASSERT_TRUE(second.Started());
    // The second sees the first's scan (one cable) and runs no monitor of its own.
    ASSERT_TRUE(second.WaitForLine([](const std::string& l) { return IsReport(l, 1, 1, 0); }));

    // An operation in the second process disables the commands of the first.
    second.Send("busy");
    EXPECT_TRUE(first.WaitForLine([](const std::string& l) { return IsReport(l, 0, 1, 1); }));
    second.Send("idle");
    EXPECT_TRUE(first.WaitForLine([](const std::string& l) { return IsReport(l, 1, 1, 1); }));

    // The first ends the usual way: the second starts its monitor, which finds two cables.
    EXPECT_EQ(first.Quit(), 0);
    EXPECT_TRUE(second.WaitForLine([](const std::string& l) { return IsReport(l, 0, 2, 1); }));

    // A third one waits; when the second dies, the third takes over all the same.
    CDeviceInstanceProcess third(1);
    ASSERT_TRUE(third.WaitForLine([](const std::string& l) { return IsReport(l, 0, 2, 0); }));
    second.Send("busy");
    ASSERT_TRUE(
        third.WaitForLine([](const std::string& l) { return l.rfind("report 0", 0) == 0; }));
    second.Kill();
    // Its busy word is cleared and the third instance's monitor finds its one cable.
    EXPECT_TRUE(third.WaitForLine([](const std::string& l) { return IsReport(l, 1, 1, 1); }));
}

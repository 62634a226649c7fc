// The write job's backup: the radio's whole memory read in the write's own session after the
// read-back (whose bytes stand for the configuration block) and before the first block, handed
// over as the read job would have read it; a backup that is not stored fails the job before
// anything is written.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "codeplug/MemoryMap.h"
#include "jobs/WriteBackup.h"
#include "support/JobHarness.h"
#include "support/RequestTrace.h"

namespace {

class CKeepingBackup : public IWriteBackup {
  public:
    explicit CKeepingBackup(bool stores) : m_stores(stores) {}
    bool StoreBackup(const VirtualCP& radio) override {
        kept = radio;
        return m_stores;
    }
    std::optional<VirtualCP> kept;

  private:
    bool m_stores;
};

}  // namespace

TEST(WriteBackupJob, ReadsTheWholeRadioInTheWritesSessionBeforeTheFirstBlock) {
    SJobHarness bench{"WVD51922"};
    VirtualCP asRead;
    ASSERT_TRUE(bench.programmer.ReadJob(asRead));
    bench.sink.Clear();
    VirtualCP changed = asRead;
    changed.timeoutTimer = 120;
    const size_t before = bench.Requests().size();
    CKeepingBackup backup(true);
    ASSERT_TRUE(bench.programmer.WriteJob(changed, nullptr, nullptr, &backup));

    auto frames = bench.Requests();
    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(before));
    std::vector<std::string> start = TraceRequests(frames);
    ASSERT_GE(start.size(), 10u);
    start.resize(10);
    EXPECT_EQ(start,
              (std::vector<std::string>{"status", "read 10000+386", "read 10E18+32", "read 10D80+2",
                                        "firmware", "read 10A8C+20", "read 10C01+1",
                                        "read 10800+30", "read 10A80+8", "write 10000+410"}));
    ASSERT_TRUE(backup.kept);
    // What the radio held before, exactly as the read job reads it.
    const VirtualCP& kept = *backup.kept;
    EXPECT_EQ(kept.timeoutTimer, asRead.timeoutTimer);
    EXPECT_EQ(kept.serial, asRead.serial);
    EXPECT_EQ(kept.channels[0].name, asRead.channels[0].name);
    EXPECT_EQ(kept.customTones, asRead.customTones);
    EXPECT_EQ(kept.frequencies[4].N, asRead.frequencies[4].N);
    EXPECT_EQ(bench.sink.Outcomes(), (std::vector<JobMessage>{{kJobSuccess, 0}}));
}

TEST(WriteBackupJob, ABackupNotStoredFailsTheJobBeforeAnyBlock) {
    SJobHarness bench{"WVD51922"};
    VirtualCP cp;
    ASSERT_TRUE(bench.programmer.ReadJob(cp));
    bench.sink.Clear();
    const auto configBefore = bench.Memory(MemoryMap::kConfigAddress, 410);
    cp.timeoutTimer = 120;
    CKeepingBackup backup(false);
    EXPECT_FALSE(bench.programmer.WriteJob(cp, nullptr, nullptr, &backup));
    EXPECT_EQ(bench.sink.Outcomes(), (std::vector<JobMessage>{{kJobFailure, kJobBackupFailed}}));
    EXPECT_TRUE(bench.sink.Progress().empty());
    for (const std::string& request : TraceRequests(bench.Requests())) {
        EXPECT_NE(request.rfind("write", 0), 0u) << request;
        EXPECT_NE(request.rfind("entry", 0), 0u) << request;
    }
    EXPECT_EQ(bench.Memory(MemoryMap::kConfigAddress, 410), configBefore);
}

/*
 * Runs the job thread functions against a simulated radio and judges them by what they leave
 * behind: outcome messages, the request trace, radio memory and the session. Each test prepares
 * the session's flags and record, starts the job on a thread of its own and joins that thread
 * before reading the results it produced. The lambdas capture the session and the bench by
 * reference, so both have to outlive the thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "common/PrivateXdgFolders.h"
#include "jobs/JobThreads.h"
#include "jobs/NamedLock.h"
#include "jobs/SharedCableState.h"
#include "support/JobHarness.h"
#include "support/RequestTrace.h"

namespace {

// Each case with a runtime folder of its own.
class JobThreads : public ::testing::Test {
  protected:
    CPrivateXdgFolders m_folders;
};

}  // namespace

TEST_F(JobThreads, ReadThreadReadsRestartsAndClearsTheBusyState) {
    SJobHarness bench{"WVD51922"};
    CDeviceSession session;
    session.jobRunning = true;
    session.continueFlag = true;
    // Set beforehand so that the zero checked at the end shows that the job cleared the word.
    SetSharedBusy(true);
    StartJobThread([&] { ReadThreadProc(session, bench.programmer, &bench.sink); }).join();

    EXPECT_EQ(bench.sink.Outcomes(),
              (std::vector<JobMessage>{{kJobSuccess, 0}, {kJobSuccess, 0}, {kJobSuccess, 0}}));
    const auto trace = TraceRequests(bench.Requests());
    EXPECT_EQ(trace.front(), "start");
    EXPECT_EQ(trace.back(), "restart");
    EXPECT_EQ(session.Record().maxChannels, 19);
    EXPECT_FALSE(session.jobRunning);
    EXPECT_EQ(CSharedCableState::Instance().Get(kWordBusy), 0u);
}

// With the flag down the trace must hold the start request alone, without any read and without a
// restart, and the running flag must still be cleared.
TEST_F(JobThreads, ClearedContinueFlagStopsAfterStartProgramming) {
    SJobHarness bench{"WVD51922"};
    CDeviceSession session;
    session.jobRunning = true;
    session.continueFlag = false;
    StartJobThread([&] { ReadThreadProc(session, bench.programmer, &bench.sink); }).join();
    EXPECT_EQ(TraceRequests(bench.Requests()), std::vector<std::string>{"start"});
    EXPECT_FALSE(session.jobRunning);
}

TEST_F(JobThreads, WriteThreadRemembersTheWrittenPassword) {
    SJobHarness bench{"WVD51922"};
    CDeviceSession session;
    ASSERT_TRUE(bench.programmer.ReadJob(session.Record()));
    std::memcpy(session.Record().password.data(), "4321", 4);
    session.continueFlag = true;
    StartJobThread([&] { WriteThreadProc(session, bench.programmer, &bench.sink); }).join();
    EXPECT_EQ(session.RememberedPassword(), "4321");
    EXPECT_EQ(bench.Memory(0x10009, 4), (std::vector<uint8_t>{'4', '3', '2', '1'}));
}

// The write goes ahead only into the radio its checks were made on; any other one is left as
// it is, taken out of programming mode by the restart.
TEST_F(JobThreads, WriteThreadWritesOnlyTheCheckedRadio) {
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same);
        SJobHarness bench{"WVD51922"};
        CDeviceSession session;
        ASSERT_TRUE(bench.programmer.ReadJob(session.Record()));
        std::memcpy(session.Record().password.data(), "4321", 4);
        SRadioIdentityRecord checked;
        RadioInfo info;
        ASSERT_TRUE(bench.programmer.RadioInformationJob(info, checked));
        EXPECT_EQ(info.synthBase, 140);
        EXPECT_EQ(checked.ModelText(), "WVD51922");
        EXPECT_TRUE(checked.HasFrequencyRange());
        if (!same) {
            // Flipping the lowest bit of one character gives a different serial whatever the
            // simulated radio's own is, while the rest of the identity still matches.
            checked.serial[0] = static_cast<char>(checked.serial[0] ^ 1);
        }
        session.checkedRadio = checked;
        session.continueFlag = true;
        bench.sink.Clear();
        // The log already holds the requests of the read and information jobs, so the trace is cut
        // here to show the write thread's requests alone.
        const size_t before = bench.Requests().size();
        StartJobThread([&] { WriteThreadProc(session, bench.programmer, &bench.sink); }).join();

        const std::vector<std::vector<uint8_t>> all = bench.Requests();
        const auto trace =
            TraceRequests({all.begin() + static_cast<std::ptrdiff_t>(before), all.end()});
        EXPECT_EQ(trace.back(), "restart");
        const bool wrote = std::any_of(trace.begin(), trace.end(), [](const std::string& t) {
            return t.rfind("write", 0) == 0;
        });
        EXPECT_EQ(wrote, same);
        EXPECT_EQ(bench.Memory(0x10009, 4) == (std::vector<uint8_t>{'4', '3', '2', '1'}), same);
        const std::vector<JobMessage> outcomes = bench.sink.Outcomes();
        const bool refused = std::find(outcomes.begin(), outcomes.end(),
                                       JobMessage{kJobFailure, kJobRadioChanged}) != outcomes.end();
        EXPECT_EQ(refused, !same);
        EXPECT_EQ(session.RememberedPassword() == "4321", same);
    }
}

TEST_F(JobThreads, JobsWaitForTheCableLockOfAnotherInstance) {
    SJobHarness bench{"WTR20822"};
    CDeviceSession session;
    auto held = std::make_unique<CNamedLock>(kCableMutexName);
    // The lock has to be held before the thread starts, or the job could get to the radio first.
    ASSERT_TRUE(held->Locked());
    std::thread job =
        StartJobThread([&] { RadioInformationThreadProc(session, bench.programmer, &bench.sink); });
    // While the lock is held elsewhere the job cannot reach the radio.
    for (int i = 0; i < 20 && bench.Requests().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Must not become an ASSERT: returning here would destroy a joinable std::thread, which ends
    // the whole test program.
    EXPECT_TRUE(bench.Requests().empty());
    // Released before the join, which would otherwise wait for a job that is itself waiting for
    // this lock.
    held.reset();
    job.join();
    EXPECT_EQ(bench.sink.Outcomes(), (std::vector<JobMessage>{{kJobSuccess, 0}}));
}

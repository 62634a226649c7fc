// Carries the write job's backup from its worker thread to the owner thread, where profile
// documents live: StoreBackup posts a request to the job queue and waits; the flow, draining
// the queue, stores the record and answers. One per write, owned by the transfer flow.
#pragma once

#include <condition_variable>
#include <mutex>

#include "jobs/JobSink.h"
#include "jobs/WriteBackup.h"

// The job message kind of a backup request (value 0); never a job's own.
inline constexpr int kJobBackupRequest = 50;

class CBackupRelay : public IWriteBackup {
  public:
    explicit CBackupRelay(IJobSink& queue) : m_queue(queue) {}

    // Worker thread: hands radio over and waits for the owner thread's answer.
    bool StoreBackup(const VirtualCP& radio) override;
    // Owner thread, on the request: the record to store, then the answer.
    const VirtualCP& Radio() const { return m_radio; }
    void Answer(bool stored);

  private:
    IJobSink& m_queue;
    std::mutex m_mutex;
    std::condition_variable m_answered;
    VirtualCP m_radio;
    bool m_hasAnswer = false;
    bool m_stored = false;
};

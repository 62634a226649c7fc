// The thread-safe queue between job threads and the owner thread: job threads post job
// messages, the thread procedure's wrapper marks the end of the thread, the owner thread takes
// them in order. One per device operation, owned by the transfer flow.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "jobs/JobSink.h"

struct SJobMessage {
    int kind = 0;
    int32_t value = 0;
};

class CJobMessageQueue : public IJobSink {
  public:
    enum class EWait { Message, Ended, TimedOut };

    void PostJobMessage(int kind, int32_t value) override;
    // The job thread has posted its last message.
    void MarkEnded();
    // Clears messages and the end mark before the next thread starts.
    void Reset();

    // The next message if one is queued; Ended when none is queued and the thread has ended;
    // TimedOut when nothing is there yet.
    EWait TryNext(SJobMessage& message);
    // As TryNext, waiting at most bound for a message or the end.
    EWait WaitNext(SJobMessage& message, std::chrono::milliseconds bound);

  private:
    EWait TakeLocked(SJobMessage& message);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<SJobMessage> m_messages;
    bool m_ended = false;
};

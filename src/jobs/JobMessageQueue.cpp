/*
 * Passes job messages from a worker to the owner under one mutex, with a condition variable to
 * wake a waiting owner. Queued messages come out before the end mark is reported, so Ended also
 * means the queue is drained. Reset belongs between two threads: a leftover end mark would end the
 * next wait at once.
 */
#include "jobs/JobMessageQueue.h"

void CJobMessageQueue::PostJobMessage(int kind, int32_t value) {
    {
        std::lock_guard lock(m_mutex);
        m_messages.push_back({kind, value});
    }
    m_changed.notify_all();
}

void CJobMessageQueue::MarkEnded() {
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
    }
    m_changed.notify_all();
}

void CJobMessageQueue::Reset() {
    std::lock_guard lock(m_mutex);
    m_messages.clear();
    m_ended = false;
}

CJobMessageQueue::EWait CJobMessageQueue::TakeLocked(SJobMessage& message) {
    if (!m_messages.empty()) {
        message = m_messages.front();
        m_messages.pop_front();
        return EWait::Message;
    }
    return m_ended ? EWait::Ended : EWait::TimedOut;
}

CJobMessageQueue::EWait CJobMessageQueue::TryNext(SJobMessage& message) {
    std::lock_guard lock(m_mutex);
    return TakeLocked(message);
}

CJobMessageQueue::EWait CJobMessageQueue::WaitNext(SJobMessage& message,
                                                   std::chrono::milliseconds bound) {
    std::unique_lock lock(m_mutex);
    // The condition is tested before sleeping too, so a message posted earlier is not missed.
    m_changed.wait_for(lock, bound, [this] { return !m_messages.empty() || m_ended; });
    return TakeLocked(message);
}

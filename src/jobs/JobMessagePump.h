// How the owner thread waits for the next job message. The default blocks on the queue for a
// bounded time; the GUI pumps its event loop between looks at the queue instead, so that its
// windows stay alive during a transfer.
#pragma once

#include <chrono>

#include "jobs/JobMessageQueue.h"

class IJobMessagePump {
  public:
    virtual ~IJobMessagePump() = default;
    // The next message, the end of the job thread, or TimedOut when the pump gave up waiting.
    virtual CJobMessageQueue::EWait Next(CJobMessageQueue& queue, SJobMessage& message) = 0;
};

class CBlockingJobMessagePump : public IJobMessagePump {
  public:
    // How often the owner looks up while nothing arrives (the flow's watchdog runs then).
    static constexpr std::chrono::milliseconds kDefaultBound{1000};

    explicit CBlockingJobMessagePump(std::chrono::milliseconds bound = kDefaultBound)
        : m_bound(bound) {}
    CJobMessageQueue::EWait Next(CJobMessageQueue& queue, SJobMessage& message) override {
        return queue.WaitNext(message, m_bound);
    }

  private:
    std::chrono::milliseconds m_bound;
};

// Waits for the next job message while the window thread's event loop keeps running: a
// nested QEventLoop looks at the queue every few milliseconds, so windows repaint, the cable
// state arrives and the progress window moves during a transfer. Used by the device controller.
#pragma once

#include <chrono>

#include "jobs/JobMessagePump.h"

class CQtJobMessagePump : public IJobMessagePump {
  public:
    static constexpr std::chrono::milliseconds kPollInterval{10};

    explicit CQtJobMessagePump(
        std::chrono::milliseconds bound = CBlockingJobMessagePump::kDefaultBound)
        : m_bound(bound) {}

    CJobMessageQueue::EWait Next(CJobMessageQueue& queue, SJobMessage& message) override;

  private:
    std::chrono::milliseconds m_bound;
};

/*
 * Polls a job's message queue from a timer inside a nested event loop, so the caller gets a
 * blocking wait while the window thread goes on handling events.
 */
#include "app/device/QtJobMessagePump.h"

#include <QEventLoop>
#include <QTimer>

CJobMessageQueue::EWait CQtJobMessagePump::Next(CJobMessageQueue& queue, SJobMessage& message) {
    CJobMessageQueue::EWait wait = queue.TryNext(message);
    if (wait != CJobMessageQueue::EWait::TimedOut) {
        return wait;
    }
    const auto deadline = std::chrono::steady_clock::now() + m_bound;
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(kPollInterval);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        wait = queue.TryNext(message);
        // The deadline is checked only on a tick, after one more look at the queue, so a wait may
        // overrun m_bound slightly.
        if (wait != CJobMessageQueue::EWait::TimedOut ||
            std::chrono::steady_clock::now() >= deadline) {
            loop.quit();
        }
    });
    timer.start();
    loop.exec();
    return wait;
}

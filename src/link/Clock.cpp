/*
 * Sleeps and tells the time with the standard library's clocks.
 */
#include "link/Clock.h"

#include <chrono>
#include <thread>

void CSystemClock::SleepMs(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint64_t CSystemClock::NowMs() {
    using namespace std::chrono;
    // The steady clock's epoch is arbitrary, so only differences between two readings mean
    // anything.
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

CSystemClock& CSystemClock::Instance() {
    static CSystemClock clock;
    return clock;
}

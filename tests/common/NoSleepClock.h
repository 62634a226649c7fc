// A clock for tests and benchmarks whose pauses take no time and whose time stands at 0, so that
// a transfer's waits (after a restart, between retries) do not slow them.
#pragma once

#include <cstdint>

#include "link/Clock.h"

class CNoSleepClock : public IClock {
  public:
    void SleepMs(uint32_t) override {}
    uint64_t NowMs() override { return 0; }
};

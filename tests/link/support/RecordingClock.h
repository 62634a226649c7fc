// A clock for tests: records every pause instead of sleeping; time advances by the pauses.
#pragma once

#include <cstdint>
#include <vector>

#include "link/Clock.h"

class CRecordingClock : public IClock {
  public:
    void SleepMs(uint32_t ms) override;
    uint64_t NowMs() override { return m_now; }

    std::vector<uint32_t> pauses;

  private:
    uint64_t m_now = 0;
};

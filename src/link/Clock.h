// Time source for the link and the jobs; tests inject a fake that records the pauses.
#pragma once

#include <cstdint>

class IClock {
  public:
    virtual ~IClock() = default;
    virtual void SleepMs(uint32_t ms) = 0;
    virtual uint64_t NowMs() = 0;
};

// The real clock (steady time, std::this_thread::sleep_for).
class CSystemClock : public IClock {
  public:
    void SleepMs(uint32_t ms) override;
    uint64_t NowMs() override;
    static CSystemClock& Instance();
};

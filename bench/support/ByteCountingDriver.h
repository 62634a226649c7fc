// A cable driver that passes every call to another driver and counts the bytes the host wrote
// and read, so that a benchmark can work out the wire time of the exchanges it timed. Owned by
// the benchmark; the handles it opens share its counters.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "link/CableDriver.h"

struct SByteCounts {
    std::atomic<uint64_t> written{0};  // request bytes sent by the host
    std::atomic<uint64_t> read{0};     // bytes the host read: the cable's echo and the answers
};

class CByteCountingDriver : public ICableDriver {
  public:
    explicit CByteCountingDriver(std::shared_ptr<ICableDriver> inner);

    uint32_t CountDevices(uint32_t& count) override;
    uint32_t GetDescription(uint32_t index, std::string& description) override;
    std::string GetLocation(uint32_t index) override;
    uint32_t Open(uint32_t index, std::unique_ptr<ICableHandle>& handle) override;
    int LastOsError() const override;

    // Request bytes plus answer bytes since the last Reset: the echo of every request byte
    // overlaps the request on the wire, so it is not counted again.
    uint64_t WireBytes() const;
    void Reset();

  private:
    std::shared_ptr<ICableDriver> m_inner;
    std::shared_ptr<SByteCounts> m_counts;
};

// The wire time of bytes at baud, ten bits a byte, in milliseconds.
double WireTimeMs(uint64_t bytes, uint32_t baud);

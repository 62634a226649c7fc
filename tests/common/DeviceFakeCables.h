// A cable driver for tests of the cable monitor and the device commands: it lists as many
// programming cables as the test sets (beside one serial device of another kind) and counts
// how often it was asked to list. Opening is refused; no radio is behind these cables.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "link/CableDriver.h"

class CFakeCablesDriver : public ICableDriver {
  public:
    explicit CFakeCablesDriver(uint32_t cables = 0) : m_cables(cables) {}

    void SetCables(uint32_t cables) { m_cables = cables; }
    uint32_t Listings() const { return m_listings; }

    uint32_t CountDevices(uint32_t& count) override {
        ++m_listings;
        count = m_cables + 1;
        return kCableOk;
    }
    uint32_t GetDescription(uint32_t index, std::string& description) override {
        // Device 0 is some other serial adapter; the cables follow it.
        description = index == 0 ? "USB-Serial Controller" : "Wend CPS Cable";
        return kCableOk;
    }
    uint32_t Open(uint32_t, std::unique_ptr<ICableHandle>&) override {
        return kCableDeviceNotOpened;
    }

  private:
    std::atomic<uint32_t> m_cables;
    std::atomic<uint32_t> m_listings{0};
};

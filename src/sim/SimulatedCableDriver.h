// The cable driver of the simulated radio: one programming cable, "Wend CPS Cable", whose far
// end is a CRadioSimulator shared with the test or program that made the driver. Can refuse
// the next opens and be pulled and plugged in again.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "link/CableDriver.h"
#include "sim/SimulatedCable.h"

class CSimulatedCableDriver : public ICableDriver {
  public:
    static constexpr const char* kDescription = "Wend CPS Cable";

    explicit CSimulatedCableDriver(std::shared_ptr<CRadioSimulator> radio);

    uint32_t CountDevices(uint32_t& count) override;
    uint32_t GetDescription(uint32_t index, std::string& description) override;
    std::string GetLocation(uint32_t index) override;
    uint32_t Open(uint32_t index, std::unique_ptr<ICableHandle>& handle) override;

    // The next count opens fail with kCableDeviceNotOpened.
    void FailNextOpens(uint32_t count);
    // A pulled cable is not listed; an open handle reads nothing and its writes fail with
    // kCableIoError, even after the cable is plugged in again.
    void SetPulled(bool pulled);
    bool IsOpen() const;
    uint32_t SuccessfulOpens() const;

    // Runs fn(CRadioSimulator&) under the cable's lock, safe while another thread uses the
    // cable; use it to inspect or change the radio between or during transfers.
    template <class Fn>
    auto WithRadio(Fn&& fn) {
        std::lock_guard lock(m_cable->mutex);
        return fn(*m_cable->radio);
    }

  private:
    std::shared_ptr<SSimulatedCable> m_cable;
};

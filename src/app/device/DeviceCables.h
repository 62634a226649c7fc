// Which cable the device commands use: the in-process simulated radio of a model, or the one
// programming cable a real driver (the kernel serial driver unless the caller gave another)
// finds. Gives the transfer flow a driver for each operation and the cable monitor a driver to
// list with. Owned by the device controller; the simulated radio lives as long as it does, so
// what was written can be read back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "link/CableDriver.h"

class CSimulatedCableDriver;

class CDeviceCables {
  public:
    using DriverFactory = std::function<std::shared_ptr<ICableDriver>()>;

    // simulatedModel: the model to simulate ("" the default one); none for real cables. The
    // program's options refuse an unknown model before this is made (std::invalid_argument).
    CDeviceCables(const std::optional<std::string>& simulatedModel, DriverFactory realDriver);

    bool Simulated() const { return m_simulated != nullptr; }
    std::shared_ptr<CSimulatedCableDriver> SimulatedDriver() const { return m_simulated; }

    // The driver of the one cable to use, with the process-wide cable index set to it; null
    // when there is none or several (the operation then fails as with a cable that will not
    // open). Each instance finds its cable itself, whether or not it runs the monitor.
    std::shared_ptr<ICableDriver> DriverForOperation();
    // What the cable monitor of this instance lists with; empty for the simulated radio.
    DriverFactory MonitorDriverFactory() const;

  private:
    DriverFactory m_realDriver;
    std::shared_ptr<CSimulatedCableDriver> m_simulated;
};

// Chooses the cable driver of a device command from the command line: an explicit port
// (--port), the in-process simulated radio (--simulate), or the one programming cable the
// kernel serial driver finds. Explains in the person's words why a cable cannot be used.
// Holds the simulated radio, when there is one, for the life of the command.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "jobs/CableList.h"
#include "link/CableDriver.h"

class CSimulatedCableDriver;

class CCableSelector {
  public:
    // Drivers are made by the factories so that tests can hand in fake sysfs trees.
    using DriverFactory = std::function<std::shared_ptr<ICableDriver>()>;

    explicit CCableSelector(DriverFactory kernelDriver = {});

    // The programming cables among the devices of driver, in index order.
    static std::vector<SCableEntry> ListCables(ICableDriver& driver) {
        return ListProgrammingCables(driver);
    }

    // The driver for options, with the process-wide cable index set to the device to use.
    // Raises CCliError: unknown simulated model, no cable, several cables, a port that is gone.
    std::shared_ptr<ICableDriver> Select(const SCliOptions& options);
    // The same driver again (the transfer flow asks for one per device operation).
    std::shared_ptr<ICableDriver> Current() const { return m_driver; }
    // The simulated radio's driver when --simulate chose one, else null.
    std::shared_ptr<CSimulatedCableDriver> Simulated() const { return m_simulated; }
    // The device the person knows the cable by ("/dev/ttyUSB0").
    const std::string& DeviceName() const { return m_device; }

    // Why the device would not open, from the operating system's error number; 0 when unknown.
    static std::string ExplainOpenFailure(const std::string& device, int osError);

  private:
    DriverFactory m_kernelDriver;
    std::shared_ptr<ICableDriver> m_driver;
    std::shared_ptr<CSimulatedCableDriver> m_simulated;
    std::string m_device;
};

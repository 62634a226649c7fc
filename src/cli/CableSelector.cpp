/*
 * Turns the parsed options into one cable driver, trying the simulated radio first, then an
 * explicit port, then the cables the kernel driver lists. Each path of Select that succeeds stores
 * the driver and the device name and sets the process-wide cable index before it returns, so
 * Current and DeviceName have a result to give only after Select. ExplainOpenFailure uses none of
 * that state and turns an errno value into text.
 */
#include "cli/CableSelector.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "link/ExplicitPortDriver.h"
#include "link/KernelSerialDriver.h"
#include "link/UsbCable.h"
#include "sim/RadioImageFactory.h"
#include "sim/RadioSimulator.h"
#include "sim/SimulatedCableDriver.h"

CCableSelector::CCableSelector(DriverFactory kernelDriver)
    : m_kernelDriver(std::move(kernelDriver)) {
    // Calling an empty std::function throws std::bad_function_call, so Select relies on this
    // default being filled in here.
    if (!m_kernelDriver) {
        m_kernelDriver = [] { return std::make_shared<CKernelSerialDriver>(); };
    }
}

std::shared_ptr<ICableDriver> CCableSelector::Select(const SCliOptions& options) {
    // Cleared first so that Simulated() gives null when this call picks a real cable after an
    // earlier one chose the simulation.
    m_simulated.reset();
    if (options.simulate) {
        try {
            auto radio =
                std::make_shared<CRadioSimulator>(CRadioImageFactory::Build(*options.simulate));
            m_simulated = std::make_shared<CSimulatedCableDriver>(radio);
        } catch (const std::invalid_argument&) {
            throw CCliError(kCliUnknownModel, {*options.simulate}, CCliError::kExitUsage);
        }
        m_driver = m_simulated;
        m_device = m_simulated->GetLocation(0);
        CUsbCable::SetCableIndex(0);
        return m_driver;
    }
    if (!options.port.empty()) {
        std::error_code error;
        // The error_code overload does not throw when the lookup fails, so a false result reaches
        // the person as a CCliError and not as a filesystem_error.
        if (!std::filesystem::exists(options.port, error)) {
            throw CCliError(kCliPortGone, {options.port});
        }
        m_driver = std::make_shared<CExplicitPortDriver>(options.port);
        m_device = options.port;
        CUsbCable::SetCableIndex(0);
        return m_driver;
    }

    m_driver = m_kernelDriver();
    const std::vector<SCableEntry> cables = ListCables(*m_driver);
    if (cables.empty()) {
        throw CCliError(kCliNoCable);
    }
    if (cables.size() > 1) {
        std::string list;
        for (const SCableEntry& cable : cables) {
            list += "\n  " + cable.device + "  " + cable.description;
        }
        throw CCliError(kCliSeveralCables, {}, CCliError::kExitFailure).WithSuffix(list);
    }
    m_device = cables.front().device;
    // The entry's own index is used, not 0, because other devices of the driver may come before
    // the programming cable.
    CUsbCable::SetCableIndex(cables.front().index);
    return m_driver;
}

std::string CCableSelector::ExplainOpenFailure(const std::string& device, int osError) {
    switch (osError) {
        case 0:
            return "";
        case EACCES:
        case EPERM:
            return FillPlaceholders(LoadString(kCliPortForbidden), {device});
        case EBUSY:
        case EAGAIN:
            return FillPlaceholders(LoadString(kCliPortBusy), {device});
        case ENOENT:
        case ENODEV:
        case ENXIO:
        case EIO:
            return FillPlaceholders(LoadString(kCliPortGone), {device});
        default:
            // Only this fallback carries the system's error text; the cases above have messages of
            // their own that need just the device.
            return FillPlaceholders(LoadString(kCliPortNotOpened),
                                    {device, std::strerror(osError)});
    }
}

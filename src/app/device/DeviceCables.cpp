/*
 * Decides at construction between one simulated radio and real cables. A simulation hands the same
 * driver to each operation; otherwise the factory is asked and the cables are listed anew each
 * time, so a cable plugged in between operations is noticed.
 */
#include "app/device/DeviceCables.h"

#include "jobs/CableList.h"
#include "link/KernelSerialDriver.h"
#include "link/UsbCable.h"
#include "sim/RadioImageFactory.h"
#include "sim/RadioModel.h"
#include "sim/RadioSimulator.h"
#include "sim/SimulatedCableDriver.h"

CDeviceCables::CDeviceCables(const std::optional<std::string>& simulatedModel,
                             DriverFactory realDriver)
    : m_realDriver(std::move(realDriver)) {
    if (!m_realDriver) {
        m_realDriver = [] { return std::make_shared<CKernelSerialDriver>(); };
    }
    if (!simulatedModel) {
        return;
    }
    // A model that is given but empty selects kDefaultRadioModel.
    m_simulated = std::make_shared<CSimulatedCableDriver>(
        std::make_shared<CRadioSimulator>(CRadioImageFactory::Build(
            simulatedModel->empty() ? kDefaultRadioModel : std::string_view(*simulatedModel))));
}

std::shared_ptr<ICableDriver> CDeviceCables::DriverForOperation() {
    if (m_simulated) {
        // The index is process-wide and may still name a real cable, so it is set here as well.
        CUsbCable::SetCableIndex(0);
        return m_simulated;
    }
    std::shared_ptr<ICableDriver> driver = m_realDriver();
    if (!driver) {
        return nullptr;
    }
    const std::vector<SCableEntry> cables = ListProgrammingCables(*driver);
    // Two cables are refused like none, so that the wrong radio is not picked.
    if (cables.size() != 1) {
        return nullptr;
    }
    // The entry's own index counts, not its place in the list.
    CUsbCable::SetCableIndex(cables.front().index);
    return driver;
}

CDeviceCables::DriverFactory CDeviceCables::MonitorDriverFactory() const {
    if (m_simulated) {
        return {};
    }
    return m_realDriver;
}

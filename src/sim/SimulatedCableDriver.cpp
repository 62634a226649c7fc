/*
 * Offers one device, index 0, whose state lives in an SSimulatedCable shared with the handles it
 * opens. Open marks the cable as held by a new handle id, and that handle frees it on Close or
 * loses it to a pull. The methods that touch the shared state hold its mutex, because a reader may
 * be using the cable on another thread.
 */
#include "sim/SimulatedCableDriver.h"

#include "link/CableStatus.h"
#include "sim/SimulatedCableHandle.h"

CSimulatedCableDriver::CSimulatedCableDriver(std::shared_ptr<CRadioSimulator> radio)
    : m_cable(std::make_shared<SSimulatedCable>(std::move(radio))) {}

uint32_t CSimulatedCableDriver::CountDevices(uint32_t& count) {
    std::lock_guard lock(m_cable->mutex);
    count = m_cable->pulled ? 0 : 1;
    return kCableOk;
}

uint32_t CSimulatedCableDriver::GetDescription(uint32_t index, std::string& description) {
    std::lock_guard lock(m_cable->mutex);
    if (index != 0 || m_cable->pulled) {
        return kCableDeviceNotFound;
    }
    description = kDescription;
    return kCableOk;
}

std::string CSimulatedCableDriver::GetLocation(uint32_t index) {
    return "simulated radio #" + std::to_string(index);
}

uint32_t CSimulatedCableDriver::Open(uint32_t index, std::unique_ptr<ICableHandle>& handle) {
    std::lock_guard lock(m_cable->mutex);
    if (index != 0 || m_cable->pulled) {
        return kCableDeviceNotFound;
    }
    // A cable that is pulled has already returned above, so such attempts do not use up the
    // failures asked for.
    if (m_cable->opensToFail > 0) {
        --m_cable->opensToFail;
        return kCableDeviceNotOpened;
    }
    // The cable's chip is opened exclusively.
    if (m_cable->openHandle != 0) {
        return kCableDeviceNotOpened;
    }
    // Ids start at 1, as 0 means free, and are not reused when a handle closes.
    const uint64_t id = m_cable->nextHandle++;
    m_cable->openHandle = id;
    ++m_cable->opens;
    handle = std::make_unique<CSimulatedCableHandle>(m_cable, id);
    return kCableOk;
}

void CSimulatedCableDriver::FailNextOpens(uint32_t count) {
    std::lock_guard lock(m_cable->mutex);
    m_cable->opensToFail = count;
}

void CSimulatedCableDriver::SetPulled(bool pulled) {
    std::lock_guard lock(m_cable->mutex);
    // Only the change from plugged to pulled counts. Freeing the device here lets a new Open
    // succeed after replugging, even if the dead handle was never closed.
    if (pulled && !m_cable->pulled) {
        ++m_cable->generation;
        m_cable->openHandle = 0;
    }
    m_cable->pulled = pulled;
    // Wakes a waiting Read so that it notices the pull before its timeout.
    m_cable->arrived.notify_all();
}

bool CSimulatedCableDriver::IsOpen() const {
    std::lock_guard lock(m_cable->mutex);
    return m_cable->openHandle != 0;
}

uint32_t CSimulatedCableDriver::SuccessfulOpens() const {
    std::lock_guard lock(m_cable->mutex);
    return m_cable->opens;
}

/*
 * Drives one cable through a driver and the handle it opened, turning status codes into success
 * flags and byte counts. Handle calls need a successful Open first; without one they return false
 * or 0 and record nothing. Results pass through Check or CheckDriver, which count the call and
 * keep the latest failure, except for the description reads of a scan. The call count and the
 * shared cable index are atomic; the other members have no locking.
 */
#include "link/UsbCable.h"

#include <algorithm>
#include <cstring>
#include <string>

std::atomic<uint32_t> CUsbCable::s_cableIndex{0};

namespace {
// The driver hands descriptions over in a buffer of this size (63 characters and a zero).
constexpr size_t kDescriptionBufferSize = 64;
// One pause goes before each retry, so two entries mean three attempts, begun after 0, 500 and
// 1500 ms of sleeping in total.
constexpr uint32_t kOpenPausesMs[] = {500, CUsbCable::kLongestOpenPauseMs};
}  // namespace

CUsbCable::CUsbCable(std::shared_ptr<ICableDriver> driver, IClock& clock)
    : m_driver(std::move(driver)), m_clock(clock) {}

// The error number is fetched at once, before another call on the handle can replace it.
bool CUsbCable::Check(uint32_t status) {
    ++m_calls;
    if (status == kCableOk) {
        return true;
    }
    m_lastStatus = status;
    m_lastOsError = m_handle ? m_handle->LastOsError() : 0;
    return false;
}

// Scans and opens can run without a handle, so the error number comes from the driver here.
bool CUsbCable::CheckDriver(uint32_t status) {
    ++m_calls;
    if (status == kCableOk) {
        return true;
    }
    m_lastStatus = status;
    m_lastOsError = m_driver->LastOsError();
    return false;
}

bool CUsbCable::IsProgrammingCable(std::string_view description) {
    // Compare the way the zero-filled description buffer is compared: over each accepted
    // text and its terminating zero, so "Wend CPS Cable2" is no match.
    std::array<char, kDescriptionBufferSize> buffer{};
    // At most 63 bytes are copied, which keeps the last byte zero; a longer description is cut.
    std::memcpy(buffer.data(), description.data(), std::min(description.size(), buffer.size() - 1));
    for (std::string_view accepted : kAcceptedDescriptions) {
        // The size test comes first because it keeps the index of the terminating zero inside the
        // buffer.
        if (accepted.size() < buffer.size() &&
            std::memcmp(buffer.data(), accepted.data(), accepted.size()) == 0 &&
            buffer[accepted.size()] == '\0') {
            return true;
        }
    }
    return false;
}

uint32_t CUsbCable::FindCables(uint32_t& firstIndex) {
    uint32_t count = 0;
    if (!CheckDriver(m_driver->CountDevices(count))) {
        return 0;
    }
    uint32_t found = 0;
    for (uint32_t i = 0; i < count; ++i) {
        std::string description;
        // Not passed to CheckDriver, so a failure here leaves the last status alone and the call
        // is not counted.
        if (m_driver->GetDescription(i, description) != kCableOk) {
            continue;  // an unreadable description does not stop the scan
        }
        if (!IsProgrammingCable(description)) {
            continue;
        }
        // With devices other, cable, cable, firstIndex becomes 1 and the result is 2.
        if (found == 0) {
            firstIndex = i;
        }
        ++found;
    }
    return found;
}

bool CUsbCable::Open(uint32_t index) {
    // The old handle is dropped even when its close fails, and before the driver opens the next
    // one, since both may be the same exclusive device.
    if (m_handle) {
        Check(m_handle->Close());
        m_handle.reset();
    }
    std::unique_ptr<ICableHandle> handle;
    if (!CheckDriver(m_driver->Open(index, handle)) || !handle) {
        // A driver that reports ok but hands over no handle leaves no failure to record, so one is
        // supplied unless an earlier failure is still stored.
        if (!handle && m_lastStatus == kCableOk) {
            m_lastStatus = kCableDeviceNotOpened;
        }
        return false;
    }
    m_handle = std::move(handle);
    // A new session: failures of earlier attempts do not make this device unusable.
    m_lastStatus = kCableOk;
    m_lastOsError = 0;
    return true;
}

bool CUsbCable::Close() {
    if (!m_handle) {
        return false;
    }
    // A failed close keeps the handle, so IsOpen stays true.
    if (!Check(m_handle->Close())) {
        return false;
    }
    m_handle.reset();
    return true;
}

bool CUsbCable::OpenAndConfigure(uint32_t index) {
    bool opened = Open(index);
    for (uint32_t pause : kOpenPausesMs) {
        if (opened) {
            break;
        }
        m_clock.SleepMs(pause);
        opened = Open(index);
    }
    if (!opened) {
        return false;
    }
    // The chain stops at the first failure, so LastStatus then belongs to the step that failed.
    return SetBaudRate(kBaudRate) && SetDataCharacteristics(8, 0, 0) && SetFlowControl(0, 0, 0) &&
           SetTimeouts(kReadTimeoutMs, kWriteTimeoutMs);
}

bool CUsbCable::SetBaudRate(uint32_t rate) {
    return m_handle && Check(m_handle->SetBaudRate(rate));
}

bool CUsbCable::SetDataCharacteristics(uint8_t wordLength, uint8_t stopBits, uint8_t parity) {
    return m_handle && Check(m_handle->SetDataCharacteristics(wordLength, stopBits, parity));
}

bool CUsbCable::SetFlowControl(uint16_t mode, uint8_t xon, uint8_t xoff) {
    return m_handle && Check(m_handle->SetFlowControl(mode, xon, xoff));
}

bool CUsbCable::SetTimeouts(uint32_t readMs, uint32_t writeMs) {
    return m_handle && Check(m_handle->SetTimeouts(readMs, writeMs));
}

bool CUsbCable::Purge(uint32_t mask) {
    return m_handle && Check(m_handle->Purge(mask));
}

uint32_t CUsbCable::Read(std::span<uint8_t> buffer) {
    if (!m_handle) {
        return 0;
    }
    uint32_t got = 0;
    const auto count = static_cast<uint32_t>(buffer.size());
    Check(m_handle->Read(buffer.data(), count, got));
    // Bytes moved before a failure still count, and the cap keeps the result within the buffer
    // whatever the handle reports.
    return std::min(got, count);
}

uint32_t CUsbCable::Write(std::span<const uint8_t> data) {
    if (!m_handle) {
        return 0;
    }
    uint32_t written = 0;
    const auto count = static_cast<uint32_t>(data.size());
    Check(m_handle->Write(data.data(), count, written));
    // A timeout also returns a short count, so callers must compare the result with the size they
    // passed.
    return std::min(written, count);
}

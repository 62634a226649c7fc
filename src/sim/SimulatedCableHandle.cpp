/*
 * Carries bytes between the host and the simulated radio through the shared cable, under the
 * cable's mutex. Write hands bytes to the radio at once and wakes readers; Read collects what the
 * radio has ready until the buffer is full or the timeout ends. The line settings decide whether
 * the radio understands a write or merely echoes it. A handle stops working once closed or pulled,
 * and calls on it then tell the two cases apart, except that a pulled Read simply returns no more
 * bytes.
 */
#include "sim/SimulatedCableHandle.h"

#include <algorithm>
#include <span>

#include "link/CableStatus.h"

// The generation is read from the member, as the parameter has been moved from by then. The
// constructor takes no lock because Open already holds the mutex, and locking it again would
// deadlock.
CSimulatedCableHandle::CSimulatedCableHandle(std::shared_ptr<SSimulatedCable> cable, uint64_t id)
    : m_cable(std::move(cable)), m_id(id), m_generation(m_cable->generation) {}

CSimulatedCableHandle::~CSimulatedCableHandle() {
    Close();
}

// Call with the cable's mutex held. The generation comparison keeps a handle dead after its cable
// is plugged in again.
bool CSimulatedCableHandle::Usable() const {
    return !m_closed && !m_cable->pulled && m_cable->generation == m_generation;
}

// Integer division makes the accepted range 15913 to 16898 baud, so the initial 9600 does not
// match until SetBaudRate is called.
bool CSimulatedCableHandle::LineMatchesRadio() const {
    // A UART copes with a few percent of rate error; beyond that the radio sees garbage.
    const bool rateOk = m_baud >= kRadioBaud * 97 / 100 && m_baud <= kRadioBaud * 103 / 100;
    return rateOk && m_wordLength == 8 && m_parity == 0;
}

uint32_t CSimulatedCableHandle::Close() {
    std::lock_guard lock(m_cable->mutex);
    if (m_closed) {
        return kCableInvalidHandle;
    }
    m_closed = true;
    // After a pull and a reopen the device may belong to a newer handle, which closing this one
    // must not free.
    if (m_cable->openHandle == m_id) {
        m_cable->openHandle = 0;
    }
    m_cable->arrived.notify_all();
    return kCableOk;
}

uint32_t CSimulatedCableHandle::SetBaudRate(uint32_t rate) {
    std::lock_guard lock(m_cable->mutex);
    if (!Usable()) {
        return m_closed ? kCableInvalidHandle : kCableIoError;
    }
    if (rate == 0) {
        return kCableInvalidBaudRate;
    }
    m_baud = rate;
    return kCableOk;
}

uint32_t CSimulatedCableHandle::SetDataCharacteristics(uint8_t wordLength, uint8_t stopBits,
                                                       uint8_t parity) {
    std::lock_guard lock(m_cable->mutex);
    if (!Usable()) {
        return m_closed ? kCableInvalidHandle : kCableIoError;
    }
    // Stop bits are checked but not stored, since LineMatchesRadio depends only on rate, word
    // length and parity.
    if ((wordLength != 7 && wordLength != 8) || (stopBits != 0 && stopBits != 2) || parity > 4) {
        return kCableInvalidParameter;
    }
    m_wordLength = wordLength;
    m_parity = parity;
    return kCableOk;
}

uint32_t CSimulatedCableHandle::SetFlowControl(uint16_t /*mode*/, uint8_t /*xon*/,
                                               uint8_t /*xoff*/) {
    std::lock_guard lock(m_cable->mutex);
    if (!Usable()) {
        return m_closed ? kCableInvalidHandle : kCableIoError;
    }
    return kCableOk;
}

uint32_t CSimulatedCableHandle::SetTimeouts(uint32_t readMs, uint32_t /*writeMs*/) {
    std::lock_guard lock(m_cable->mutex);
    if (!Usable()) {
        return m_closed ? kCableInvalidHandle : kCableIoError;
    }
    // A Read already waiting keeps the deadline it worked out from the old value.
    m_readMs = readMs;
    return kCableOk;
}

uint32_t CSimulatedCableHandle::Purge(uint32_t mask) {
    std::lock_guard lock(m_cable->mutex);
    if (!Usable()) {
        return m_closed ? kCableInvalidHandle : kCableIoError;
    }
    // Only bit 0 has an effect; other bits are accepted and ignored.
    if ((mask & 1u) != 0) {
        m_cable->radio->DropArrived(m_cable->NowUs());
    }
    // Writes reach the radio at once, so there is never anything left to transmit.
    return kCableOk;
}

uint32_t CSimulatedCableHandle::Read(uint8_t* buffer, uint32_t count, uint32_t& got) {
    got = 0;
    std::unique_lock lock(m_cable->mutex);
    if (m_closed) {
        return kCableInvalidHandle;
    }
    // A read timeout of 0 returns what has arrived without waiting.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_readMs);
    // The wait below releases the mutex, so the handle can be closed or pulled meanwhile and must
    // be tested again on each pass.
    while (Usable()) {
        CRadioSimulator& radio = *m_cable->radio;
        // Bytes add up over the passes. Taking before testing the deadline lets a zero timeout
        // still collect what is ready; at the deadline a partial count is returned with kCableOk.
        got += static_cast<uint32_t>(
            radio.Take(std::span(buffer + got, count - got), m_cable->NowUs()));
        if (got == count || std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        auto wake = deadline;
        // Paced bytes become ready by time alone, without a notification, so the wait ends at the
        // next ready time or the deadline, whichever is earlier.
        if (const auto next = radio.NextReadyUs()) {
            wake = std::min(wake, m_cable->AtUs(*next));
        }
        m_cable->arrived.wait_until(lock, wake);
    }
    // A pulled cable reads nothing; the writes report the failure.
    return kCableOk;
}

uint32_t CSimulatedCableHandle::Write(const uint8_t* buffer, uint32_t count, uint32_t& written) {
    written = 0;
    std::lock_guard lock(m_cable->mutex);
    if (m_closed) {
        return kCableInvalidHandle;
    }
    if (!Usable()) {
        return kCableIoError;
    }
    const std::span<const uint8_t> bytes(buffer, count);
    // With wrong line settings the write still reports every byte as written; the host notices
    // only that no answer follows the echo.
    if (LineMatchesRadio()) {
        m_cable->radio->Receive(bytes, m_cable->NowUs());
    } else {
        m_cable->radio->EchoOnly(bytes, m_cable->NowUs());
    }
    written = count;
    // A reader that found nothing queued may be sleeping until its deadline and has to work out
    // its wake time again.
    m_cable->arrived.notify_all();
    return kCableOk;
}

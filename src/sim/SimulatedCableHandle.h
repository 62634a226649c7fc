// One open simulated cable: line settings, paced reads from the radio and writes to it.
// Created by CSimulatedCableDriver::Open and owned by the cable layer that opened it.
#pragma once

#include <memory>

#include "link/CableDriver.h"
#include "sim/SimulatedCable.h"

class CSimulatedCableHandle : public ICableHandle {
  public:
    static constexpr uint32_t kRadioBaud = 16406;
    // Until SetTimeouts is called, a read waits this long.
    static constexpr uint32_t kDefaultReadMs = 300;

    CSimulatedCableHandle(std::shared_ptr<SSimulatedCable> cable, uint64_t id);
    ~CSimulatedCableHandle() override;

    uint32_t Close() override;
    uint32_t SetBaudRate(uint32_t rate) override;
    uint32_t SetDataCharacteristics(uint8_t wordLength, uint8_t stopBits, uint8_t parity) override;
    uint32_t SetFlowControl(uint16_t mode, uint8_t xon, uint8_t xoff) override;
    uint32_t SetTimeouts(uint32_t readMs, uint32_t writeMs) override;
    uint32_t Purge(uint32_t mask) override;
    uint32_t Read(uint8_t* buffer, uint32_t count, uint32_t& got) override;
    uint32_t Write(const uint8_t* buffer, uint32_t count, uint32_t& written) override;

  private:
    // The device is still ours: not closed and not pulled since it was opened.
    bool Usable() const;
    // The radio makes out what is sent only at its own rate and framing (8 bits, no parity).
    bool LineMatchesRadio() const;

    std::shared_ptr<SSimulatedCable> m_cable;
    const uint64_t m_id;
    const uint32_t m_generation;
    bool m_closed = false;
    uint32_t m_baud = 9600;  // the serial chip's rate after power-up
    uint8_t m_wordLength = 8;
    uint8_t m_parity = 0;
    uint32_t m_readMs = kDefaultReadMs;
};

// One open serial tty (a USB serial cable or a pseudo-terminal) driven as the programming
// cable's device: exclusive, raw, 16406 baud, reads and writes bounded by poll timeouts.
// Created by the kernel serial and explicit port drivers; owned by CUsbCable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "link/CableDriver.h"

class CTtyHandle : public ICableHandle {
  public:
    // Opens path (non-blocking, no controlling terminal, close-on-exec), locks it (flock) and
    // takes it exclusively, and sets it raw; a port another program has locked gives EBUSY. On
    // failure returns the status and leaves the errno in osError. held: this process holds
    // the device's lock for the whole operation (CDeviceHold), so the handle takes none.
    static uint32_t Open(const std::string& path, std::unique_ptr<ICableHandle>& handle,
                         int& osError, bool held = false);

    ~CTtyHandle() override;
    CTtyHandle(const CTtyHandle&) = delete;
    CTtyHandle& operator=(const CTtyHandle&) = delete;

    uint32_t Close() override;
    uint32_t SetBaudRate(uint32_t rate) override;
    uint32_t SetDataCharacteristics(uint8_t wordLength, uint8_t stopBits, uint8_t parity) override;
    uint32_t SetFlowControl(uint16_t mode, uint8_t xon, uint8_t xoff) override;
    uint32_t SetTimeouts(uint32_t readMs, uint32_t writeMs) override;
    uint32_t Purge(uint32_t mask) override;
    uint32_t Read(uint8_t* buffer, uint32_t count, uint32_t& got) override;
    uint32_t Write(const uint8_t* buffer, uint32_t count, uint32_t& written) override;
    int LastOsError() const override { return m_lastOsError; }

    // Flow control modes accepted by SetFlowControl.
    static constexpr uint16_t kFlowNone = 0x0000;
    static constexpr uint16_t kFlowRtsCts = 0x0100;
    static constexpr uint16_t kFlowXonXoff = 0x0400;

  private:
    explicit CTtyHandle(int fd);
    uint32_t Fail(int error);
    // Writes the line settings held here to the tty.
    uint32_t ApplyLine();

    // Gives up the exclusive use taken at open: another descriptor of the device (an
    // operation's hold) may keep it open, and the kernel keeps the flag until the last goes.
    void EndExclusiveUse();

    int m_fd;
    bool m_exclusive = false;
    int m_lastOsError = 0;
    bool m_pseudoTerminal = false;
    uint32_t m_baudRate = 16406;
    uint8_t m_wordLength = 8;
    uint8_t m_stopBits = 0;
    uint8_t m_parity = 0;
    uint16_t m_flowMode = kFlowNone;
    uint8_t m_xon = 0x11;
    uint8_t m_xoff = 0x13;
    uint32_t m_readTimeoutMs = 120;
    uint32_t m_writeTimeoutMs = 120;
};

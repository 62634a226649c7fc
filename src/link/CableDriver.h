// The driver interface under CUsbCable: device enumeration by index with description strings,
// open by that index, and the per-device operations of the programming cable's serial chip.
// Implementations: the kernel serial driver, an explicit port path, and the simulated radio.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "link/CableStatus.h"

class CDeviceHold;

// One open device. Destroying the handle releases the device if Close was not called.
class ICableHandle {
  public:
    virtual ~ICableHandle() = default;

    virtual uint32_t Close() = 0;
    virtual uint32_t SetBaudRate(uint32_t rate) = 0;
    // wordLength 8 or 7; stopBits 0 = one, 2 = two; parity 0 = none, 1 odd, 2 even.
    virtual uint32_t SetDataCharacteristics(uint8_t wordLength, uint8_t stopBits,
                                            uint8_t parity) = 0;
    // mode 0 = no flow control.
    virtual uint32_t SetFlowControl(uint16_t mode, uint8_t xon, uint8_t xoff) = 0;
    virtual uint32_t SetTimeouts(uint32_t readMs, uint32_t writeMs) = 0;
    // mask bit 0 = receive buffer, bit 1 = transmit buffer.
    virtual uint32_t Purge(uint32_t mask) = 0;
    // Returns when count bytes arrived or the read timeout ran out; got is the number read.
    // A timeout is not an error: the status is kCableOk with a short count.
    virtual uint32_t Read(uint8_t* buffer, uint32_t count, uint32_t& got) = 0;
    virtual uint32_t Write(const uint8_t* buffer, uint32_t count, uint32_t& written) = 0;
    // The operating system's error number of the last failed call (0 when none), so that a
    // user can be told whether the port is busy, forbidden or gone.
    virtual int LastOsError() const { return 0; }
};

class ICableDriver {
  public:
    virtual ~ICableDriver() = default;

    virtual uint32_t CountDevices(uint32_t& count) = 0;
    // The description string of device index, at most 63 bytes.
    virtual uint32_t GetDescription(uint32_t index, std::string& description) = 0;
    // Where the device lives (a device path), for messages and listings.
    virtual std::string GetLocation(uint32_t index) { return "#" + std::to_string(index); }
    virtual uint32_t Open(uint32_t index, std::unique_ptr<ICableHandle>& handle) = 0;
    // The operating system's error number of the last failed CountDevices or Open (0 when
    // none), so that a port that will not open can be explained (busy, forbidden, gone).
    virtual int LastOsError() const { return 0; }
    // Takes the lock of device index for an operation of several jobs, so that no other
    // program gets the device between them; while hold lives, the handles this driver opens
    // on that device take no lock of their own. A device held by another program fails with
    // LastOsError EBUSY. Drivers whose devices need no such lock give kCableOk and no hold.
    virtual uint32_t HoldDevice(uint32_t index, std::shared_ptr<CDeviceHold>& hold) {
        (void)index;
        hold.reset();
        return kCableOk;
    }
};

// Status codes of the cable layer, one number per outcome of a driver call.
// The values follow the USB serial chip's own status numbering so that a status shown in a
// diagnostic means the same on every platform; errno values map onto them in CableStatus.cpp.
#pragma once

#include <cstdint>
#include <string>

enum CableStatus : uint32_t {
    kCableOk = 0,
    kCableInvalidHandle = 1,
    kCableDeviceNotFound = 2,
    kCableDeviceNotOpened = 3,
    kCableIoError = 4,
    kCableInsufficientResources = 5,
    kCableInvalidParameter = 6,
    kCableInvalidBaudRate = 7,
    kCableOtherError = 18,
};

// Maps an errno value to a cable status (documented in CableStatus.cpp).
uint32_t CableStatusFromErrno(int error);

// A short English explanation of a status, for diagnostics.
std::string CableStatusName(uint32_t status);

#include "link/CableStatus.h"

#include <cerrno>

// errno to cable status:
//   ENOENT, ENODEV, ENXIO         -> kCableDeviceNotFound  (the device is gone or never was)
//   EACCES, EPERM, EBUSY, EAGAIN  -> kCableDeviceNotOpened (forbidden or held by another program)
//   EIO, EPIPE                    -> kCableIoError         (the device failed while in use)
//   ENOMEM, ENOSPC                -> kCableInsufficientResources
//   EINVAL, ENOTTY                -> kCableInvalidParameter (not a serial port / bad setting)
//   anything else                 -> kCableOtherError
// The errno itself stays available through ICableHandle::LastOsError for messages.
uint32_t CableStatusFromErrno(int error) {
    switch (error) {
        case 0:
            return kCableOk;
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return kCableDeviceNotFound;
        case EACCES:
        case EPERM:
        case EBUSY:
        case EAGAIN:
            return kCableDeviceNotOpened;
        case EIO:
        case EPIPE:
            return kCableIoError;
        case ENOMEM:
        case ENOSPC:
            return kCableInsufficientResources;
        case EINVAL:
        case ENOTTY:
            return kCableInvalidParameter;
        default:
            return kCableOtherError;
    }
}

std::string CableStatusName(uint32_t status) {
    switch (status) {
        case kCableOk:
            return "ok";
        case kCableInvalidHandle:
            return "invalid handle";
        case kCableDeviceNotFound:
            return "device not found";
        case kCableDeviceNotOpened:
            return "device not opened";
        case kCableIoError:
            return "I/O error";
        case kCableInsufficientResources:
            return "insufficient resources";
        case kCableInvalidParameter:
            return "invalid parameter";
        case kCableInvalidBaudRate:
            return "invalid baud rate";
        default:
            return "other error (" + std::to_string(status) + ")";
    }
}

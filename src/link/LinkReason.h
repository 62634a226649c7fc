// Reason codes the radio link keeps for its last failed exchange (CRadioLink::LastErrorCode).
// The jobs and the user-interface layers show them; 0 means no reason was recorded.
#pragma once

#include <cstdint>

enum LinkReason : int32_t {
    kLinkNoReason = 0,
    // The first byte of an answer was not the acknowledge 0x50.
    kLinkNoAcknowledge = -10,
    // The response frame is corrupted: its checksum does not match, or its header or length
    // cannot be a frame (a short header 0xF0, an address response too short to hold its
    // address, a block read answered with fewer bytes than asked, endless stray bytes).
    kLinkBadFrame = -11,
    // The radio answered a block write with code 0x85.
    kLinkWriteRefused = -12,
    // The response carries more data than the caller's buffer holds; nothing past the buffer
    // is read or stored.
    kLinkResponseTooLong = -13,
};

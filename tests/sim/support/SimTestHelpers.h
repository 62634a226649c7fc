// Small helpers for the simulator's tests: hand-built requests and a radio to talk to.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sim/RadioSimulator.h"

using Bytes = std::vector<uint8_t>;

// bytes followed by their checksum (0xFF minus the 8-bit sum), computed here, not by the
// simulator's own frame functions.
Bytes WithChecksum(Bytes bytes);
// FF 11 00 05 N A2 A1 A0 CK.
Bytes ReadRequest(uint32_t address, uint8_t count);
// FF 17 00 N+4 A2 A1 A0 D... CK.
Bytes WriteRequest(uint32_t address, const Bytes& data);

// A simulator playing a factory image of the model.
CRadioSimulator MakeRadio(std::string_view model = "WVD51922");

// Sends request at nowUs and returns everything the host receives for it (echo included).
Bytes Talk(CRadioSimulator& radio, const Bytes& request, uint64_t nowUs = 0);
// The same without the echo (which must equal the request).
Bytes Answer(CRadioSimulator& radio, const Bytes& request, uint64_t nowUs = 0);

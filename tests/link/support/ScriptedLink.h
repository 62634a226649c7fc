// Helpers for link tests: a CRadioLink opened over a scripted cable, and radio answers
// (acknowledge plus a long or short frame) built from code and body.
#pragma once

#include <memory>

#include "ScriptedCable.h"
#include "link/Clock.h"
#include "link/RadioLink.h"

// A link over a scripted cable with one programming cable, opened at index 0; the open and
// configure calls are cleared from the record.
std::unique_ptr<CRadioLink> OpenScriptedLink(const std::shared_ptr<CableScript>& script,
                                             IClock& clock);

// 0x50 then FF code L body checksum.
Bytes LongAnswer(uint8_t code, const Bytes& body);
// 0x50 then (F0 + n) code data checksum.
Bytes ShortAnswer(uint8_t code, const Bytes& data);
// The body of an address response: the 3 address bytes then data.
Bytes AddressBody(uint32_t address, const Bytes& data = {});

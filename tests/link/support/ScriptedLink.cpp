/*
 * Opens a link over the scripted cable for tests and builds the byte strings a radio would send
 * back, trimming each to the length the frame builder reports.
 */
#include "ScriptedLink.h"

#include <algorithm>

#include "link/Frame.h"

std::unique_ptr<CRadioLink> OpenScriptedLink(const std::shared_ptr<CableScript>& script,
                                             IClock& clock) {
    auto driver = std::make_shared<CScriptedCableDriver>(script);
    auto link = std::make_unique<CRadioLink>(std::make_unique<CUsbCable>(driver, clock));
    // On failure the recorded events stay in the script for inspection; on success clearing them
    // lets a test compare just its own traffic.
    if (!link->Open(0)) {
        return nullptr;
    }
    script->events.clear();
    return link;
}

Bytes LongAnswer(uint8_t code, const Bytes& body) {
    Bytes out(body.size() + 6);
    out[0] = frame::kAcknowledge;
    out.resize(1 + frame::BuildLong(code, body, std::span(out).subspan(1)));
    return out;
}

Bytes ShortAnswer(uint8_t code, const Bytes& data) {
    Bytes out(data.size() + 4);
    out[0] = frame::kAcknowledge;
    out.resize(1 + frame::BuildShort(code, data, std::span(out).subspan(1)));
    return out;
}

Bytes AddressBody(uint32_t address, const Bytes& data) {
    Bytes body(3 + data.size());
    // High byte first; bits above 24 are dropped, so 0x123456 gives 12 34 56.
    body[0] = static_cast<uint8_t>(address >> 16);
    body[1] = static_cast<uint8_t>(address >> 8);
    body[2] = static_cast<uint8_t>(address);
    std::copy(data.begin(), data.end(), body.begin() + 3);
    return body;
}

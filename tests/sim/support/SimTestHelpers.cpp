/*
 * Builds request frames byte by byte and plays them to a simulated radio. WithChecksum closes the
 * frames of both request builders; Talk delivers a frame and collects the reply, and Answer builds
 * on Talk to check and strip the echo.
 */
#include "support/SimTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

#include "sim/RadioImageFactory.h"

Bytes WithChecksum(Bytes bytes) {
    unsigned sum = 0;
    for (uint8_t b : bytes) {
        sum += b;
    }
    // The leading 0xFF counts too: ReadRequest(0, 1) sums to 0x116, giving 0xFF - 0x16 = 0xE9.
    bytes.push_back(static_cast<uint8_t>(0xFF - (sum & 0xFF)));
    return bytes;
}

Bytes ReadRequest(uint32_t address, uint8_t count) {
    return WithChecksum({0xFF, 0x11, 0x00, 0x05, count, static_cast<uint8_t>(address >> 16),
                         static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)});
}

// The one-byte length covers address, data and checksum, so data must not exceed 251 bytes.
Bytes WriteRequest(uint32_t address, const Bytes& data) {
    Bytes frame{0xFF,
                0x17,
                0x00,
                static_cast<uint8_t>(data.size() + 4),
                static_cast<uint8_t>(address >> 16),
                static_cast<uint8_t>(address >> 8),
                static_cast<uint8_t>(address)};
    frame.insert(frame.end(), data.begin(), data.end());
    return WithChecksum(frame);
}

CRadioSimulator MakeRadio(std::string_view model) {
    return CRadioSimulator(CRadioImageFactory::Build(model));
}

Bytes Talk(CRadioSimulator& radio, const Bytes& request, uint64_t nowUs) {
    radio.Receive(request, nowUs);
    Bytes out(radio.PendingCount());
    out.resize(radio.Take(out, std::numeric_limits<uint64_t>::max()));
    return out;
}

Bytes Answer(CRadioSimulator& radio, const Bytes& request, uint64_t nowUs) {
    Bytes out = Talk(radio, request, nowUs);
    // std::equal below reads request.size() bytes from out, so a shorter reply must leave first.
    if (out.size() < request.size()) {
        ADD_FAILURE() << "no complete echo";
        return {};
    }
    EXPECT_TRUE(std::equal(request.begin(), request.end(), out.begin())) << "echo differs";
    return Bytes(out.begin() + static_cast<std::ptrdiff_t>(request.size()), out.end());
}

// End to end over a real pseudo-terminal: velmcps-radiosim serves a simulated radio, the
// explicit port driver, CUsbCable and CRadioLink talk to it as to a radio on a cable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RadiosimProcess.h"
#include "link/ExplicitPortDriver.h"
#include "link/RadioLink.h"
#include "link/RadioResponses.h"

namespace {

// The simulator's options, bounded so that it goes on its own after 30 s without input,
// should the test die.
std::vector<std::string> IdleBounded(std::vector<std::string> options = {}) {
    options.insert(options.begin(), {"--idle-timeout", "30"});
    return options;
}

TEST(KernelSerialEndToEnd, TalksToTheSimulatedRadio) {
    CRadiosimProcess sim(IdleBounded());
    if (!sim.Started()) {
        GTEST_SKIP() << "velmcps-radiosim is not built";
    }
    ASSERT_FALSE(sim.Port().empty());

    CRadioLink link(std::make_unique<CUsbCable>(std::make_shared<CExplicitPortDriver>(sim.Port())));
    uint32_t first = 9;
    EXPECT_EQ(link.FindCables(first), 1u);
    EXPECT_EQ(first, 0u);
    ASSERT_TRUE(link.Open(0)) << CableStatusName(link.Cable().LastStatus());

    uint8_t code = 0;
    std::array<uint8_t, 1000> data{};
    EXPECT_GE(link.StartProgramming(code, data), 1);
    const int status = link.ReadStatus(code, data);
    ASSERT_GE(status, 3);
    EXPECT_EQ(response::ReadStatusValue(std::span(data).first(status)), 0);

    const int identity = link.ReadFirmwareIdentity(code, data);
    ASSERT_GE(identity, 4);
    const auto firmware = response::FirmwareIdentity(std::span(data).first(identity));
    ASSERT_TRUE(firmware.has_value());
    EXPECT_EQ(firmware->size(), 3u);

    std::array<uint8_t, 32> factory{};
    uint32_t address = 0x10E18;
    EXPECT_EQ(link.ReadMemory(address, code, factory), 32);
    EXPECT_EQ(address, 0x10E18u + 32);

    // Two blocks (32 + 8) written into the configuration area and read back.
    std::array<uint8_t, 40> written{};
    for (size_t i = 0; i < written.size(); ++i) {
        written[i] = static_cast<uint8_t>(0xA0 + i);
    }
    address = 0x10000;
    EXPECT_EQ(link.WriteMemory(written, address, code, data), 0);
    std::array<uint8_t, 40> back{};
    address = 0x10000;
    EXPECT_EQ(link.ReadMemory(address, code, back), 40);
    EXPECT_EQ(back, written);

    EXPECT_EQ(link.RestartRadio(code, data), 1);
    EXPECT_TRUE(link.IsUsable());
    EXPECT_TRUE(link.Close());
}

// Line trouble the link must ride out: stray bytes before every answer, one answer with a
// corrupted checksum (purge and resend).
TEST(KernelSerialEndToEnd, RidesOutLineFaults) {
    for (const char* fault : {"--stray", "--corrupt-once"}) {
        SCOPED_TRACE(fault);
        CRadiosimProcess sim(IdleBounded({fault}));
        if (!sim.Started()) {
            GTEST_SKIP() << "velmcps-radiosim is not built";
        }
        ASSERT_FALSE(sim.Port().empty());
        CRadioLink link(
            std::make_unique<CUsbCable>(std::make_shared<CExplicitPortDriver>(sim.Port())));
        ASSERT_TRUE(link.Open(0));
        uint8_t code = 0;
        std::array<uint8_t, 1000> data{};
        EXPECT_GE(link.ReadStatus(code, data), 3);
        std::array<uint8_t, 64> block{};
        uint32_t address = 0x10E18;
        EXPECT_EQ(link.ReadMemory(address, code, block), 64);
        EXPECT_TRUE(link.Close());
    }
}

}  // namespace

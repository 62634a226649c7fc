// End to end over a real pseudo-terminal: velmcps-radiosim serves a simulated radio, the
// explicit port driver, CUsbCable and CRadioLink talk to it as to a radio on a cable.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "link/ExplicitPortDriver.h"
#include "link/RadioLink.h"
#include "link/RadioResponses.h"

extern char** environ;

namespace {

// Runs the simulator and reads the pty path from its first line; stops it on destruction.
class Radiosim {
  public:
    explicit Radiosim(std::vector<std::string> options = {}) {
        const std::string program = VELM_BINARY_DIR "/src/sim/velmcps-radiosim";
        if (!std::filesystem::exists(program)) {
            return;
        }
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // Gone on its own after 30 s without input, should this test die.
        std::vector<std::string> args = {program, "--idle-timeout", "30"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_out = out[0];
        ReadFirstLine();
    }
    ~Radiosim() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            for (int i = 0; i < 50 && ::waitpid(m_pid, &status, WNOHANG) == 0; ++i) {
                ::usleep(100 * 1000);
            }
            if (::waitpid(m_pid, &status, WNOHANG) == 0) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
            }
        }
        if (m_out >= 0) {
            ::close(m_out);
        }
    }
    bool Started() const { return m_pid > 0; }
    const std::string& Path() const { return m_path; }

  private:
    void ReadFirstLine() {
        // At most 10 s for the simulator to come up.
        for (int i = 0; i < 100 && m_out >= 0; ++i) {
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) {
                continue;
            }
            char c = 0;
            if (::read(m_out, &c, 1) != 1) {
                return;
            }
            if (c == '\n') {
                return;
            }
            m_path.push_back(c);
        }
    }
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_path;
};

TEST(KernelSerialEndToEnd, TalksToTheSimulatedRadio) {
    Radiosim sim;
    if (!sim.Started()) {
        GTEST_SKIP() << "velmcps-radiosim is not built";
    }
    ASSERT_FALSE(sim.Path().empty());

    CRadioLink link(std::make_unique<CUsbCable>(std::make_shared<CExplicitPortDriver>(sim.Path())));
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
        Radiosim sim({fault});
        if (!sim.Started()) {
            GTEST_SKIP() << "velmcps-radiosim is not built";
        }
        ASSERT_FALSE(sim.Path().empty());
        CRadioLink link(
            std::make_unique<CUsbCable>(std::make_shared<CExplicitPortDriver>(sim.Path())));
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

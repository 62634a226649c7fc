// velmcps-radiosim end to end: the built program on a pseudo-terminal, reached with plain
// POSIX calls as any serial program would.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/RadiosimProcess.h"
#include "common/TempFolder.h"
#include "sim/RadioImageFile.h"
#include "support/SimTestHelpers.h"

namespace {

// Starts the simulator as a separate process, takes the terminal path from the first line it
// prints and exchanges frames over that path. A small port wrapper opens the terminal raw and
// gathers replies until enough bytes or a deadline is reached. Tests end the process by signal,
// idle timeout or bad arguments, and wait for its exit before they read the dump or check the log
// it leaves behind.
const Bytes kReadStatus{0xF2, 0x23, 0x09, 0xE1};
// The program's standard error goes to a file the test reads.
constexpr auto kCapture = CRadiosimProcess::EStderr::Capture;

// A port opened raw, as a serial program sets it up.
class CPort {
  public:
    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal. A failed
    // open leaves -1, which Valid reports and the destructor skips.
    explicit CPort(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_NOCTTY)) {
        if (m_fd >= 0) {
            // Raw mode matters for binary frames: the default line settings would hold input back
            // until a newline, echo it and translate some byte values.
            termios settings{};
            ::tcgetattr(m_fd, &settings);
            ::cfmakeraw(&settings);
            ::tcsetattr(m_fd, TCSANOW, &settings);
        }
    }
    ~CPort() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    bool Valid() const { return m_fd >= 0; }
    // Sends request and collects up to expect bytes, waiting at most 5 s.
    Bytes Exchange(const Bytes& request, size_t expect) {
        // A failed or partial write gives an empty result, so the caller's size or content check
        // fails at once instead of after the full wait.
        if (::write(m_fd, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
            return {};
        }
        Bytes got;
        // The steady clock is unaffected by changes to the system time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (got.size() < expect && std::chrono::steady_clock::now() < end) {
            pollfd fd{m_fd, POLLIN, 0};
            // Waits in slices of 50 ms so that the deadline is checked regularly. Timeouts and
            // errors are both retried until then.
            if (::poll(&fd, 1, 50) <= 0) {
                continue;
            }
            uint8_t buffer[256];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0) {
                // A reply may come in several pieces, so each is appended. One read takes whatever
                // is ready, so surplus bytes are kept too and show up in the caller's comparison.
                got.insert(got.end(), buffer, buffer + n);
            }
        }
        return got;
    }

  private:
    int m_fd;
};

TEST(Radiosim, AnswersReadStatusOnItsPseudoTerminal) {
    CRadiosimProcess sim({}, kCapture);
    const std::string path = sim.FirstLine();
    ASSERT_FALSE(path.empty()) << sim.Stderr();
    CPort port(path);
    ASSERT_TRUE(port.Valid()) << path;
    // The 11 bytes are the four of the echo and the seven of the answer.
    EXPECT_EQ(port.Exchange(kReadStatus, 11),
              (Bytes{0xF2, 0x23, 0x09, 0xE1, 0x50, 0xF4, 0xA3, 0x09, 0x00, 0x00, 0x5F}));
    sim.Signal(SIGTERM);
    EXPECT_EQ(sim.Wait(), 0);
}

TEST(Radiosim, KeepsTheRadioAcrossOpenCyclesAndDumpsItOnExit) {
    const CTempFolder folder("velm-radiosim");
    const std::string dump = folder.Path("dump.json");
    CRadiosimProcess sim(
        {"--model", "WTR20822", "--status", "8", "--log", "--pace", "--dump", dump}, kCapture);
    const std::string path = sim.FirstLine();
    ASSERT_FALSE(path.empty()) << sim.Stderr();
    {
        // The block closes the port at its end while the simulator keeps running, which sets up
        // the second open below.
        CPort port(path);
        const Bytes status = port.Exchange(kReadStatus, 11);
        ASSERT_EQ(status.size(), 11u);
        // Index 9 is the status: four echo bytes, the acknowledge, then F4 A3 09 00 ahead of it.
        EXPECT_EQ(status[9], 8);
        const Bytes write = WriteRequest(0x010040, {0xA5});
        // Nine bytes follow the echo: the acknowledge and the eight-byte write reply.
        const Bytes answer = port.Exchange(write, write.size() + 9);
        ASSERT_EQ(answer.size(), write.size() + 9);
        EXPECT_EQ(Bytes(answer.begin() + static_cast<std::ptrdiff_t>(write.size()), answer.end()),
                  (Bytes{0x50, 0xFF, 0x84, 0x00, 0x04, 0x01, 0x00, 0x40, 0x37}));
    }
    {
        // A second job opens the port again: same radio, same memory.
        CPort port(path);
        // The read request is 9 bytes and its answer 10: acknowledge, four header bytes, three
        // address bytes, one data byte and the checksum. The data byte is therefore at 9 + 8 = 17.
        const Bytes read = port.Exchange(ReadRequest(0x010040, 1), 9 + 10);
        ASSERT_EQ(read.size(), 19u);
        EXPECT_EQ(read[17], 0xA5);
    }
    sim.Signal(SIGINT);
    // Must come before the dump is loaded, because the dump is written on exit.
    EXPECT_EQ(sim.Wait(), 0);
    // The newline in the pattern matters: it shows that the logged line ends after the checksum,
    // with no remark about a bad one.
    EXPECT_NE(sim.Stderr().find("F2 23 09 E1\n"), std::string::npos) << sim.Stderr();
    const CRadioImage image = CRadioImageFile::Load(dump);
    EXPECT_EQ(image.model, "WTR20822");
    EXPECT_EQ(image.memory.Get(0x010040), 0xA5);
}

TEST(Radiosim, ClearsExclusiveUseWhenTheHostCloses) {
    CRadiosimProcess sim({}, kCapture);
    const std::string path = sim.FirstLine();
    ASSERT_FALSE(path.empty());
    {
        const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(fd, 0);
        // TIOCEXCL makes later opens of the terminal fail with EBUSY for unprivileged processes.
        ASSERT_EQ(::ioctl(fd, TIOCEXCL), 0);
        ::close(fd);
    }
    // The pair stays open in the server, so the flag would outlive the host and refuse its
    // next open as busy; the server clears it once the host has closed.
    int exclusive = 1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (exclusive != 0 && std::chrono::steady_clock::now() < end) {
        const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(fd, 0);
        // Reads the flag back through a new descriptor. It starts as 1 so that the loop runs at
        // least once, and the polling allows the server time to notice the close.
        ASSERT_EQ(::ioctl(fd, TIOCGEXCL, &exclusive), 0);
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(exclusive, 0);
}

TEST(Radiosim, ExitsAfterTheIdleTimeout) {
    // No signal is sent and no port is opened, so the process must end by itself with a normal
    // exit code.
    CRadiosimProcess sim({"--idle-timeout", "1"}, kCapture);
    ASSERT_FALSE(sim.FirstLine().empty());
    EXPECT_EQ(sim.Wait(), 0);
}

TEST(Radiosim, HelpAndBadArguments) {
    CRadiosimProcess help({"--help"}, kCapture);
    EXPECT_EQ(help.FirstLine(), "usage: velmcps-radiosim [options]");
    EXPECT_EQ(help.Wait(), 0);
    // WXX00000 is well formed as an option value and fails as an unknown model, while the others
    // fail as options.
    const std::vector<std::vector<std::string>> bad{
        {"--status", "256"}, {"--bogus"}, {"--model", "WXX00000"}, {"--silence-after"}};
    for (const auto& args : bad) {
        CRadiosimProcess sim(args, kCapture);
        // Waiting first ensures that the error text has been written completely before it is
        // searched for the program's prefix.
        EXPECT_NE(sim.Wait(), 0) << args[0];
        EXPECT_NE(sim.Stderr().find("velmcps-radiosim: "), std::string::npos);
    }
}

}  // namespace

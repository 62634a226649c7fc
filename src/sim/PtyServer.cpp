#include "sim/PtyServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

void MakeRaw(int fd, const std::string& what) {
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0) {
        Fail("tcgetattr on " + what);
    }
    ::cfmakeraw(&settings);
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
        Fail("tcsetattr on " + what);
    }
}

// Longest a poll sleeps, so that a stop request is seen even when a signal slipped in
// between the check and the poll.
constexpr int kMaxPollMs = 200;

}  // namespace

CPtyServer::CPtyServer(CRadioSimulator& radio) : m_radio(radio) {
    m_epochUs = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                    .count();
}

uint64_t CPtyServer::NowUs() const {
    const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    return static_cast<uint64_t>(now - m_epochUs);
}

std::string CPtyServer::Open() {
    m_master.Reset(::posix_openpt(O_RDWR | O_NOCTTY));
    if (!m_master.Valid()) {
        Fail("posix_openpt");
    }
    if (::grantpt(m_master.Get()) != 0) {
        Fail("grantpt");
    }
    if (::unlockpt(m_master.Get()) != 0) {
        Fail("unlockpt");
    }
    const char* name = ::ptsname(m_master.Get());
    if (name == nullptr) {
        Fail("ptsname");
    }
    m_path = name;
    MakeRaw(m_master.Get(), "the master side");
    m_slave.Reset(::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK));
    if (!m_slave.Valid()) {
        Fail("open " + m_path);
    }
    // Raw until the host sets its own line up: no echo, no line editing, no translation.
    MakeRaw(m_slave.Get(), m_path);
    const int flags = ::fcntl(m_master.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(m_master.Get(), F_SETFL, flags | O_NONBLOCK) != 0) {
        Fail("fcntl on the master side");
    }
    m_watch.Reset(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (m_watch.Valid() && ::inotify_add_watch(m_watch.Get(), m_path.c_str(), IN_CLOSE) < 0) {
        m_watch.Reset();
    }
    return m_path;
}

void CPtyServer::OnHostOpenOrClose() {
    std::array<char, 4096> events{};
    while (::read(m_watch.Get(), events.data(), events.size()) > 0) {
    }
    // A host that opened the port exclusively leaves the flag behind on a pair that stays
    // open; clear it so that the host's next open (the next job) is not refused as busy.
    ::ioctl(m_slave.Get(), TIOCNXCL);
}

void CPtyServer::ReadIn() {
    std::array<uint8_t, 4096> buffer{};
    for (;;) {
        const ssize_t n = ::read(m_master.Get(), buffer.data(), buffer.size());
        if (n > 0) {
            m_bytesFromHost += static_cast<uint64_t>(n);
            m_radio.Receive(std::span(buffer.data(), static_cast<size_t>(n)), NowUs());
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR && errno != EIO) {
            Fail("read from the master side");
        }
        return;
    }
}

void CPtyServer::WriteOut() {
    std::array<uint8_t, 4096> buffer{};
    for (;;) {
        const size_t n = m_radio.Take(buffer, NowUs());
        if (n == 0) {
            break;
        }
        m_pendingOut.insert(m_pendingOut.end(), buffer.begin(),
                            buffer.begin() + static_cast<std::ptrdiff_t>(n));
    }
    while (!m_pendingOut.empty()) {
        const ssize_t n = ::write(m_master.Get(), m_pendingOut.data(), m_pendingOut.size());
        if (n > 0) {
            m_bytesToHost += static_cast<uint64_t>(n);
            m_pendingOut.erase(m_pendingOut.begin(), m_pendingOut.begin() + n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            Fail("write to the master side");
        }
        return;
    }
}

CPtyServer::EStop CPtyServer::Serve(const volatile std::sig_atomic_t& stop, uint32_t idleSeconds) {
    uint64_t lastInputUs = NowUs();
    const uint64_t idleUs = static_cast<uint64_t>(idleSeconds) * 1'000'000;
    while (stop == 0) {
        WriteOut();
        const uint64_t now = NowUs();
        if (idleUs != 0 && now - lastInputUs >= idleUs) {
            return EStop::Idle;
        }
        // In microseconds: a paced byte is handed over when its time has come, not on the
        // next whole millisecond (which would add up to a millisecond to every answer).
        uint64_t timeoutUs = static_cast<uint64_t>(kMaxPollMs) * 1000;
        if (idleUs != 0) {
            timeoutUs = std::min(timeoutUs, lastInputUs + idleUs - now);
        }
        if (!m_pendingOut.empty()) {
            timeoutUs = std::min<uint64_t>(timeoutUs, 10'000);
        } else if (const auto next = m_radio.NextReadyUs()) {
            timeoutUs = std::min(timeoutUs, *next > now ? *next - now : 0);
        }
        std::array<pollfd, 2> fds{{{m_master.Get(), POLLIN, 0}, {m_watch.Get(), POLLIN, 0}}};
        if (!m_pendingOut.empty()) {
            fds[0].events |= POLLOUT;
        }
        const nfds_t count = m_watch.Valid() ? 2 : 1;
        const timespec timeout{static_cast<time_t>(timeoutUs / 1'000'000),
                               static_cast<long>((timeoutUs % 1'000'000) * 1000)};
        const int ready = ::ppoll(fds.data(), count, &timeout, nullptr);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("poll");
        }
        if (count == 2 && (fds[1].revents & POLLIN) != 0) {
            OnHostOpenOrClose();
        }
        if ((fds[0].revents & POLLIN) != 0) {
            ReadIn();
            lastInputUs = NowUs();
        } else if ((fds[0].revents & (POLLHUP | POLLERR)) != 0) {
            // Not expected while the server holds the host side; do not spin on it.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return EStop::Signal;
}

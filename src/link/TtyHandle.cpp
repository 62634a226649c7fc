// Deliberately without <termios.h>: the kernel's struct termios2 and BOTHER (any baud rate)
// come from <asm/termbits.h>, whose struct termios would clash with the C library's.
#include "link/TtyHandle.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace {

// Pseudo-terminal slaves (/dev/pts/N) have these majors; they keep no real line speed.
constexpr unsigned kPtySlaveMajorFirst = 136;
constexpr unsigned kPtySlaveMajorLast = 143;

bool IsPseudoTerminal(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode)) {
        return false;
    }
    const unsigned majorNumber = major(info.st_rdev);
    return majorNumber >= kPtySlaveMajorFirst && majorNumber <= kPtySlaveMajorLast;
}

// Raw input and output: no echo, no line editing, no signals, no character translation.
template <typename Termios>
void MakeRaw(Termios& t) {
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF | IXANY | INPCK);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag |= static_cast<tcflag_t>(CREAD | CLOCAL);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
}

template <typename Termios>
bool SetLine(Termios& t, uint8_t wordLength, uint8_t stopBits, uint8_t parity, uint16_t flow,
             uint8_t xon, uint8_t xoff) {
    MakeRaw(t);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | PARENB | PARODD | CRTSCTS);
    switch (wordLength) {
        case 8:
            t.c_cflag |= CS8;
            break;
        case 7:
            t.c_cflag |= CS7;
            break;
        default:
            return false;
    }
    if (stopBits == 2) {
        t.c_cflag |= CSTOPB;
    } else if (stopBits != 0) {
        return false;
    }
    if (parity == 1) {
        t.c_cflag |= PARENB | PARODD;
    } else if (parity == 2) {
        t.c_cflag |= PARENB;
    } else if (parity != 0) {
        return false;
    }
    if (flow == CTtyHandle::kFlowRtsCts) {
        t.c_cflag |= CRTSCTS;
    } else if (flow == CTtyHandle::kFlowXonXoff) {
        t.c_iflag |= IXON | IXOFF;
        t.c_cc[VSTART] = xon;
        t.c_cc[VSTOP] = xoff;
    } else if (flow != CTtyHandle::kFlowNone) {
        return false;
    }
    return true;
}

int RemainingMs(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Moves count bytes through step (one non-blocking read or write of the bytes from offset
// done on), waiting with poll for event while the tty is not ready, for timeoutMs at most.
// Returns 0, or the errno that stopped it; running out of time is no error and leaves done
// short of count. hangUpOnEmpty: a call that moves nothing right after poll reported the tty
// ready means the line hung up (EIO), as a read at the end of a closed line does.
template <typename Step>
int MoveBytes(int fd, short event, uint32_t timeoutMs, bool hangUpOnEmpty, uint32_t count,
              uint32_t& done, Step step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool polledReady = false;
    while (done < count) {
        const ssize_t n = step(done);
        if (n > 0) {
            done += static_cast<uint32_t>(n);
            polledReady = false;
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno != EAGAIN) {
            return errno;
        }
        if (n == 0 && polledReady && hangUpOnEmpty) {
            return EIO;
        }
        const int wait = RemainingMs(deadline);
        if (wait == 0) {
            break;  // timed out: a short count, not an error
        }
        pollfd p{fd, event, 0};
        const int ready = ::poll(&p, 1, wait);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (ready == 0) {
            break;
        }
        if ((p.revents & event) == 0) {
            return (p.revents & POLLNVAL) != 0 ? EBADF : EIO;
        }
        polledReady = true;
    }
    return 0;
}

}  // namespace

uint32_t CTtyHandle::Open(const std::string& path, std::unique_ptr<ICableHandle>& handle,
                          int& osError, bool held) {
    handle.reset();
    osError = 0;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        osError = errno;
        return CableStatusFromErrno(osError);
    }
    std::unique_ptr<CTtyHandle> tty(new CTtyHandle(fd));
    // The lock on the device itself keeps out every program that takes it, whoever runs it
    // (the exclusive mode below does not hold against root). Taken first, so that a port
    // held elsewhere is left exactly as its holder set it. Busy means held by another.
    if (!held && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        osError = (errno == EWOULDBLOCK) ? EBUSY : errno;
        return CableStatusFromErrno(osError);
    }
    if (::ioctl(fd, TIOCEXCL) != 0) {
        osError = errno;
        return CableStatusFromErrno(osError);  // the destructor closes fd
    }
    tty->m_exclusive = true;
    tty->m_pseudoTerminal = IsPseudoTerminal(fd);
    // Ask the USB serial driver to hand bytes over at once rather than after its latency
    // timer; drivers (and pseudo-terminals) that cannot do it are fine as they are.
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) == 0) {
        serial.flags |= ASYNC_LOW_LATENCY;
        (void)::ioctl(fd, TIOCSSERIAL, &serial);
    }
    if (const uint32_t status = tty->ApplyLine(); status != kCableOk) {
        osError = tty->m_lastOsError;
        return status;
    }
    (void)::ioctl(fd, TCFLSH, TCIOFLUSH);
    handle = std::move(tty);
    return kCableOk;
}

CTtyHandle::CTtyHandle(int fd) : m_fd(fd) {}

CTtyHandle::~CTtyHandle() {
    if (m_fd >= 0) {
        EndExclusiveUse();
        ::close(m_fd);
    }
}

void CTtyHandle::EndExclusiveUse() {
    if (m_exclusive) {
        m_exclusive = false;
        (void)::ioctl(m_fd, TIOCNXCL);
    }
}

uint32_t CTtyHandle::Fail(int error) {
    m_lastOsError = error;
    return CableStatusFromErrno(error);
}

uint32_t CTtyHandle::Close() {
    if (m_fd < 0) {
        return kCableInvalidHandle;
    }
    EndExclusiveUse();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        return Fail(errno);
    }
    return kCableOk;
}

uint32_t CTtyHandle::ApplyLine() {
    if (m_fd < 0) {
        return kCableInvalidHandle;
    }
    termios2 t{};
    if (::ioctl(m_fd, TCGETS2, &t) == 0) {
        if (!SetLine(t, m_wordLength, m_stopBits, m_parity, m_flowMode, m_xon, m_xoff)) {
            return kCableInvalidParameter;
        }
        // Any rate: BOTHER for both directions with the rate itself in c_ispeed/c_ospeed.
        t.c_cflag &= ~static_cast<tcflag_t>(CBAUD | (CBAUD << IBSHIFT));
        t.c_cflag |= static_cast<tcflag_t>(BOTHER | (BOTHER << IBSHIFT));
        t.c_ispeed = m_baudRate;
        t.c_ospeed = m_baudRate;
        if (::ioctl(m_fd, TCSETS2, &t) == 0) {
            return kCableOk;
        }
        if (!m_pseudoTerminal) {
            return Fail(errno);
        }
    } else if (!m_pseudoTerminal) {
        return Fail(errno);
    }
    // A pseudo-terminal has no line speed to speak of: plain raw settings are enough.
    termios t1{};
    if (::ioctl(m_fd, TCGETS, &t1) != 0) {
        return Fail(errno);
    }
    if (!SetLine(t1, m_wordLength, m_stopBits, m_parity, m_flowMode, m_xon, m_xoff)) {
        return kCableInvalidParameter;
    }
    if (::ioctl(m_fd, TCSETS, &t1) != 0) {
        return Fail(errno);
    }
    return kCableOk;
}

uint32_t CTtyHandle::SetBaudRate(uint32_t rate) {
    if (rate == 0) {
        return kCableInvalidBaudRate;
    }
    const uint32_t previous = m_baudRate;
    m_baudRate = rate;
    const uint32_t status = ApplyLine();
    if (status != kCableOk) {
        m_baudRate = previous;
        return status == kCableInvalidParameter ? kCableInvalidBaudRate : status;
    }
    return status;
}

uint32_t CTtyHandle::SetDataCharacteristics(uint8_t wordLength, uint8_t stopBits, uint8_t parity) {
    const uint8_t previous[] = {m_wordLength, m_stopBits, m_parity};
    m_wordLength = wordLength;
    m_stopBits = stopBits;
    m_parity = parity;
    const uint32_t status = ApplyLine();
    if (status != kCableOk) {
        m_wordLength = previous[0];
        m_stopBits = previous[1];
        m_parity = previous[2];
    }
    return status;
}

uint32_t CTtyHandle::SetFlowControl(uint16_t mode, uint8_t xon, uint8_t xoff) {
    const uint16_t previousMode = m_flowMode;
    const uint8_t previousXon = m_xon;
    const uint8_t previousXoff = m_xoff;
    m_flowMode = mode;
    m_xon = xon;
    m_xoff = xoff;
    const uint32_t status = ApplyLine();
    if (status != kCableOk) {
        m_flowMode = previousMode;
        m_xon = previousXon;
        m_xoff = previousXoff;
    }
    return status;
}

uint32_t CTtyHandle::SetTimeouts(uint32_t readMs, uint32_t writeMs) {
    if (m_fd < 0) {
        return kCableInvalidHandle;
    }
    m_readTimeoutMs = readMs;
    m_writeTimeoutMs = writeMs;
    return kCableOk;
}

uint32_t CTtyHandle::Purge(uint32_t mask) {
    if (m_fd < 0) {
        return kCableInvalidHandle;
    }
    int queue = 0;
    switch (mask & 3u) {
        case 1:
            queue = TCIFLUSH;
            break;
        case 2:
            queue = TCOFLUSH;
            break;
        case 3:
            queue = TCIOFLUSH;
            break;
        default:
            return kCableOk;
    }
    if (::ioctl(m_fd, TCFLSH, queue) != 0) {
        return Fail(errno);
    }
    return kCableOk;
}

uint32_t CTtyHandle::Read(uint8_t* buffer, uint32_t count, uint32_t& got) {
    got = 0;
    if (m_fd < 0) {
        return kCableInvalidHandle;
    }
    const int error =
        MoveBytes(m_fd, POLLIN, m_readTimeoutMs, true, count, got,
                  [&](uint32_t done) { return ::read(m_fd, buffer + done, count - done); });
    return error == 0 ? kCableOk : Fail(error);
}

uint32_t CTtyHandle::Write(const uint8_t* buffer, uint32_t count, uint32_t& written) {
    written = 0;
    if (m_fd < 0) {
        return kCableInvalidHandle;
    }
    const int error =
        MoveBytes(m_fd, POLLOUT, m_writeTimeoutMs, false, count, written,
                  [&](uint32_t done) { return ::write(m_fd, buffer + done, count - done); });
    return error == 0 ? kCableOk : Fail(error);
}

// The programming cable's device layer: finds programming cables among the serial devices of a
// driver, opens one, sets the line, moves raw bytes. Owned by one CRadioLink (or the monitor).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "link/CableDriver.h"
#include "link/Clock.h"

class CUsbCable {
  public:
    // The USB description strings of the programming cables, compared byte for byte with
    // the terminating zero, so a longer description that begins with one does not match.
    static constexpr std::array<std::string_view, 2> kAcceptedDescriptions = {
        "Tarn Series CPS Cable", "Wend CPS Cable"};
    // Line parameters of the radio's programming interface.
    static constexpr uint32_t kBaudRate = 16406;
    static constexpr uint32_t kReadTimeoutMs = 120;
    static constexpr uint32_t kWriteTimeoutMs = 120;
    static constexpr uint32_t kPurgeBoth = 3;
    // The longest pause between two open attempts.
    static constexpr uint32_t kLongestOpenPauseMs = 1000;

    explicit CUsbCable(std::shared_ptr<ICableDriver> driver,
                       IClock& clock = CSystemClock::Instance());
    virtual ~CUsbCable() = default;
    CUsbCable(const CUsbCable&) = delete;
    CUsbCable& operator=(const CUsbCable&) = delete;

    // Number of programming cables attached (0 on failure); firstIndex receives the device
    // index of the first one and is left alone when none is found.
    uint32_t FindCables(uint32_t& firstIndex);
    // True when the description names a programming cable (see kAcceptedDescriptions).
    static bool IsProgrammingCable(std::string_view description);

    // Closes a held device first, then opens device index. A successful open starts a fresh
    // session: the last status goes back to 0.
    bool Open(uint32_t index);
    bool Close();
    // Open with up to three attempts (pauses of 500 ms and 1000 ms), then 16406 baud, 8N1, no
    // flow control, 120 ms timeouts. The first failing step ends it; the device stays open.
    bool OpenAndConfigure(uint32_t index);

    bool SetBaudRate(uint32_t rate);
    bool SetDataCharacteristics(uint8_t wordLength, uint8_t stopBits, uint8_t parity);
    bool SetFlowControl(uint16_t mode, uint8_t xon, uint8_t xoff);
    bool SetTimeouts(uint32_t readMs, uint32_t writeMs);
    bool Purge(uint32_t mask);
    // Both return the number of bytes moved (0 without a device). A failed call stores its
    // status; a short count with status ok (a timeout) leaves the last status as it was, so
    // an earlier failure is never masked.
    virtual uint32_t Read(std::span<uint8_t> buffer);
    virtual uint32_t Write(std::span<const uint8_t> data);

    bool IsOpen() const { return m_handle != nullptr; }
    // Status of the last failed driver call since creation or the last successful open.
    uint32_t LastStatus() const { return m_lastStatus; }
    // The operating system's error number behind the last failure, 0 when unknown.
    int LastOsError() const { return m_lastOsError; }

    void SetCablePresent(uint32_t present) { m_cablePresent = present; }
    uint32_t GetCablePresent() const { return m_cablePresent; }

    // The process-wide device index of the first cable found by the last scan: written by the
    // cable monitor, read by every radio job.
    static uint32_t GetCableIndex() { return s_cableIndex.load(); }
    static void SetCableIndex(uint32_t index) { s_cableIndex.store(index); }

    ICableDriver& Driver() { return *m_driver; }

    // How many driver calls have returned so far; any thread may look. A job that stops
    // counting up is stuck inside one call, since every call of a working driver returns
    // within its timeouts.
    uint64_t CallCount() const { return m_calls.load(); }

  private:
    // Stores a failed status (and the errno behind it); returns whether status was ok.
    bool Check(uint32_t status);
    bool CheckDriver(uint32_t status);

    std::shared_ptr<ICableDriver> m_driver;
    IClock& m_clock;
    std::unique_ptr<ICableHandle> m_handle;
    uint32_t m_lastStatus = kCableOk;
    int m_lastOsError = 0;
    uint32_t m_cablePresent = 0;
    std::atomic<uint64_t> m_calls{0};

    static std::atomic<uint32_t> s_cableIndex;
};

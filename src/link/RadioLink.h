// The framed command link to the radio over one programming cable: send with echo read-back,
// acknowledge and response parsing, retries, block and memory transfers, and the radio's
// commands. Owned by the job runner; it owns its CUsbCable. Used by one thread at a time.
//
// Results: a count (0 or more) on success, -1 on failure; the reason of the last failed
// exchange is kept as a LinkReason (LastErrorCode). Beyond the radio's own codes the link
// reports kLinkResponseTooLong (-13) when an answer holds more data than the caller's buffer
// (nothing past the buffer is read), and kLinkBadFrame (-11) for a short header 0xF0, an
// address response too short for its address, or a block read answered with fewer bytes
// than asked.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "link/Frame.h"
#include "link/LinkReason.h"
#include "link/RadioRequests.h"
#include "link/UsbCable.h"

class CRadioLink {
  public:
    static constexpr uint32_t kDefaultAttempts = 2;
    static constexpr uint32_t kDefaultResponseWaitAttempts = 20;

    explicit CRadioLink(std::unique_ptr<CUsbCable> cable);
    virtual ~CRadioLink() = default;
    CRadioLink(const CRadioLink&) = delete;
    CRadioLink& operator=(const CRadioLink&) = delete;

    // Opens and configures the cable at device index (three open attempts).
    virtual bool Open(uint32_t deviceIndex);
    virtual bool Close();
    uint32_t FindCables(uint32_t& firstIndex) { return m_cable->FindCables(firstIndex); }

    // Usable while the cable is open and no driver call failed since it was opened.
    bool IsUsable() const;

    // Writes the frame and reads back its echo; the frame's size or -1.
    int Send(std::span<const uint8_t> frame);
    // Parses one answer into data; the number of data bytes or -1. address is set to 0 and
    // replaced by the address an answer carries; code receives the response code.
    int ReceiveResponse(uint32_t& address, uint8_t& code, std::span<uint8_t> data);
    // Reads the acknowledge 0x50 alone; 1 or -1. address is set to 0.
    int WaitForAcknowledge(uint32_t& address);
    // Send, then the acknowledge (requests FF 10 ...) or the response.
    int Exchange(std::span<const uint8_t> frame, uint32_t& address, uint8_t& code,
                 std::span<uint8_t> data);
    // Purge and Exchange, up to attempts times; the first result of 0 or more, else -1.
    int ExchangeWithRetries(std::span<const uint8_t> frame, uint32_t& address, uint8_t& code,
                            std::span<uint8_t> data);

    // Reads count (1 to 32) bytes at address; the data bytes received or -1.
    int ReadBlock(uint32_t count, uint32_t& address, uint8_t& code, std::span<uint8_t> data);
    // Writes 1 to 32 bytes at address; the response's data count (normally 0) or -1, with
    // kLinkWriteRefused when the radio answers 0x85.
    int WriteBlock(std::span<const uint8_t> data, uint32_t& address, uint8_t& code,
                   std::span<uint8_t> response);
    // Fills destination from address upwards in blocks of at most 32 bytes; its size or -1.
    // Each block is asked for at the start address plus the bytes done, so an answer that
    // carries no address cannot send the next block elsewhere; afterwards address holds the
    // last echoed address plus the last block's size.
    int ReadMemory(uint32_t& address, uint8_t& code, std::span<uint8_t> destination);
    // Writes source from address upwards in blocks of at most 32 bytes; the total of the
    // response data counts (normally 0) or -1. Blocks already written stay written.
    int WriteMemory(std::span<const uint8_t> source, uint32_t& address, uint8_t& code,
                    std::span<uint8_t> response);

    // The radio's commands; each returns the exchange result (data bytes or -1).
    int StartProgramming(uint8_t& code, std::span<uint8_t> data);
    int ReadStatus(uint8_t& code, std::span<uint8_t> data);
    int ReadFirmwareIdentity(uint8_t& code, std::span<uint8_t> data);
    // Answered by the acknowledge alone: 1 on success.
    int RestartRadio(uint8_t& code, std::span<uint8_t> data);
    int Apply(uint8_t p, uint8_t q, uint8_t& code, std::span<uint8_t> data);
    int WriteFrequencyEntry(uint8_t index,
                            std::span<const uint8_t, request::kFrequencyEntrySize> entry,
                            uint8_t& code, std::span<uint8_t> data);
    int FinishFrequencyTable(uint8_t count, uint8_t flag, uint8_t& code, std::span<uint8_t> data);

    int32_t LastErrorCode() const { return m_lastErrorCode; }
    int32_t LastErrorFlag() const { return m_lastErrorFlag; }
    uint32_t Attempts() const { return m_attempts; }
    uint32_t ResponseWaitAttempts() const { return m_responseWaitAttempts; }
    bool Echo() const { return m_echo; }
    void SetEcho(bool echo) { m_echo = echo; }
    CUsbCable& Cable() { return *m_cable; }

  private:
    // Reads exactly buffer.size() bytes with at most tries read calls.
    bool ReadBytes(std::span<uint8_t> buffer, uint32_t tries);
    void SetError(int32_t code);
    int Command(std::span<const uint8_t> request, uint8_t& code, std::span<uint8_t> data);

    std::unique_ptr<CUsbCable> m_cable;
    uint32_t m_attempts = kDefaultAttempts;
    uint32_t m_responseWaitAttempts = kDefaultResponseWaitAttempts;
    bool m_echo = true;
    int32_t m_lastErrorFlag = 0;
    int32_t m_lastErrorCode = kLinkNoReason;
    std::array<uint8_t, frame::kMaxFrameSize> m_receive{};
    std::array<uint8_t, frame::kMaxFrameSize> m_transmit{};
};

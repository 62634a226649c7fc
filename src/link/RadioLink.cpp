/*
 * Carries out request and answer exchanges with the radio over the owned cable. A request is
 * built, the cable purged, the frame sent and its echo taken back, then one answer is read: a bare
 * acknowledge, or a frame fed byte by byte to CResponseParser. ReadMemory and WriteMemory repeat
 * the block calls in steps of at most 32 bytes, while the named commands go through Command and
 * its retries. Once the cable reports a failed driver status, further exchanges return -1.
 */
#include "link/RadioLink.h"

#include <algorithm>
#include <limits>

#include "link/ResponseParser.h"

namespace {
// A count too large for int becomes -1, the failure result, instead of a meaningless number.
int CountResult(size_t count) {
    return count > static_cast<size_t>(std::numeric_limits<int>::max()) ? -1
                                                                        : static_cast<int>(count);
}
}  // namespace

CRadioLink::CRadioLink(std::unique_ptr<CUsbCable> cable) : m_cable(std::move(cable)) {}

bool CRadioLink::Open(uint32_t deviceIndex) {
    return m_cable && m_cable->OpenAndConfigure(deviceIndex);
}

bool CRadioLink::Close() {
    return m_cable && m_cable->Close();
}

bool CRadioLink::IsUsable() const {
    return m_cable && m_cable->IsOpen() && m_cable->LastStatus() == kCableOk;
}

// Reached only when an answer was read and rejected; a timeout returns -1 without changing the
// code.
void CRadioLink::SetError(int32_t code) {
    m_lastErrorCode = code;
    m_lastErrorFlag = 1;
}

// Asked for 9 bytes in 2 tries, reads of 5 and 4 succeed, while 5 and 3 fail. An empty buffer
// succeeds without touching the cable.
bool CRadioLink::ReadBytes(std::span<uint8_t> buffer, uint32_t tries) {
    // Bytes of a short call are kept: the next call asks only for the rest, so the stream
    // never slips out of step with the frame.
    size_t got = 0;
    for (uint32_t i = 0; i < tries && got < buffer.size(); ++i) {
        got += m_cable->Read(buffer.subspan(got));
        // A driver failure ends the read even if this call filled the buffer.
        if (!IsUsable()) {
            return false;
        }
    }
    return got == buffer.size();
}

int CRadioLink::Send(std::span<const uint8_t> frame) {
    // The echo is read into m_receive, so a frame longer than that array could not be taken back
    // whole.
    if (!IsUsable() || frame.empty() || frame.size() > m_receive.size()) {
        return -1;
    }
    const auto size = frame.size();
    for (uint32_t i = 0; i < m_attempts; ++i) {
        // A short write or an incomplete echo costs one attempt, and the next one sends the whole
        // frame again. The echo is counted, not compared with what was sent.
        if (m_cable->Write(frame) == size) {
            // The cable echoes what it sent; read it back and drop it.
            if (!m_echo || ReadBytes(std::span(m_receive).first(size), m_attempts)) {
                return static_cast<int>(size);
            }
        } else {
            m_lastErrorFlag = 0;
            m_lastErrorCode = kLinkNoReason;
        }
        if (!IsUsable()) {
            break;
        }
    }
    return -1;
}

// Gives the radio the long response wait for a single byte. Silence and a wrong byte both return
// -1, but only the wrong byte records a reason.
int CRadioLink::WaitForAcknowledge(uint32_t& address) {
    address = 0;
    if (!IsUsable()) {
        return -1;
    }
    uint8_t byte = 0;
    if (!ReadBytes(std::span(&byte, 1), m_responseWaitAttempts)) {
        return -1;
    }
    if (byte != frame::kAcknowledge) {
        SetError(kLinkNoAcknowledge);
        return -1;
    }
    return 1;
}

// Reads one byte per step because the parser learns the frame's length on the way; asking for more
// could swallow bytes beyond the frame. Data is stored before the checksum is verified, so after
// -1 the buffer may hold part of a rejected answer.
int CRadioLink::ReceiveResponse(uint32_t& address, uint8_t& code, std::span<uint8_t> data) {
    address = 0;
    if (!IsUsable()) {
        return -1;
    }
    CResponseParser parser(data);
    for (;;) {
        // The acknowledge, the header and the code may take the longer response wait; every
        // other byte (and a header after stray bytes) the normal attempts.
        const uint32_t tries = parser.AwaitingFirstBytes() ? m_responseWaitAttempts : m_attempts;
        uint8_t byte = 0;
        const bool got = ReadBytes(std::span(&byte, 1), tries);
        const CResponseParser::Step step = got ? parser.Feed(byte) : CResponseParser::Step::kMore;
        // Runs before the checks for failure, so the caller gets the code and address parsed so
        // far even when the answer breaks off.
        if (parser.HasCode()) {
            code = parser.Code();
        }
        address = parser.Address();
        if (!got) {
            return -1;
        }
        if (step == CResponseParser::Step::kDone) {
            return CountResult(parser.DataCount());
        }
        if (step == CResponseParser::Step::kFailed) {
            SetError(parser.Reason());
            return -1;
        }
    }
}

int CRadioLink::Exchange(std::span<const uint8_t> frame, uint32_t& address, uint8_t& code,
                         std::span<uint8_t> data) {
    if (Send(frame) < 0) {
        return -1;
    }
    // The parameter has the namespace's name, but a name before :: is looked up only among
    // namespaces and types, so this still reaches the function. On the acknowledge path code and
    // data stay as the caller left them.
    if (frame::IsAcknowledgeOnly(frame)) {
        return WaitForAcknowledge(address);
    }
    return ReceiveResponse(address, code, data);
}

int CRadioLink::ExchangeWithRetries(std::span<const uint8_t> frame, uint32_t& address,
                                    uint8_t& code, std::span<uint8_t> data) {
    if (!IsUsable()) {
        return -1;
    }
    for (uint32_t i = 0; i < m_attempts; ++i) {
        // A failed attempt may leave part of an answer queued; without the purge those bytes would
        // be taken for the next echo or acknowledge.
        m_cable->Purge(CUsbCable::kPurgeBoth);  // its result shows in IsUsable
        const int result = Exchange(frame, address, code, data);
        if (result >= 0) {
            return result;
        }
    }
    return -1;
}

int CRadioLink::ReadBlock(uint32_t count, uint32_t& address, uint8_t& code,
                          std::span<uint8_t> data) {
    if (!IsUsable()) {
        return -1;
    }
    std::array<uint8_t, frame::kMaxFrameSize> request{};
    // Built once before the loop: ReceiveResponse overwrites address, and a retry must still ask
    // for the original place.
    const size_t size = request::BuildReadBlock(count, address, request);
    if (size == 0) {
        return -1;
    }
    for (uint32_t i = 0; i < m_attempts; ++i) {
        m_cable->Purge(CUsbCable::kPurgeBoth);
        // Send has used up its own attempts by now, so its failure ends the read; only a failed
        // answer leads to a new request.
        if (Send(std::span(request).first(size)) < 0) {
            return -1;
        }
        const int result = ReceiveResponse(address, code, data);
        if (result >= 0) {
            return result;
        }
    }
    return -1;
}

int CRadioLink::WriteBlock(std::span<const uint8_t> data, uint32_t& address, uint8_t& code,
                           std::span<uint8_t> response) {
    if (!IsUsable()) {
        return -1;
    }
    const size_t size = request::BuildWriteBlock(address, data, m_transmit);
    if (size == 0) {
        return -1;
    }
    m_cable->Purge(CUsbCable::kPurgeBoth);
    // One exchange only: a missing or damaged answer is not followed by a second write of the
    // block, although Send may repeat the frame while its echo is incomplete.
    const int result = Exchange(std::span(m_transmit).first(size), address, code, response);
    if (result < 0) {
        return -1;
    }
    // A refusal arrives as a well-formed frame, so Exchange counts it as a success and only the
    // code tells them apart.
    if (code == frame::kWriteRefusedResponse) {
        SetError(kLinkWriteRefused);
        return -1;
    }
    return result;
}

// Reading 70 bytes from 0x1000 asks for 32 at 0x1000, 32 at 0x1020 and 6 at 0x1040; if the answers
// echo those addresses, address ends at 0x1046. An empty destination returns 0 with no traffic.
// After a failure the blocks already copied remain in destination.
int CRadioLink::ReadMemory(uint32_t& address, uint8_t& code, std::span<uint8_t> destination) {
    if (!IsUsable()) {
        return -1;
    }
    const uint32_t start = address;
    size_t offset = 0;
    while (offset < destination.size()) {
        const size_t chunk = std::min(frame::kMaxBlock, destination.size() - offset);
        std::array<uint8_t, frame::kMaxBlock> block{};
        uint32_t echoed = start + static_cast<uint32_t>(offset);
        const int result = ReadBlock(static_cast<uint32_t>(chunk), echoed, code, block);
        if (result <= 0) {
            return -1;
        }
        if (static_cast<size_t>(result) < chunk) {
            SetError(kLinkBadFrame);  // copying would put stale bytes into the image
            return -1;
        }
        // Copies chunk bytes even if the answer held more, so the last block cannot run past
        // destination.
        std::copy_n(block.begin(), chunk, destination.begin() + static_cast<ptrdiff_t>(offset));
        offset += chunk;
        address = echoed + static_cast<uint32_t>(chunk);
    }
    return CountResult(destination.size());
}

// Advances address only after a block has succeeded, so after a failure it still reflects the last
// completed block. The answers' data is appended in response; an empty response is enough as long
// as no answer carries data.
int CRadioLink::WriteMemory(std::span<const uint8_t> source, uint32_t& address, uint8_t& code,
                            std::span<uint8_t> response) {
    if (!IsUsable()) {
        return -1;
    }
    const uint32_t start = address;
    size_t offset = 0;
    size_t total = 0;
    while (offset < source.size()) {
        const size_t chunk = std::min(frame::kMaxBlock, source.size() - offset);
        std::array<uint8_t, frame::kMaxFrameSize> answer{};
        uint32_t echoed = start + static_cast<uint32_t>(offset);
        const int result = WriteBlock(source.subspan(offset, chunk), echoed, code, answer);
        if (result < 0) {
            return -1;
        }
        const auto answered = static_cast<size_t>(result);
        // total never exceeds response.size(), so the subtraction cannot wrap. The radio has
        // already answered the write of this block when the check fails.
        if (answered > response.size() - total) {
            SetError(kLinkResponseTooLong);
            return -1;
        }
        std::copy_n(answer.begin(), answered, response.begin() + static_cast<ptrdiff_t>(total));
        total += answered;
        offset += chunk;
        address = echoed + static_cast<uint32_t>(chunk);
    }
    return CountResult(total);
}

// The local address satisfies the exchange and is then dropped, as commands report only the code
// and data.
int CRadioLink::Command(std::span<const uint8_t> request, uint8_t& code, std::span<uint8_t> data) {
    if (!IsUsable() || request.empty()) {
        return -1;
    }
    uint32_t address = 0;
    return ExchangeWithRetries(request, address, code, data);
}

int CRadioLink::StartProgramming(uint8_t& code, std::span<uint8_t> data) {
    return Command(request::kStartProgramming, code, data);
}

int CRadioLink::ReadStatus(uint8_t& code, std::span<uint8_t> data) {
    return Command(request::kReadStatus, code, data);
}

int CRadioLink::ReadFirmwareIdentity(uint8_t& code, std::span<uint8_t> data) {
    return Command(request::kReadFirmwareIdentity, code, data);
}

// The request begins FF 10, so Exchange waits for the acknowledge alone and leaves code and data
// untouched.
int CRadioLink::RestartRadio(uint8_t& code, std::span<uint8_t> data) {
    return Command(request::kRestartRadio, code, data);
}

int CRadioLink::Apply(uint8_t p, uint8_t q, uint8_t& code, std::span<uint8_t> data) {
    std::array<uint8_t, frame::kMaxFrameSize> request{};
    const size_t size = request::BuildApply(p, q, request);
    return Command(std::span(request).first(size), code, data);
}

int CRadioLink::WriteFrequencyEntry(uint8_t index,
                                    std::span<const uint8_t, request::kFrequencyEntrySize> entry,
                                    uint8_t& code, std::span<uint8_t> data) {
    std::array<uint8_t, frame::kMaxFrameSize> request{};
    // An index the builder refuses, such as 99, gives size 0; Command then sees an empty request
    // and returns -1 without sending.
    const size_t size = request::BuildWriteFrequencyEntry(index, entry, request);
    return Command(std::span(request).first(size), code, data);
}

int CRadioLink::FinishFrequencyTable(uint8_t count, uint8_t flag, uint8_t& code,
                                     std::span<uint8_t> data) {
    std::array<uint8_t, frame::kMaxFrameSize> request{};
    const size_t size = request::BuildFinishFrequencyTable(count, flag, request);
    return Command(std::span(request).first(size), code, data);
}

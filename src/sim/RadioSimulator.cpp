/*
 * Turns host bytes into timed output: each byte is echoed into one output queue and fed to the
 * request parser, and a completed frame goes by its form and command code to a handler that
 * updates the image or counters and queues the answer behind the echo. Times in that queue never
 * decrease, so the reading methods need only look from its front. The caller supplies the clock
 * with each call; nothing here waits or reads the time. With pacing on, echo and answers also
 * share one wire clock that spaces them byte by byte.
 */
#include "sim/RadioSimulator.h"

#include <algorithm>

#include "sim/RadioMemoryMap.h"
#include "sim/SimFrames.h"

namespace {

constexpr size_t kMaxBlock = 32;
// Requests kept for inspection; a server running for hours stops recording after this many.
constexpr size_t kMaxRecordedRequests = 100'000;

// Big-endian: 01 0A 8C gives 0x010A8C. It needs at least three bytes, which the handlers establish
// by testing the body size before they call it.
uint32_t Address(std::span<const uint8_t> bytes) {
    return (static_cast<uint32_t>(bytes[0]) << 16) | (static_cast<uint32_t>(bytes[1]) << 8) |
           bytes[2];
}

}  // namespace

CRadioSimulator::CRadioSimulator(CRadioImage image) : m_image(std::move(image)) {}

// Reserves the line for one byte and returns when that byte is complete. With the line busy until
// 5000, fromUs 4000 and a byte time of 600, the result is 5600 and the next call gives 6200.
uint64_t CRadioSimulator::OccupyWire(uint64_t fromUs) {
    m_wireFreeUs = std::max(m_wireFreeUs, fromUs) + m_pacing.ByteUs();
    return m_wireFreeUs;
}

void CRadioSimulator::Queue(uint8_t byte, uint64_t atUs) {
    // The host reads the line in order: a byte is never available before the one ahead of it.
    if (!m_output.empty()) {
        // An answer delayed by a fault setting may already be queued when the host sends more:
        // with its last byte due at 900, an echo at 700 is held until 900.
        atUs = std::max(atUs, m_output.back().atUs);
    }
    m_output.push_back({byte, atUs});
}

// The parser is bypassed, so these bytes neither complete a request nor disturb a partly received
// one.
void CRadioSimulator::EchoOnly(std::span<const uint8_t> bytes, uint64_t nowUs) {
    if (m_silent) {
        return;
    }
    for (uint8_t byte : bytes) {
        Queue(byte, m_pacing.enabled ? OccupyWire(nowUs) : nowUs);
    }
}

void CRadioSimulator::Receive(std::span<const uint8_t> bytes, uint64_t nowUs) {
    for (uint8_t byte : bytes) {
        // Tested for each byte because Handle may silence the radio in mid-span; the remaining
        // bytes then get no echo either.
        if (m_silent) {
            return;
        }
        const uint64_t arrival = m_pacing.enabled ? OccupyWire(nowUs) : nowUs;
        Queue(byte, arrival);  // the cable echoes every byte as it goes out
        if (auto request = m_parser.Feed(byte, arrival)) {
            Handle(*request, arrival);
        }
    }
}

// A byte due exactly at nowUs counts as ready, here as in Take and DropArrived.
size_t CRadioSimulator::ReadyCount(uint64_t nowUs) const {
    size_t n = 0;
    while (n < m_output.size() && m_output[n].atUs <= nowUs) {
        ++n;
    }
    return n;
}

size_t CRadioSimulator::Take(std::span<uint8_t> out, uint64_t nowUs) {
    size_t n = 0;
    while (n < out.size() && !m_output.empty() && m_output.front().atUs <= nowUs) {
        out[n++] = m_output.front().byte;
        m_output.pop_front();
    }
    return n;
}

std::optional<uint64_t> CRadioSimulator::NextReadyUs() const {
    if (m_output.empty()) {
        return std::nullopt;
    }
    return m_output.front().atUs;
}

void CRadioSimulator::DropArrived(uint64_t nowUs) {
    // Bytes due later stay queued, so an answer still on its way survives the purge.
    while (!m_output.empty() && m_output.front().atUs <= nowUs) {
        m_output.pop_front();
    }
}

void CRadioSimulator::Handle(const SRequest& request, uint64_t arrivalUs) {
    ++m_counters.requests;
    if (m_requests.size() < kMaxRecordedRequests) {
        m_requests.push_back(request);
    }
    if (m_log) {
        m_log(HexLine(request.raw) + (request.checksumOk ? "" : " (bad checksum)"));
    }
    if (!request.checksumOk) {
        // A garbled request gets no answer; the host's wait runs out and it tries again.
        ++m_counters.badChecksums;
    } else if (request.isLong) {
        HandleLong(request, arrivalUs);
    } else {
        HandleShort(request, arrivalUs);
    }
    // Checked after the request is handled, so with a limit of 3 the third request is still
    // processed and the fourth is not even echoed. Frames with bad checksums count too, and 0
    // turns the limit off. Bytes already queued can still be taken.
    if (m_faults.silenceAfterRequests != 0 &&
        m_counters.requests >= m_faults.silenceAfterRequests) {
        m_silent = true;
    }
}

// A request must match in code, payload length and selector byte; anything else gets the single
// not-understood byte.
void CRadioSimulator::HandleShort(const SRequest& request, uint64_t arrivalUs) {
    const std::vector<uint8_t>& data = request.payload;
    if (request.code == simcmd::kStartProgramming && data.size() == 1 && data[0] == 0x16) {
        ++m_counters.startProgramming;
        m_programming = true;
        Respond(ShortFrame(0xA2, std::vector<uint8_t>{0x16, 0x00}), arrivalUs);
    } else if (request.code == simcmd::kQuery && data.size() == 1 && data[0] == 0x09) {
        Respond(ShortFrame(0xA3, std::vector<uint8_t>{0x09, 0x00, m_image.status}), arrivalUs);
    } else if (request.code == simcmd::kQuery && data.size() == 1 && data[0] == 0x03) {
        std::vector<uint8_t> answer{0x03};
        // The answer has exactly three characters whatever the image holds: "R1" goes out as
        // "R10", and a longer text is cut.
        for (size_t i = 0; i < 3; ++i) {
            answer.push_back(
                static_cast<uint8_t>(i < m_image.firmware.size() ? m_image.firmware[i] : '0'));
        }
        Respond(ShortFrame(0xA3, answer), arrivalUs);
    } else if (request.code == simcmd::kFrequency && data.size() == 3 && data[0] == 0x05) {
        ++m_counters.finishes;
        m_counters.lastFinish = {data[1], data[2]};
        // The radio keeps the programming-mode flag it is sent in its limits (byte 7, bit 5).
        const uint32_t flags = radiomap::kLimits + 7;
        // Clearing the bit before setting it keeps the other seven: an erased 0xFF becomes 0xDF
        // when data[2] is 0 and stays 0xFF otherwise. m_programming is not touched here; only a
        // restart clears it.
        const auto kept = static_cast<uint8_t>(m_image.memory.Get(flags) & ~0x20u);
        m_image.memory.Set(flags, static_cast<uint8_t>(kept | (data[2] != 0 ? 0x20u : 0u)));
        Respond(ShortFrame(0x9A, std::vector<uint8_t>{0x05, data[1]}), arrivalUs);
    } else {
        NotUnderstood(arrivalUs);
    }
}

// Each accepted case returns; a body that fails its checks breaks out of the switch to the
// not-understood answer at the end.
void CRadioSimulator::HandleLong(const SRequest& request, uint64_t arrivalUs) {
    const std::vector<uint8_t>& body = request.payload;
    switch (request.code) {
        case simcmd::kRestart:
            if (body.empty()) {
                ++m_counters.restarts;
                m_programming = false;
                // Sent directly, not through Respond, because there is no frame: stray bytes are
                // not added and no pending checksum fault is used up.
                Send(std::vector<uint8_t>{kAcknowledge}, arrivalUs);
                return;
            }
            break;
        case simcmd::kReadBlock:
            if (body.size() == 4 && body[0] >= 1 && body[0] <= kMaxBlock) {
                ++m_counters.blockReads;
                const uint32_t address = Address(std::span(body).subspan(1, 3));
                // The answer repeats the three address bytes but not the count, then carries the
                // data.
                std::vector<uint8_t> answer(body.begin() + 1, body.end());
                const std::vector<uint8_t> data = m_image.memory.Read(address, body[0]);
                answer.insert(answer.end(), data.begin(), data.end());
                Respond(LongFrame(simcmd::kReadData, answer), arrivalUs);
                return;
            }
            break;
        case simcmd::kWriteBlock:
            // Three address bytes and 1 to 32 data bytes, so 4 to 35 in all.
            if (body.size() >= 4 && body.size() <= 3 + kMaxBlock) {
                HandleWriteBlock(request, arrivalUs);
                return;
            }
            break;
        case simcmd::kApply:
            if (body.size() == 4 && body[0] == 0x1F) {
                m_counters.applies.push_back({body[1], body[2]});
                Respond(ShortFrame(0xB8, std::vector<uint8_t>{0x1F, body[1]}), arrivalUs);
                return;
            }
            break;
        case simcmd::kFrequency:
            // Entries beyond the table would overwrite the limits and the factory data.
            if (body.size() == 8 && body[0] == 0x04 && body[1] < radiomap::kFrequencyEntries) {
                ++m_counters.frequencyEntries;
                // Entry 2 lands at 0x1080C; the last allowed index, 98, ends at 0x10A51.
                m_image.memory.Write(
                    radiomap::kFrequencyTable + radiomap::kFrequencyEntrySize * body[1],
                    std::span(body).subspan(2, radiomap::kFrequencyEntrySize));
                Respond(ShortFrame(0x9A, std::vector<uint8_t>{0x04, body[1]}), arrivalUs);
                return;
            }
            break;
        default:
            break;
    }
    NotUnderstood(arrivalUs);
}

void CRadioSimulator::HandleWriteBlock(const SRequest& request, uint64_t arrivalUs) {
    const std::span<const uint8_t> body(request.payload);
    // Counted before the comparisons below, so fault numbers start at 1 and refused blocks use up
    // numbers as well.
    ++m_counters.writeBlocks;
    const uint32_t address = Address(body.first(3));
    const bool refused = m_faults.refuseAllWrites ||
                         m_faults.refuseWriteNumber == m_counters.writeBlocks ||
                         (m_faults.writesNeedProgramming && !m_programming);
    if (refused) {
        ++m_counters.refusedWrites;
    } else if (m_faults.dropWriteNumber != m_counters.writeBlocks) {
        // A dropped block skips this write yet is still answered as done, so the host can notice
        // only by reading back. Refusal takes precedence over dropping.
        m_image.memory.Write(address, body.subspan(3));
    }
    Respond(LongFrame(refused ? simcmd::kWriteRefused : simcmd::kWriteDone, body.first(3)),
            arrivalUs);
}

void CRadioSimulator::NotUnderstood(uint64_t arrivalUs) {
    ++m_counters.notUnderstood;
    Send(std::vector<uint8_t>{kNotUnderstood}, arrivalUs);
}

// The frame must not be empty, since its last byte is taken as the checksum. Flipping one bit
// there guarantees a mismatch, and each response uses up one count of corruptChecksums.
void CRadioSimulator::Respond(std::vector<uint8_t> frame, uint64_t arrivalUs) {
    if (m_faults.corruptChecksums > 0) {
        --m_faults.corruptChecksums;
        frame.back() = static_cast<uint8_t>(frame.back() ^ 0x01);
    }
    std::vector<uint8_t> bytes{kAcknowledge};
    bytes.insert(bytes.end(), m_faults.strayBytes.begin(), m_faults.strayBytes.end());
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    Send(bytes, arrivalUs);
}

void CRadioSimulator::Send(std::span<const uint8_t> bytes, uint64_t arrivalUs) {
    // The extra delay applies with or without pacing; unpaced, all bytes of the answer become
    // available at this one moment.
    uint64_t start = arrivalUs + m_faults.extraTurnaroundUs;
    if (!m_pacing.enabled) {
        for (uint8_t byte : bytes) {
            Queue(byte, start);
        }
        return;
    }
    start += m_pacing.turnaroundUs;
    for (uint8_t byte : bytes) {
        // The same start is passed for each byte; the wire clock does the spacing. From 10000 with
        // a byte time of 600 on an idle line, the bytes fall due at 10600, 11200 and so on.
        Queue(byte, OccupyWire(start));
    }
}

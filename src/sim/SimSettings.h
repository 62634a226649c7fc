// What a CRadioSimulator is told to do besides answering correctly: faults a test or a
// trainer injects, and wire-time pacing. Plain values owned by the simulator.
#pragma once

#include <cstdint>
#include <vector>

struct SSimFaults {
    // Refuse every write block with response 0x85.
    bool refuseAllWrites = false;
    // Refuse only the n-th write block (counting from 1 since the simulator was made); 0 none.
    uint32_t refuseWriteNumber = 0;
    // Acknowledge the n-th write block as done but keep the memory as it was (a radio that
    // drops a block); 0 none.
    uint32_t dropWriteNumber = 0;
    // Refuse write blocks while the radio is not in programming mode (Start programming not
    // yet received, or a restart since).
    bool writesNeedProgramming = false;
    // Bytes sent between the acknowledge and the header of every response frame.
    std::vector<uint8_t> strayBytes;
    // Number of coming response frames sent with a wrong checksum.
    uint32_t corruptChecksums = 0;
    // After this many requests the radio falls silent: no echo, no answer (a pulled cable).
    // 0 = never.
    uint32_t silenceAfterRequests = 0;
    // Added to every answer's turnaround (a slow radio), with or without pacing.
    uint32_t extraTurnaroundUs = 0;
};

struct SSimPacing {
    // When off, echo and answer are available at once; when on, at wire speed.
    bool enabled = false;
    uint32_t baud = 16406;
    uint32_t bitsPerByte = 10;  // start, eight data bits, stop
    // Time between the last byte of a request and the first byte of its answer.
    uint32_t turnaroundUs = 2000;

    // Wire time of one byte, rounded up.
    uint64_t ByteUs() const {
        return (static_cast<uint64_t>(bitsPerByte) * 1'000'000 + baud - 1) / baud;
    }
};

/*
 * Walks a log of request frames in order and turns it into words. Adjacent read or write blocks
 * are held back as one open run, which is written out when a frame does not continue it or the log
 * ends. Flushing before every other word keeps the words in the order of the frames.
 */
#include "support/RequestTrace.h"

#include <cstdio>

namespace {

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

// Joins three bytes, highest first; the caller's length check must cover at + 2.
uint32_t Address(const std::vector<uint8_t>& f, size_t at) {
    return (uint32_t{f[at]} << 16) | (uint32_t{f[at + 1]} << 8) | f[at + 2];
}

}  // namespace

std::vector<std::string> TraceRequests(const std::vector<std::vector<uint8_t>>& frames) {
    std::vector<std::string> words;
    std::string runKind;
    uint32_t runStart = 0;
    uint32_t runEnd = 0;
    auto flush = [&] {
        if (!runKind.empty()) {
            words.push_back(runKind + " " + Hex(runStart) + "+" +
                            std::to_string(runEnd - runStart));
            runKind.clear();
        }
    };
    // A run grows only with the same kind at exactly its end: 32-byte reads at 10000 and 10020
    // give "read 10000+64", while a repeated 10000 starts a new word.
    auto block = [&](const std::string& kind, uint32_t address, uint32_t count) {
        if (runKind == kind && address == runEnd) {
            runEnd += count;
            return;
        }
        flush();
        runKind = kind;
        runStart = address;
        runEnd = address + count;
    };
    for (const auto& f : frames) {
        if (f.size() >= 9 && f[0] == 0xFF && f[1] == 0x11) {
            block("read", Address(f, 5), f[4]);
            continue;
        }
        if (f.size() >= 8 && f[0] == 0xFF && f[1] == 0x17) {
            // The length byte also counts three address bytes and the checksum, so 0x24 means 32
            // data bytes.
            block("write", Address(f, 4), static_cast<uint32_t>(f[3]) - 4);
            continue;
        }
        flush();
        if (f.size() >= 3 && f[0] == 0xF2 && f[1] == 0x23) {
            words.push_back(f[2] == 0x09 ? "status" : "firmware");
        } else if (f.size() >= 3 && f[0] == 0xF2 && f[1] == 0x22) {
            words.push_back("start");
        } else if (f.size() >= 2 && f[0] == 0xFF && f[1] == 0x10) {
            words.push_back("restart");
        } else if (f.size() >= 8 && f[0] == 0xFF && f[1] == 0x38) {
            words.push_back("apply " + std::to_string(f[5]) + " " + std::to_string(f[6]));
        } else if (f.size() >= 6 && f[0] == 0xFF && f[1] == 0x9A) {
            words.push_back("entry " + std::to_string(f[5]));
        } else if (f.size() >= 5 && f[0] == 0xF4 && f[1] == 0x9A) {
            words.push_back("finish " + std::to_string(f[3]) + " " + std::to_string(f[4]));
        } else {
            words.push_back("other");
        }
    }
    flush();
    return words;
}

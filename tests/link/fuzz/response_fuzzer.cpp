// libFuzzer target: arbitrary bytes as the radio's answer, into buffers of exact size so the
// address sanitizer sees any write past them. The first byte picks the buffer size; later
// bytes 0xFE 0xFE mark a pause on the line (a read call that times out).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "link/ResponseParser.h"
#include "support/RecordingClock.h"
#include "support/ScriptedLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    if (size == 0) {
        return 0;
    }
    const size_t capacities[] = {0, 1, 4, 32, 1000};
    const size_t capacity = capacities[input[0] % std::size(capacities)];
    const std::vector<uint8_t> stream(input + 1, input + size);

    // The parser alone.
    {
        auto data = std::make_unique<uint8_t[]>(capacity);
        CResponseParser parser(std::span(data.get(), capacity));
        for (uint8_t byte : stream) {
            if (parser.Feed(byte) != CResponseParser::Step::kMore) {
                break;
            }
        }
        if (parser.DataCount() > capacity) {
            __builtin_trap();
        }
    }

    // Through the link, with pauses.
    auto script = std::make_shared<CableScript>();
    Bytes chunk;
    for (size_t i = 0; i < stream.size(); ++i) {
        if (stream[i] == 0xFE && i + 1 < stream.size() && stream[i + 1] == 0xFE) {
            script->pending.push_back(chunk);
            script->pending.emplace_back();
            chunk.clear();
            ++i;
            continue;
        }
        chunk.push_back(stream[i]);
    }
    script->pending.push_back(chunk);
    CRecordingClock clock;
    auto link = OpenScriptedLink(script, clock);
    auto data = std::make_unique<uint8_t[]>(capacity);
    uint32_t address = 0;
    uint8_t code = 0;
    const int result = link->ReceiveResponse(address, code, std::span(data.get(), capacity));
    if (result > static_cast<int>(capacity) || address > 0xFFFFFF) {
        __builtin_trap();
    }
    return 0;
}

// What the simulated cable driver and its open handle share: the radio on the far end, the
// lock that serialises every call into it, and the cable's plug state. Owned jointly (shared
// pointer) by CSimulatedCableDriver and every CSimulatedCableHandle it opened.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "sim/RadioSimulator.h"

struct SSimulatedCable {
    explicit SSimulatedCable(std::shared_ptr<CRadioSimulator> simulator)
        : radio(std::move(simulator)), epoch(std::chrono::steady_clock::now()) {}

    // Microseconds since the cable was made: the simulator's time base.
    uint64_t NowUs() const {
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                         std::chrono::steady_clock::now() - epoch)
                                         .count());
    }
    std::chrono::steady_clock::time_point AtUs(uint64_t us) const {
        return epoch + std::chrono::microseconds(us);
    }

    std::mutex mutex;
    std::condition_variable arrived;  // signalled when bytes were queued for the host
    std::shared_ptr<CRadioSimulator> radio;
    const std::chrono::steady_clock::time_point epoch;
    bool pulled = false;
    uint32_t generation = 0;  // advanced by every pull: handles of older ones stay dead
    uint64_t openHandle = 0;  // id of the handle holding the device, 0 when free
    uint64_t nextHandle = 1;
    uint32_t opensToFail = 0;
    uint32_t opens = 0;  // successful opens
};

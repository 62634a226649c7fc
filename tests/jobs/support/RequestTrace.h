// Turns the radio's request log into short words a test can compare with the expected
// command order: "status", "firmware", "start", "restart", "apply 3 0", "entry 4",
// "finish 5 1", and "read 10000+386" / "write 10000+386" for runs of adjacent blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::string> TraceRequests(const std::vector<std::vector<uint8_t>>& frames);

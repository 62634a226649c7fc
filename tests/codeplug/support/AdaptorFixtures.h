// Records and helpers shared by the profile writer and reader tests: the hand-built record of
// a small radio (8 channels, 5 frequencies) matching tests/data/profiles/small_radio.xml,
// and a message sink that records what the user would have been told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codeplug/VirtualCP.h"
#include "common/RecordingSink.h"


// The small radio, field by field.
VirtualCP MakeSmallRadio();
// Copies text into a fixed-width field, zero-filling the rest.
template <size_t N>
void SetBytes(std::array<char, N>& field, std::string_view text) {
    field.fill(0);
    for (size_t i = 0; i < text.size() && i < N; ++i) {
        field[i] = text[i];
    }
}
// A frequency entry with R = 7 as the radio stores it.
FrequencyEntry MakeEntry(uint8_t n, uint32_t fraction, uint8_t bandwidth, uint8_t power,
                         uint8_t compander);
// The contents of a file under tests/data.
std::string ReadTestData(const std::string& relativePath);

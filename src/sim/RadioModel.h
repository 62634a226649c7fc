// The models of the radio family the simulator can play (productdata/MODELS.md): one constant
// table of what tells them apart, looked up by the eight-character model identifier.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// One row of a factory frequency table.
struct SFrequencyRow {
    uint32_t hz = 0;
    uint8_t bandwidth = 0;  // 0 narrow only, 1 wide only, 2/3 selectable (narrow/wide first)
    uint8_t powerLevel = 0;
    uint8_t compander = 0;  // 2 on, 3 off
};

struct SRadioModel {
    std::string_view id;        // e.g. "WVD51922": three letters, five digits
    std::string_view firmware;  // phase letter and two digits, e.g. "D70"
    std::string_view serial;    // factory serial number, 10 characters
    std::string_view password;  // 4 digits, or empty for no password
    uint8_t maxChannels = 0;
    uint16_t maxCodes = 0;
    uint8_t serialClone = 0;
    std::span<const SFrequencyRow> frequencies;  // max_valid_freqs rows

    // The identifier's third character: 'D' on display models.
    bool IsDisplay() const { return id.size() > 2 && id[2] == 'D'; }
    // The identifier's second character: 'V' on the rugged variant.
    char Variant() const { return id.size() > 1 ? id[1] : '\0'; }
    // Watts: the identifier's fourth character.
    int PowerClass() const { return id.size() > 3 ? id[3] - '0' : 0; }
    // Region codes 70 and 73 are the repeater-capable models.
    bool IsRepeater() const { return id.ends_with("70") || id.ends_with("73"); }
};

inline constexpr std::string_view kDefaultRadioModel = "WVD51922";
inline constexpr uint32_t kSynthesizerBase = 140;
inline constexpr uint32_t kBandStartHz = 151'820'000;
inline constexpr uint32_t kBandEndHz = 154'600'000;

// Every model of the family, in the order of the model table.
std::span<const SRadioModel> RadioModels();
// The model with this identifier, or nullptr.
const SRadioModel* FindRadioModel(std::string_view id);

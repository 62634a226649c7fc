#include "sim/RadioModel.h"

#include <array>

namespace {

// The five MURS channels: three narrow, two wide by default with the compander on (a wide-only
// entry runs without compander, so the wide rows are selectable).
constexpr std::array<SFrequencyRow, 5> kMursRows{{
    {151'820'000, 0, 2, 2},
    {151'880'000, 0, 2, 2},
    {151'940'000, 0, 2, 2},
    {154'570'000, 3, 2, 2},
    {154'600'000, 3, 2, 2},
}};

// The repeater model adds three rows with the compander off that its repeater channels transmit
// on, each on another frequency than the row the channel receives on (rows 0, 1 and 3).
constexpr std::array<SFrequencyRow, 8> kRepeaterRows{{
    {151'820'000, 0, 2, 2},
    {151'880'000, 0, 2, 2},
    {151'940'000, 0, 2, 2},
    {154'570'000, 3, 2, 2},
    {154'600'000, 3, 2, 2},
    {154'600'000, 1, 2, 3},
    {154'570'000, 1, 2, 3},
    {151'940'000, 0, 2, 3},
}};

constexpr std::array<SRadioModel, 5> kModels{{
    {"WTR20822", "R16", "482TWA1700", "", 8, 122, 1, kMursRows},
    {"WTR41622", "R16", "482TWA1701", "", 16, 122, 1, kMursRows},
    {"WVR51622", "R16", "483VWB2702", "1234", 16, 122, 1, kMursRows},
    {"WVD51922", "D70", "484VWC3703", "", 19, 219, 1, kMursRows},
    {"WVD51970", "R17", "485VRD4704", "", 19, 213, 2, kRepeaterRows},
}};

}  // namespace

std::span<const SRadioModel> RadioModels() {
    return kModels;
}

const SRadioModel* FindRadioModel(std::string_view id) {
    for (const SRadioModel& model : kModels) {
        if (model.id == id) {
            return &model;
        }
    }
    return nullptr;
}

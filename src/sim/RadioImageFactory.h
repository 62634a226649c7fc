// Builds the codeplug image a radio of the family leaves the factory with: factory block,
// limits, settings, channels, frequency table and tuning data laid out field by field.
#pragma once

#include <string_view>

#include "sim/RadioImage.h"
#include "sim/RadioModel.h"

class CRadioImageFactory {
  public:
    static CRadioImage Build(const SRadioModel& model);
    // Throws std::invalid_argument for an identifier outside the family.
    static CRadioImage Build(std::string_view modelId);
};

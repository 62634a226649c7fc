// Reads and writes a radio image as a JSON file (format in src/sim/README.md): model,
// firmware, status and the programmed memory as address/hex ranges. Throws std::runtime_error
// with a plain explanation when a file cannot be read, written or understood.
#pragma once

#include <string>

#include "sim/RadioImage.h"

class CRadioImageFile {
  public:
    static CRadioImage Load(const std::string& path);
    static void Save(const CRadioImage& image, const std::string& path);

    static CRadioImage FromText(const std::string& text);
    static std::string ToText(const CRadioImage& image);
};

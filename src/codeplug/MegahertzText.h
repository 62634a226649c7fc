// A frequency as the program writes it where no language applies (comparison lines, CSV
// cells, the checks' messages): megahertz with a point and at least three decimals.
#pragma once

#include <cstdint>
#include <string>

// Hertz in megahertz with a point, at least three decimals ("151.880", "151.8125").
std::string MegahertzText(int64_t hertz);

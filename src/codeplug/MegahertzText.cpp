#include "codeplug/MegahertzText.h"

std::string MegahertzText(int64_t hertz) {
    std::string digits = std::to_string(hertz % 1000000);
    digits.insert(0, 6 - digits.size(), '0');
    while (digits.size() > 3 && digits.back() == '0') {
        digits.pop_back();
    }
    return std::to_string(hertz / 1000000) + "." + digits;
}

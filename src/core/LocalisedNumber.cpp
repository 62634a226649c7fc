#include "core/LocalisedNumber.h"

#include <cstdio>

namespace {

std::string ReplacedAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty() || from == to) {
        return text;
    }
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

}  // namespace

std::string LocalisedDecimal(double value, int decimals, const std::string& separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return ReplacedAll(buffer, ".", separator.empty() ? "." : separator);
}

std::string DelocalisedDecimal(const std::string& text, const std::string& separator) {
    return ReplacedAll(text, separator, ".");
}

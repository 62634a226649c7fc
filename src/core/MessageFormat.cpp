#include "core/MessageFormat.h"

#include "core/StringTable.h"

std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& arguments) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() &&
            (text[i + 1] == 's' || text[i + 1] == 'u' || text[i + 1] == 'd') &&
            next < arguments.size()) {
            out += arguments[next++];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string FormatMessage(uint32_t id, const std::vector<std::string>& arguments) {
    return FillPlaceholders(LoadString(id), arguments);
}

#include "cli/CliError.h"

#include "core/StringTable.h"

CCliError::CCliError(uint32_t messageId, std::vector<std::string> arguments, int exitStatus)
    : CVelmCPSException(messageId, "CCliError"),
      m_arguments(std::move(arguments)),
      m_exitStatus(exitStatus) {}

std::string CCliError::Text() const {
    return FillPlaceholders(LoadString(MessageId()), m_arguments) + m_suffix;
}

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

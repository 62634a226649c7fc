/*
 * Fills the message's placeholders before appending the suffix, so a "%s" inside the suffix is
 * printed as it stands.
 */
#include "cli/CliError.h"

#include "core/StringTable.h"

CCliError::CCliError(uint32_t messageId, std::vector<std::string> arguments, int exitStatus)
    : CVelmCPSException(messageId, "CCliError"),
      m_arguments(std::move(arguments)),
      m_exitStatus(exitStatus) {}

std::string CCliError::Text() const {
    return FillPlaceholders(LoadString(MessageId()), m_arguments) + m_suffix;
}

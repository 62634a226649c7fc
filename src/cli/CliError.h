// A failure of the command-line programmer that the person at the terminal must be told: a
// message id of the string table, the texts that fill its placeholders, and the exit status.
// Raised by the command-line pieces, caught and printed by CCliProgram.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/MessageFormat.h"
#include "core/VelmCPSException.h"

class CCliError : public CVelmCPSException {
  public:
    static constexpr int kExitFailure = 1;
    static constexpr int kExitUsage = 2;

    CCliError(uint32_t messageId, std::vector<std::string> arguments = {},
              int exitStatus = kExitFailure);

    int ExitStatus() const noexcept { return m_exitStatus; }
    // Text shown after the message (a list of what the message speaks of).
    CCliError& WithSuffix(std::string suffix) {
        m_suffix = std::move(suffix);
        return *this;
    }
    // The message id's text with its "%s" placeholders filled in order.
    std::string Text() const;

  private:
    std::vector<std::string> m_arguments;
    std::string m_suffix;
    int m_exitStatus;
};

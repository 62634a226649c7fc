// The commands on profile files alone: export (profile file to plain XML text), import (plain
// XML text, checked, to a profile file) and validate. Each returns the exit status after
// telling the outcome. Created per run by CCliProgram.
#pragma once

#include <string>

#include "cli/CliContext.h"
#include "cli/CliFiles.h"
#include "startup/Installation.h"

class CFileCommands {
  public:
    CFileCommands(SCliContext& context, CInstallation& environment);

    int Export();
    int Import();
    int Validate();

  private:
    // The profile check and the load; false after their messages.
    bool OpenChecked(const std::string& path, CProfileDocument& document);

    SCliContext& m_context;
    CInstallation& m_environment;
};

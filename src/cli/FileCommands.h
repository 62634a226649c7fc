// The commands on profile files alone: export (profile file to plain XML text), import (plain
// XML text, checked, to a profile file) and validate. Each returns the exit status after
// telling the outcome. Created per run by CCliProgram.
#pragma once

#include <memory>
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
    // report: the profile file's report (ReportCommand.cpp) as HTML with its pictures, or PDF.
    int Report();

  private:
    // Writes the report of document as the file target (".htm" or ".pdf").
    int WriteReport(CProfileDocument& document, const std::string& target);
    // Reads path once, runs the profile check on what was read and loads it into a new
    // document; null after the messages.
    std::unique_ptr<CProfileDocument> OpenChecked(const std::string& path);

    SCliContext& m_context;
    CInstallation& m_environment;
};

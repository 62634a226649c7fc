// What every command of velmcps-cli works with: the parsed options, the terminal streams and
// the person's side of a device operation. Owned by CCliProgram for one run.
#pragma once

#include <istream>
#include <ostream>

#include "cli/CliOptions.h"
#include "cli/TerminalUi.h"

struct SCliContext {
    const SCliOptions& options;
    std::ostream& out;  // results: listings, records, JSON
    CTerminalUi& ui;    // messages, questions and progress (on the error stream)
};

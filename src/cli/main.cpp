// velmcps-cli: reads, writes and resets radios through the programming cable, and checks and
// converts profile files, from a terminal or a script.
#include <QCoreApplication>

#include <unistd.h>

#include <csignal>
#include <memory>

#include <iostream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/CliProgram.h"
#include "reports/print/ReportPdf.h"

int main(int argc, char** argv) {
    // A write past a file-size limit fails with "File too large" and the save cleans up,
    // instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The profile rule engine needs an application object; a report printed as PDF needs the
    // GUI one, on the offscreen platform.
    const bool printsPdf = !args.empty() && args[0] == "report" && args.back().ends_with(".pdf");
    const std::unique_ptr<QCoreApplication> application =
        printsPdf ? MakeOffscreenGuiApplication(argc, argv)
                  : std::make_unique<QCoreApplication>(argc, argv);
    CCliProgram program({std::cin, std::cout, std::cerr, ::isatty(STDIN_FILENO) == 1,
                         ::isatty(STDERR_FILENO) == 1});
    return program.Run(args);
}

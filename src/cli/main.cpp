// velmcps-cli: reads, writes and resets radios through the programming cable, and checks and
// converts profile files, from a terminal or a script.
#include <QCoreApplication>

#include <unistd.h>

#include <csignal>

#include <iostream>
#include <string>
#include <vector>

#include "cli/CliProgram.h"

int main(int argc, char** argv) {
    // A write past a file-size limit fails with "File too large" and the save cleans up,
    // instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // The profile rule engine needs an application object.
    QCoreApplication application(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    CCliProgram program({std::cin, std::cout, std::cerr, ::isatty(STDIN_FILENO) == 1,
                         ::isatty(STDERR_FILENO) == 1});
    return program.Run(args);
}

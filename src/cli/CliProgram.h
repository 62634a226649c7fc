// The command-line programmer velmcps-cli as a callable object: parses the command line, loads
// the installation when the command needs it, runs the command and turns every failure into
// its message and a non-zero exit status. main() owns one; tests may run it in process.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CableSelector.h"
#include "doctor/DoctorEnvironment.h"

class CCliProgram {
  public:
    struct STerminal {
        std::istream& in;
        std::ostream& out;  // results
        std::ostream& err;  // messages, questions, progress
        bool inputIsTerminal = false;
        bool errorIsTerminal = false;
    };

    explicit CCliProgram(STerminal terminal, CCableSelector::DriverFactory kernelDriver = {});

    // args without the program name; the exit status.
    int Run(const std::vector<std::string>& args);
    // Where `doctor` looks (the running system unless a test gives a fake tree).
    void SetDoctorEnvironment(SDoctorEnvironment environment) {
        m_doctorEnvironment = std::move(environment);
    }

  private:
    STerminal m_terminal;
    CCableSelector::DriverFactory m_kernelDriver;
    SDoctorEnvironment m_doctorEnvironment;
};

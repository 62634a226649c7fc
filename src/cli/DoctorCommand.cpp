/*
 * Runs the cable check, writes its formatted findings to out and turns a problem into a failing
 * status.
 */
#include "cli/DoctorCommand.h"

#include "cli/CliError.h"
#include "doctor/CableDoctor.h"

int RunDoctor(std::ostream& out, const SDoctorEnvironment& environment) {
    const std::vector<SDoctorFinding> findings = CCableDoctor(environment).Run();
    out << FormatFindings(findings);
    return AnyProblem(findings) ? CCliError::kExitFailure : 0;
}

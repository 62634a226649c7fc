// velmcps-cli doctor: runs the cable check and prints one line per finding with its cure.
#pragma once

#include <ostream>

#include "doctor/DoctorEnvironment.h"

// The exit status: 0 when nothing stops the cable, 1 when a problem does.
int RunDoctor(std::ostream& out, const SDoctorEnvironment& environment);

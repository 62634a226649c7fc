// One line of the cable check: which check, its verdict, what was found and the cure, as
// string ids with the values that fill their placeholders. Made by CCableDoctor; the command
// line and the desktop program show them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class EDoctorCheck {
    Cable,         // a programming cable on USB
    Driver,        // ftdi_sio serves it and made its serial port
    UdevRule,      // the program's udev rule where udev reads it
    StableName,    // /dev/velmcps-cable
    Group,         // the user in the group that owns the port
    Permission,    // the user may read and write the port
    Busy,          // no other program holds the port
    ModemManager,  // ModemManager leaves the port alone
    Brltty,        // brltty leaves the cable alone
};

enum class EDoctorVerdict { Ok, Problem, Note };

struct SDoctorFinding {
    EDoctorCheck check = EDoctorCheck::Cable;
    EDoctorVerdict verdict = EDoctorVerdict::Ok;
    uint32_t textId = 0;
    std::vector<std::string> textArgs;
    uint32_t cureId = 0;  // 0: no cure to give
    std::vector<std::string> cureArgs;

    std::string Text() const;
    std::string Cure() const;  // "" without one
    // "OK", "PROBLEM" or "NOTE" in the current language.
    static std::string VerdictText(EDoctorVerdict verdict);
};

// Whether any finding is a problem (the cable cannot work as things are).
bool AnyProblem(const std::vector<SDoctorFinding>& findings);
// The findings as lines of text: "VERDICT  text", the cure on an indented line under it, and
// a closing summary line.
std::string FormatFindings(const std::vector<SDoctorFinding>& findings);

// Where a program finds the product's machine settings when the system scope has none: a
// machine-scope file that the build (or an unpacked copy) keeps beside its programs, at
// <some parent of the program's folder>/etc/xdg/Trevant/Velm Wend MURS CPS.ini.
#pragma once

#include <string>

// The path of the machine-scope file below a prefix folder.
std::string MachineSettingsFileBelow(const std::string& prefix);

// Looks from startFolder upwards, at most a few levels, for the machine-scope file; "" when
// none is found.
std::string FindMachineSettingsFrom(const std::string& startFolder);

// The same search from the folder of the running program (/proc/self/exe); "" when none.
std::string FindMachineSettingsBesideProgram();

// The application title of every caption and message box, and the product line made from it.
#pragma once

#include <string>

// "Fell Series MURS CPS".
std::string ApplicationTitle();
// The title without its text " CPS" ("Fell Series MURS").
std::string TitleWithoutCps();

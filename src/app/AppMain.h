// What velmcps's main does after making the QApplication: parse the command line (telling a
// wrong one), start the application object and run it.
#pragma once

#include <QStringList>

// arguments as QCoreApplication::arguments() gives them (program name first).
int RunDesktopProgram(const QStringList& arguments);

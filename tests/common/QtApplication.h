// The one Qt application object of a test or benchmark process, made on first use: the rule
// engine and QSettings need one. A widget test makes its QApplication itself before this is
// called, and then that one is used.
#pragma once

void EnsureQtApplication();

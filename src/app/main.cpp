// velmcps: the desktop editor and programmer of the radios' profiles.
#include <QApplication>

#include <csignal>

#include "app/AppMain.h"

int main(int argc, char** argv) {
    // Under a file-size limit the script engine's stack file and the saves get "File too
    // large" (the saves tell it and keep the old file) instead of the signal ending the program
    // before any window.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    return RunDesktopProgram(QApplication::arguments());
}

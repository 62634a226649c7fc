// velmcps: the desktop editor and programmer of the radios' profiles.
#include <QApplication>

#include "app/AppMain.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return RunDesktopProgram(QApplication::arguments());
}

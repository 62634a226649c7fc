#include "support/WidgetApplication.h"

#include <QApplication>
#include <QStandardPaths>

void EnsureWidgetApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    static int argc = 1;
    static char name[] = "velm_gui_test";
    static char* argv[] = {name, nullptr};
    // Left to the end of the process on purpose: global objects of Qt made after the
    // application (the icon engines, the pixmap cache) are destroyed before a static
    // application would be, and its destructor calls into them.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

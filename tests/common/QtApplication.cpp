/*
 * Creates the process's one QCoreApplication on first need and leaves an existing one alone.
 */
#include "common/QtApplication.h"

#include <QCoreApplication>

#include <memory>

void EnsureQtApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Qt keeps references to argc and argv, so they must outlive the application.
    static int argc = 1;
    static char name[] = "velm_test";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QCoreApplication> application =
        std::make_unique<QCoreApplication>(argc, argv);
}

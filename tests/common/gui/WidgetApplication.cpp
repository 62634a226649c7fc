#include "common/gui/WidgetApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include <memory>

namespace {

// Owns the application object and ends it when the tests have run, before the process's exit
// handlers tear down the statics of the Qt libraries that its clean-up still uses.
class CWidgetApplicationEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { application.reset(); }
    std::unique_ptr<QApplication> application;
};

}  // namespace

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
    auto* environment = new CWidgetApplicationEnvironment;  // owned by the test framework
    environment->application = std::make_unique<QApplication>(argc, argv);
    ::testing::AddGlobalTestEnvironment(environment);
}

/*
 * Creates the process's QApplication on the first request and hands its lifetime to the test
 * framework. Later calls find the existing instance and return.
 */
#include "support/WidgetApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include <memory>

namespace {

// Owns the application; the test framework tears it down after the last test.
class CApplicationEnvironment : public ::testing::Environment {
  public:
    CApplicationEnvironment() {
        // QApplication keeps references to argc and argv, so they must outlive the constructor.
        static int argc = 1;
        static char name[] = "velm_pages_test";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_application.reset(); }

  private:
    std::unique_ptr<QApplication> m_application;
};

}  // namespace

void EnsureWidgetApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // The platform is read when the application is constructed, so it is set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    ::testing::AddGlobalTestEnvironment(new CApplicationEnvironment);
}

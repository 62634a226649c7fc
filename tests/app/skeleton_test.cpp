// The application library links and its device side starts idle without a cable.
#include <gtest/gtest.h>

#include "app/device/DeviceController.h"
#include "common/gui/WidgetApplication.h"

TEST(AppLibrary, DeviceOptionsDefaultToRealCables) {
    EnsureWidgetApplication();
    SDeviceOptions options;
    EXPECT_FALSE(options.simulatedModel.has_value());
}

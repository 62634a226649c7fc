// The one QApplication of a window test process, made on first use on the offscreen platform
// (unless the environment names another), with Qt's test mode for standard paths.
#pragma once

void EnsureWidgetApplication();

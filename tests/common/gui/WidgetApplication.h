// The one QApplication of a window or page test process, made on first use on the offscreen
// platform (unless the environment names another), with Qt's test mode for standard paths. It
// is destroyed when the tests have run, before the process's exit handlers tear down the statics
// of the Qt libraries that its clean-up still uses.
#pragma once

void EnsureWidgetApplication();

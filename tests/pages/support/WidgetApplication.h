// The one QApplication of a page test process, made on first use on the offscreen platform
// (unless the environment names another), with Qt's test mode for standard paths. It is
// destroyed when the tests have run, before the static objects of Qt's test library go.
#pragma once

void EnsureWidgetApplication();

// Icons of the main window's commands: the desktop's icon theme where it has the name, else
// the program's own icon (":/icons/<name>.svg" when the resources carry one), else a standard
// icon of the widget style.
#pragma once

#include <QIcon>
#include <QStyle>

QIcon ThemeIcon(const char* themeName, QStyle::StandardPixmap fallback);

// The program's icons by short name: the desktop theme's icon of the freedesktop name when the
// theme has one, otherwise our own drawing from the built-in resources. Names: the toolbar's
// "new", "open", "save", "add", "delete", "cut", "copy", "paste", "read", "write", "report",
// "about", also "reset", "help", the help window's "back", "forward", "contents", and "velmcps"
// (the program) and "profile" (a profile file). An unknown name gives a null icon.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string>
#include <vector>

QIcon AppIcon(const char* name);
// Our own drawing only, never the theme's (the screenshots and tests look at it).
QIcon OwnAppIcon(const char* name);
// The start-up picture (our drawing, ":/splash/splash.svg", 480 x 270) at its own size. It holds
// no text: the room right of the radio (from x 190, y 40 to 90) is left for the title and
// version, which the splash window writes from the string table.
QPixmap SplashPicture();
// Every name AppIcon knows, in toolbar order first.
std::vector<std::string> AppIconNames();

/*
 * Finds a command icon by name, with a fallback icon prepared before the desktop theme is asked.
 */
#include "app/shell/IconProvider.h"

#include <QApplication>
#include <QFile>

QIcon ThemeIcon(const char* themeName, QStyle::StandardPixmap fallback) {
    const QString name = QString::fromLatin1(themeName);
    const QString own = QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
    QIcon ours;
    if (QFile::exists(own)) {
        ours = QIcon(own);
    } else if (fallback != QStyle::SP_CustomBase) {
        // Skipped for SP_CustomBase, which leaves the fallback empty.
        ours = QApplication::style()->standardIcon(fallback);
    }
    return QIcon::fromTheme(name, ours);
}

#include "app/profile/HelpTopicPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QUrl HelpTopicUrl(const QString& helpFolder, const QString& topic) {
    const qsizetype hash = topic.indexOf(QLatin1Char('#'));
    const QString name = (hash < 0 ? topic : topic.left(hash)).trimmed();
    const QString anchor = hash < 0 ? QString() : topic.mid(hash + 1);
    if (helpFolder.isEmpty() || name.isEmpty() || name.contains(QLatin1String("..")) ||
        name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        return {};
    }
    QStringList candidates;
    const QFileInfo named(name);
    const QString suffix = named.suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) {
        const QString stem = name.left(name.size() - suffix.size() - 1);
        candidates << stem + QLatin1String(".html") << name;
    } else {
        candidates << name + QLatin1String(".html");
    }
    const QDir topics(QDir(helpFolder).filePath(QStringLiteral("topics")));
    for (const QString& candidate : candidates) {
        const QFileInfo file(topics.filePath(candidate));
        if (file.isFile() && file.isReadable()) {
            QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
            if (!anchor.isEmpty()) {
                url.setFragment(anchor);
            }
            return url;
        }
    }
    return {};
}

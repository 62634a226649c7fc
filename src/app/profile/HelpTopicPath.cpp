/*
 * Checks the help folder afresh for each lookup, then resolves the trimmed topic.
 */
#include "app/profile/HelpTopicPath.h"

#include "app/help/HelpContent.h"

QUrl HelpTopicUrl(const QString& helpFolder, const QString& topic) {
    if (helpFolder.isEmpty()) {
        return {};
    }
    return CHelpContent(helpFolder.toStdString()).TopicUrl(topic.trimmed());
}

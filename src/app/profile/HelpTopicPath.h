// Where the help pane finds a topic: "<help folder>/topics/<topic>.html", where the topic may
// carry an anchor ("channel#name") and may already name its file ("channel.htm#name", which is
// looked for as channel.html, then as named). A topic that leaves the topics folder is refused.
#pragma once

#include <QString>
#include <QUrl>

// The address of the topic's file with its anchor; empty when the folder holds no such file.
QUrl HelpTopicUrl(const QString& helpFolder, const QString& topic);

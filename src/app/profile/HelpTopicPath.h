// Where the help pane finds a topic: a file of the help folder with an optional anchor, as the
// help map names it ("channel.htm#rx-frequency", "topics/audio_settings_vox_level.html"),
// resolved by the help content rules; a topic that leaves the folder is refused.
#pragma once

#include <QString>
#include <QUrl>

// The address of the topic's file with its anchor; empty when the folder holds no such file.
QUrl HelpTopicUrl(const QString& helpFolder, const QString& topic);

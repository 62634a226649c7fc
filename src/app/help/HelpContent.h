// The help of one language: the settings name a folder (or a single HTML page) whose
// "index.html" is the contents page; every topic, such as "channel.htm#rx-frequency", is a file
// of that folder with an optional anchor. Plain Qt Core: the help window and the help pane make
// every address through it, and nothing outside the folder is ever shown.
#pragma once

#include <QString>
#include <QUrl>

#include <string>

class CHelpContent {
  public:
    static constexpr const char* kIndexFile = "index.html";

    enum class EState {
        Ready,    // the contents page can be shown
        Missing,  // nothing exists at the path
        Invalid,  // something is there, but not a help folder or HTML page
    };
    // What a clicked link leads to.
    enum class ELink {
        Inside,    // a page or picture of the help folder: shown in the help window
        External,  // an http(s) address: handed to the user's web browser
        Refused,   // anything else (other folders, other schemes): nothing happens
    };

    // path: the help file path of the settings (a folder, or one .htm/.html page).
    explicit CHelpContent(const std::string& path);

    EState State() const { return m_state; }
    // The folder the topics live in (canonical, without a trailing "/"); empty unless Ready.
    const QString& Folder() const { return m_folder; }
    // The contents page; empty unless Ready.
    QUrl IndexUrl() const;
    // The address of a topic of this folder ("file.htm" or "file.htm#anchor"); empty when the
    // help is not Ready, the topic leaves the folder or its file does not exist.
    QUrl TopicUrl(const QString& topic) const;
    // True when url is a local file that exists inside the folder.
    bool Contains(const QUrl& url) const;
    ELink Classify(const QUrl& url) const;

  private:
    EState m_state = EState::Missing;
    QString m_folder;
    QString m_index;
};

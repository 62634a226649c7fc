// The help pane of a profile window: the help topic of the focused control, from the help
// folder of the current language. It reads local files only, offers no context menu, and a
// topic or link it cannot show leaves it blank rather than showing an error. Owned by the
// profile window.
#pragma once

#include <QTextBrowser>
#include <QUrl>

#include <string>

#include "app/help/HelpContent.h"

class CHelpView : public QTextBrowser {
    Q_OBJECT

  public:
    // The address of the blank view.
    static QUrl BlankAddress() { return QUrl(QStringLiteral("about:blank")); }

    explicit CHelpView(QWidget* parent = nullptr);

    // The help path of the settings: a folder, or one page whose folder holds the topics, as
    // the Help command takes it (CHelpContent).
    void SetHelpFolder(const QString& folder);
    const QString& HelpFolder() const { return m_folder; }
    // Shows the topic (CHelpContent::TopicUrl); an empty or missing topic shows the blank view.
    // Does nothing when the topic is the one shown.
    void ShowTopic(const std::string& topic);
    void ShowBlank();
    // The topic file and anchor shown, or about:blank.
    const QUrl& Address() const { return m_address; }

  signals:
    void focusGained();

  protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void Navigate(const QUrl& url);
    void OnLink(const QUrl& link);

    QString m_folder;
    CHelpContent m_content;
    QUrl m_address = BlankAddress();
};

// The help pane of a profile window: the help topic of the focused control, from the help
// folder of the current language. It reads local files only, offers no context menu, and a
// topic or link it cannot show leaves it blank rather than showing an error. Owned by the
// profile window.
#pragma once

#include <QTextBrowser>
#include <QUrl>

#include <string>

class CHelpView : public QTextBrowser {
    Q_OBJECT

  public:
    // The address of the blank view.
    static QUrl BlankAddress() { return QUrl(QStringLiteral("about:blank")); }

    explicit CHelpView(QWidget* parent = nullptr);

    void SetHelpFolder(const QString& folder) { m_folder = folder; }
    const QString& HelpFolder() const { return m_folder; }
    // Shows the topic (see HelpTopicUrl); an empty or missing topic shows the blank view. Does
    // nothing when the topic is the one shown.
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
    QUrl m_address = BlankAddress();
};

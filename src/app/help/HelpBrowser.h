// The HTML view of the help: a text browser that shows only the pages and pictures of one help
// folder. Links inside the folder are followed, http(s) links go to the user's web browser,
// every other link does nothing; nothing is ever fetched from the network. Owned by its parent.
#pragma once

#include <QTextBrowser>

#include "app/help/HelpContent.h"

class CHelpBrowser : public QTextBrowser {
    Q_OBJECT

  public:
    CHelpBrowser(CHelpContent content, QWidget* parent);

    const CHelpContent& Content() const { return m_content; }
    // Shows the contents page.
    void ShowIndex();
    // Shows a topic of the folder ("file.htm#anchor"); false (nothing changes) when the help
    // has no such topic.
    bool ShowTopic(const QString& topic);

    QVariant loadResource(int type, const QUrl& name) override;

  private:
    void OnAnchorClicked(const QUrl& link);

    CHelpContent m_content;
};

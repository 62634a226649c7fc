// The help window: the manual of the current language in a browser with Back, Forward and
// Contents. One per process: opening the help again raises the window that is open. It is a
// window of its own, owned by the window that opened it (so it closes with the main window and
// never keeps the program running), and deletes itself when closed.
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/help/HelpContent.h"

class CHelpBrowser;
class QAction;

class CHelpWindow : public QWidget {
    Q_OBJECT

  public:
    // Shows the contents page in the help window, making the window when none is open and
    // raising it otherwise. content must be Ready.
    static CHelpWindow& ShowContents(QWidget* owner, const CHelpContent& content);
    // The open help window; nullptr when none is.
    static CHelpWindow* Current();

    CHelpBrowser& Browser() { return *m_browser; }

  private:
    CHelpWindow(QWidget* owner, const CHelpContent& content);

    CHelpBrowser* m_browser = nullptr;  // a child, owned by this window
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;

    static QPointer<CHelpWindow> s_current;
};

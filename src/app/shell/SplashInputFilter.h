// Swallows the person's input while the start-up splash is shown: key presses, shortcuts and
// mouse button presses (in and outside the client area) of every object of the application.
// Installed on the application by the splash for its lifetime.
#pragma once

#include <QObject>

class CSplashInputFilter : public QObject {
    Q_OBJECT

  public:
    // True for the events the splash swallows.
    static bool Swallows(const QEvent& event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The start-up picture: a frameless, topmost window that shows the program's artwork (our
// splash picture with the title and the version written into it) for a fixed time and then
// closes itself. While one is shown, the application's key presses, mouse button presses and
// shortcuts are swallowed (CSplashInputFilter). Deletes itself when its time is up.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

class CSplashInputFilter;

class CStartupSplash : public QWidget {
    Q_OBJECT

  public:
    // Shows the splash for durationMs; at most one is live at a time (none when one is).
    static CStartupSplash* Show(int durationMs);
    // The live splash; nullptr when none.
    static CStartupSplash* Live();
    ~CStartupSplash() override;

    // The artwork, also usable without a window.
    static QPixmap Artwork();

  signals:
    void Finished();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    explicit CStartupSplash(int durationMs);

    QPixmap m_picture;
    std::unique_ptr<CSplashInputFilter> m_filter;
};

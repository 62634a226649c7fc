/*
 * Writes the title and version into the splash picture and shows it in a window that ends itself.
 * Show creates the widget and records it in a static pointer; the constructor puts the input
 * filter on the application and starts the timer. When the timer closes the window, Qt deletes it,
 * and the destructor takes the filter off and emits Finished.
 */
#include "app/shell/StartupSplash.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "app/AppIcons.h"
#include "app/AppStringIds.h"
#include "app/AppTitle.h"
#include "app/AppVersion.h"
#include "app/shell/SplashInputFilter.h"
#include "core/MessageFormat.h"

namespace {

// QPointer turns null when the widget is deleted, so the next Show finds the place free.
QPointer<CStartupSplash>& LiveSplash() {
    static QPointer<CStartupSplash> live;
    return live;
}

// Where the picture leaves room for the texts (app/AppIcons.h).
constexpr QRect kTextRoom(190, 40, 260, 52);
constexpr int kTitleMaxPixels = 28;
constexpr int kTitleMinPixels = 12;
constexpr int kVersionPixels = 13;

}  // namespace

QPixmap CStartupSplash::Artwork() {
    QPixmap picture = SplashPicture();
    // A null pixmap cannot be painted on, so it goes back without texts.
    if (picture.isNull()) {
        return picture;
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    const QString title = QString::fromStdString(ApplicationTitle());
    const QString version =
        QString::fromStdString(FormatMessage(kStrAboutVersion, {std::string(kVelmVersion)}));
    // The title as large as fits the room the picture leaves for it, the version below it.
    QFont font = painter.font();
    font.setBold(true);
    int size = kTitleMaxPixels;
    // Tries 28 down to 13 and stops at the first bold size at which the title is at most 260 wide.
    // If none fits, the loop ends with 12, which is used unmeasured.
    for (; size > kTitleMinPixels; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(title) <= kTextRoom.width()) {
            break;
        }
    }
    font.setPixelSize(size);
    painter.setFont(font);
    const int titleHeight = QFontMetrics(font).height();
    painter.drawText(QRect(kTextRoom.topLeft(), QSize(kTextRoom.width(), titleHeight)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    font.setBold(false);
    font.setPixelSize(kVersionPixels);
    painter.setFont(font);
    // The version gets what the title row leaves: a title height of 33 leaves 52 - 33 = 19.
    painter.drawText(QRect(kTextRoom.left(), kTextRoom.top() + titleHeight, kTextRoom.width(),
                           kTextRoom.height() - titleHeight),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, version);
    return picture;
}

CStartupSplash::CStartupSplash(int durationMs)
    : QWidget(nullptr,
              Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_picture(Artwork()),
      m_filter(std::make_unique<CSplashInputFilter>()) {
    // This makes close() delete the widget, and so run the destructor that frees the application's
    // input.
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_picture.size());
    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    qApp->installEventFilter(m_filter.get());
    // With the splash as context, the timer does nothing if the widget is gone sooner.
    QTimer::singleShot(durationMs, this, [this] { close(); });
}

CStartupSplash::~CStartupSplash() {
    qApp->removeEventFilter(m_filter.get());
    // The base class destructors have not run yet, so a directly connected slot still gets this
    // object from Live, and nullptr from Show.
    emit Finished();
}

CStartupSplash* CStartupSplash::Show(int durationMs) {
    if (LiveSplash()) {
        return nullptr;
    }
    auto* splash = new CStartupSplash(durationMs);  // deletes itself when closed
    LiveSplash() = splash;
    splash->show();
    // show() leaves painting to the event loop; repaint() draws before this call returns.
    splash->repaint();
    return splash;
}

CStartupSplash* CStartupSplash::Live() {
    return LiveSplash().data();
}

void CStartupSplash::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

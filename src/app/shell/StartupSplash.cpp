#include "app/shell/StartupSplash.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "app/AppStringIds.h"
#include "app/AppTitle.h"
#include "app/shell/SplashInputFilter.h"
#include "core/MessageFormat.h"

namespace {

QPointer<CStartupSplash>& LiveSplash() {
    static QPointer<CStartupSplash> live;
    return live;
}

constexpr int kWidth = 480;
constexpr int kHeight = 270;

}  // namespace

QPixmap CStartupSplash::Artwork() {
    QPixmap picture(kWidth, kHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(18, 52, 86));
    sky.setColorAt(1.0, QColor(6, 20, 38));
    painter.fillRect(picture.rect(), sky);
    // A handheld radio: body, antenna and display.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 44, 52));
    painter.drawRoundedRect(QRectF(52, 78, 74, 152), 12, 12);
    painter.drawRect(QRectF(66, 30, 10, 52));
    painter.setBrush(QColor(120, 200, 160));
    painter.drawRoundedRect(QRectF(62, 96, 54, 34), 4, 4);
    painter.setBrush(QColor(90, 96, 108));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.drawEllipse(QRectF(64 + column * 18, 146 + row * 22, 12, 12));
        }
    }
    // Radio waves from the antenna.
    painter.setBrush(Qt::NoBrush);
    for (int wave = 1; wave <= 3; ++wave) {
        painter.setPen(QPen(QColor(120, 200, 160, 255 - wave * 60), 3));
        const double r = wave * 16.0;
        painter.drawArc(QRectF(71 - r, 30 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(20);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRectF(150, 80, 310, 80), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(ApplicationTitle()));
    QFont line = painter.font();
    line.setPointSize(10);
    line.setBold(false);
    painter.setFont(line);
    painter.setPen(QColor(190, 210, 230));
    painter.drawText(QRectF(150, 150, 310, 40), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(FormatMessage(kStrAboutProduct, {TitleWithoutCps()})));
    return picture;
}

CStartupSplash::CStartupSplash(int durationMs)
    : QWidget(nullptr,
              Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_picture(Artwork()),
      m_filter(std::make_unique<CSplashInputFilter>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_picture.size());
    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    qApp->installEventFilter(m_filter.get());
    QTimer::singleShot(durationMs, this, [this] { close(); });
}

CStartupSplash::~CStartupSplash() {
    qApp->removeEventFilter(m_filter.get());
    emit Finished();
}

CStartupSplash* CStartupSplash::Show(int durationMs) {
    if (LiveSplash()) {
        return nullptr;
    }
    auto* splash = new CStartupSplash(durationMs);  // deletes itself when closed
    LiveSplash() = splash;
    splash->show();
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

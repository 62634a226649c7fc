#include "pages/RadioPicture.h"

#include <QPainter>

namespace {

// The size our pictures are drawn at and where their keys are, in their pixels: the two side
// keys on the left edge, button A upper right, B lower left and C lower right of the keypad.
constexpr QSizeF kArtSize(184, 360);
constexpr QRectF kKeys[CRadioPicture::kButtons] = {
    {46, 150, 8, 40}, {46, 200, 8, 40}, {114, 250, 21, 21}, {74, 290, 21, 21}, {114, 290, 21, 21}};
constexpr int kSideButtons = 2;

const QColor kKeyText(255, 255, 255);
const QColor kSideText(20, 22, 26);

}  // namespace

CRadioPicture::CRadioPicture(QWidget* frame) : QWidget(frame) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(frame->rect());
}

void CRadioPicture::SetPicture(const QImage& image, const std::array<QString, kButtons>& marks) {
    m_image = image;
    m_marks = marks;
    update();
}

QRectF CRadioPicture::KeyRect(int button) const {
    if (button < 0 || button >= kButtons) {
        return {};
    }
    const double sx = width() / kArtSize.width();
    const double sy = height() / kArtSize.height();
    const QRectF& key = kKeys[button];
    return {key.left() * sx, key.top() * sy, key.width() * sx, key.height() * sy};
}

void CRadioPicture::paintEvent(QPaintEvent*) {
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawImage(QRectF(rect()), m_image);
    QFont font = painter.font();
    font.setBold(true);
    for (int button = 0; button < kButtons; ++button) {
        if (m_marks[button].isEmpty()) {
            continue;
        }
        const QRectF key = KeyRect(button);
        if (button < kSideButtons) {
            // Beside the side key, on the white left of the radio.
            font.setPixelSize(std::max(8, static_cast<int>(key.height() * 0.3)));
            painter.setFont(font);
            painter.setPen(kSideText);
            const QRectF text(0, key.top(), std::max(0.0, key.left() - 3), key.height());
            painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, m_marks[button]);
        } else {
            font.setPixelSize(std::max(7, static_cast<int>(key.height() * 0.6)));
            painter.setFont(font);
            painter.setPen(kKeyText);
            painter.drawText(key, Qt::AlignCenter, m_marks[button]);
        }
    }
}

/*
 * Paints all icons side by side into one image with plain QPainter shapes. DrawStrip moves the
 * origin to each cell, clips to it and calls the helper for that index. The helpers work in cell
 * coordinates and set their own pens, brushes and fonts, which the save and restore around each
 * call keep out of the next cell.
 */
#include "app/tree/TreeIconArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace {

using TreeIconArt::kIconHeight;
using TreeIconArt::kIconWidth;

// Each icon is drawn in its own 25 x 20 cell, origin at the cell's top left.
void DrawRadio(QPainter& p) {
    // An outlined rectangle covers one pixel more than its width and height: the 9 by 14 body
    // spans x 8 to 17 and y 5 to 19, the last row of the cell.
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(60, 64, 72));
    p.drawRect(8, 5, 9, 14);
    p.drawRect(14, 1, 2, 4);
    p.setBrush(QColor(150, 210, 240));
    p.drawRect(10, 7, 5, 3);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(10, 12, 1, 1);
    p.drawRect(13, 12, 1, 1);
    p.drawRect(10, 15, 1, 1);
    p.drawRect(13, 15, 1, 1);
}

void DrawGear(QPainter& p) {
    p.setPen(QColor(70, 70, 90));
    p.setBrush(QColor(150, 150, 170));
    // Both bars come first; the ellipse then hides their crossing and leaves the ends standing out
    // as teeth, and the small white ellipse makes the hole.
    p.drawRect(11, 2, 3, 16);
    p.drawRect(4, 8, 17, 3);
    p.drawEllipse(6, 4, 12, 11);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(10, 8, 4, 3);
}

void DrawSpeaker(QPainter& p) {
    p.setPen(QColor(40, 60, 110));
    p.setBrush(QColor(70, 110, 190));
    const QPolygon cone(
        {QPoint(5, 7), QPoint(9, 7), QPoint(14, 3), QPoint(14, 16), QPoint(9, 12), QPoint(5, 12)});
    p.drawPolygon(cone);
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: from -60 over a
    // span of 120 gives a curve that bulges to the right.
    p.drawArc(13, 5, 6, 9, -60 * 16, 120 * 16);
    p.drawArc(13, 2, 10, 15, -60 * 16, 120 * 16);
}

void DrawButtons(QPainter& p) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(3, 4, 19, 12);
    p.setBrush(QColor(200, 60, 50));
    p.drawRect(5, 7, 4, 6);
    p.setBrush(QColor(60, 150, 70));
    p.drawRect(11, 7, 4, 6);
    p.setBrush(QColor(60, 90, 190));
    p.drawRect(17, 7, 3, 6);
}

void DrawWave(QPainter& p) {
    p.setPen(QPen(QColor(30, 120, 60), 2));
    QPainterPath wave;
    wave.moveTo(2, 10);
    // Control points pull the curve without lying on it: with y 10, 0, 0, 10 the first arch peaks
    // at 2.5, and the second dips to 17.5, so both stay inside the cell.
    wave.cubicTo(5, 0, 8, 0, 11, 10);
    wave.cubicTo(14, 20, 17, 20, 20, 10);
    wave.lineTo(23, 4);
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

void DrawFolder(QPainter& p) {
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(240, 200, 80));
    // The tab comes first, as the body overlaps its lower edge.
    p.drawRect(3, 5, 8, 3);
    p.drawRect(3, 7, 19, 11);
}

// The channel icons leave the right part (from x 10) to the channel number.
void DrawChannel(QPainter& p, const QColor& light) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(light);
    p.drawEllipse(1, 6, 7, 7);
    p.setBrush(QColor(255, 255, 255));
    // NumberedChannel in TreeImageList.cpp fits its number inside this frame, whose left line is
    // at x 10, so the two must change together.
    p.drawRect(10, 3, 14, 14);
}

void DrawDisabledChannel(QPainter& p) {
    DrawChannel(p, QColor(170, 170, 170));
    p.setPen(QPen(QColor(200, 30, 30), 2));
    // Drawn last, so that the stroke crosses the grey circle.
    p.drawLine(1, 4, 8, 15);
}

void DrawScanList(QPainter& p) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(4, 2, 14, 16);
    p.setPen(QColor(40, 90, 170));
    // Gives lines at y 5, 8, 11 and 14.
    for (int y = 5; y <= 14; y += 3) {
        p.drawLine(7, y, 15, y);
    }
    p.setPen(QPen(QColor(200, 120, 20), 2));
    // The circle and its handle come last, over the right edge of the page.
    p.drawEllipse(14, 9, 6, 6);
    p.drawLine(20, 16, 23, 19);
}

void DrawToneTable(QPainter& p, const QColor& header, const char* letter) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(3, 3, 19, 14);
    p.setBrush(header);
    // The band lies over the top of the white table, down to y 7, where the column line starts.
    p.drawRect(3, 3, 19, 4);
    p.drawLine(3, 12, 22, 12);
    p.drawLine(12, 7, 12, 17);
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRect(3, 7, 9, 10), Qt::AlignCenter, QString::fromLatin1(letter));
}

}  // namespace

QImage TreeIconArt::DrawStrip() {
    // RGB32 has no real alpha and reads back as fully opaque, so an untouched pixel equals
    // kTransparent exactly.
    QImage strip(kIconWidth * kIconCount, kIconHeight, QImage::Format_RGB32);
    strip.fill(kTransparent);
    QPainter painter(&strip);
    // No anti-aliasing: a blended edge would no longer be the transparent colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    for (int icon = 0; icon < kIconCount; ++icon) {
        // Without save and restore the shifts would add up: icon 2 would start at 0 + 25 + 50 = 75
        // and not at 50.
        painter.save();
        painter.translate(icon * kIconWidth, 0);
        // The clip is in the shifted coordinates and cuts off what would spill into the next icon.
        painter.setClipRect(0, 0, kIconWidth, kIconHeight);
        switch (icon) {
            case 0:
                DrawRadio(painter);
                break;
            case 1:
                DrawGear(painter);
                break;
            case 2:
                DrawSpeaker(painter);
                break;
            case 3:
                DrawButtons(painter);
                break;
            case 4:
                DrawWave(painter);
                break;
            case 5:
                DrawFolder(painter);
                break;
            case kEnabledChannel:
                DrawChannel(painter, QColor(60, 190, 80));
                break;
            case kScanList:
                DrawScanList(painter);
                break;
            case 8:
                DrawToneTable(painter, QColor(90, 140, 220), "T");
                break;
            case 9:
                DrawToneTable(painter, QColor(160, 90, 200), "D");
                break;
            // Of the eleven indexes, 10 (kDisabledChannel) alone gets here.
            default:
                DrawDisabledChannel(painter);
                break;
        }
        painter.restore();
    }
    return strip;
}

/*
 * Cuts the strip into masked base pixmaps once and builds from them the longer row of images that
 * the tree addresses by number. Build can run again whenever the channels change, since it reads
 * m_base and replaces m_images. ChannelImage and PageImage calculate positions in the order in
 * which Build appends, so a change to that order must be made in both places.
 */
#include "app/tree/TreeImageList.h"

#include <QBitmap>
#include <QFont>
#include <QPainter>

#include <algorithm>

#include "app/tree/TreeIconArt.h"
#include "app/tree/TreeItemValue.h"

namespace {

// The images after the numbered channels: base icons 7 onward.
constexpr int kTrailingBase = TreeIconArt::kIconCount - TreeIconArt::kScanList;
// 6 + 19 = 25, so the four trailing images are 25 to 28.
constexpr int kFirstTrailingImage =
    CTreeImageList::kFirstChannelImage + CTreeImageList::kNumberedChannels;

QPixmap Transparent(const QImage& icon) {
    QPixmap pixmap = QPixmap::fromImage(icon);
    // The match is exact: a pixel that differs slightly from the transparent colour stays visible.
    pixmap.setMask(
        QBitmap::fromImage(icon.createMaskFromColor(TreeIconArt::kTransparent, Qt::MaskInColor)));
    return pixmap;
}

}  // namespace

CTreeImageList::CTreeImageList() {
    const QImage strip = TreeIconArt::DrawStrip();
    for (int i = 0; i < TreeIconArt::kIconCount; ++i) {
        m_base.push_back(Transparent(strip.copy(
            i * TreeIconArt::kIconWidth, 0, TreeIconArt::kIconWidth, TreeIconArt::kIconHeight)));
    }
    // An empty list draws every channel enabled, so Image has something to return from the start.
    Build({});
}

void CTreeImageList::Build(const std::vector<bool>& disabled) {
    const auto isDisabled = [&](int i) {
        return i < static_cast<int>(disabled.size()) && disabled[static_cast<size_t>(i)];
    };
    std::vector<QPixmap> images;
    for (int i = 0; i < kFirstChannelImage; ++i) {
        images.push_back(m_base[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < kNumberedChannels; ++i) {
        images.push_back(NumberedChannel(i, isDisabled(i)));
    }
    for (int i = 0; i < kTrailingBase; ++i) {
        images.push_back(m_base[static_cast<size_t>(TreeIconArt::kScanList + i)]);
    }
    // With 21 flags this adds indexes 19 and 20 as images 29 and 30.
    for (int i = kNumberedChannels; i < static_cast<int>(disabled.size()); ++i) {
        images.push_back(NumberedChannel(i, isDisabled(i)));
    }
    m_images = std::move(images);
}

const QPixmap& CTreeImageList::Image(int index) const {
    // A number out of range gives the nearest image: -1 gives image 0. The row is not empty after
    // construction, so the bounds are valid.
    return m_images.at(static_cast<size_t>(std::clamp(index, 0, Count() - 1)));
}

int CTreeImageList::ChannelImage(int index) {
    // Index 18 gives 6 + 18 = 24; index 19 skips the trailing images and gives 25 + 4 + 0 = 29.
    return index < kNumberedChannels
               ? kFirstChannelImage + index
               : kFirstTrailingImage + kTrailingBase + (index - kNumberedChannels);
}

int CTreeImageList::PageImage(int kind) {
    // Kinds below kChannel are their own image number; kScanList gives 25 and the kinds after it
    // follow on.
    return kind < PageKind::kChannel ? kind : kFirstTrailingImage + (kind - PageKind::kScanList);
}

QPixmap CTreeImageList::NumberedChannel(int index, bool disabled) const {
    QPixmap icon = m_base[static_cast<size_t>(disabled ? TreeIconArt::kDisabledChannel
                                                       : TreeIconArt::kEnabledChannel)];
    QPainter painter(&icon);
    QFont font;
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Right-aligned in the part from 10 pixels right of the left edge (inside the frame drawn
    // there), 4 pixels below the top. A number wider than the frame's inside (two digits) is
    // drawn narrower, so that it never covers the frame.
    constexpr int kTextRight = TreeIconArt::kIconWidth - 2;
    // The right edge of the text is 25 - 2 = 23 and the frame's inside starts at 11, which leaves
    // 12 pixels.
    constexpr int kRoom = kTextRight - 11;
    const QString number = QString::number(index + 1);
    const int width = std::max(1, painter.fontMetrics().horizontalAdvance(number));
    painter.translate(kTextRight, 4);
    if (width > kRoom) {
        // Scaling works from the shifted origin, so the right edge stays put: a width of 16 is
        // scaled by 0.75 and fills x 11 to 23.
        painter.scale(static_cast<double>(kRoom) / width, 1.0);
    }
    painter.drawText(QRect(-width, 0, width, TreeIconArt::kIconHeight - 4),
                     Qt::AlignRight | Qt::AlignTop, number);
    return icon;
}

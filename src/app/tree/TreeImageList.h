// The images of the navigation tree, 25 x 20 each, made from the icon strip: images 0 to 5 the
// radio and page icons, 6 to 24 the icons of channels 1 to 19 with their numbers drawn on them
// (the enabled or the disabled background), then the scan list, the two tone tables and the
// disabled background. Channels beyond 19 get numbered icons after those. Owned by the tree.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <vector>

class CTreeImageList {
  public:
    static constexpr int kNumberedChannels = 19;
    static constexpr int kFirstChannelImage = 6;

    CTreeImageList();

    // Redraws every image; disabled[i] tells whether channel i gets the disabled background.
    // Channels past the list's end are drawn enabled.
    void Build(const std::vector<bool>& disabled);

    int Count() const { return static_cast<int>(m_images.size()); }
    const QPixmap& Image(int index) const;
    QIcon Icon(int index) const { return QIcon(Image(index)); }

    // The image of channel index (6 + index for the first 19).
    static int ChannelImage(int index);
    // The image of a page node of kind 0 to 5 or 7 to 9.
    static int PageImage(int kind);
    // The base icon i of the strip, transparent where the strip is magenta.
    const QPixmap& BaseIcon(int i) const { return m_base.at(static_cast<size_t>(i)); }

  private:
    QPixmap NumberedChannel(int index, bool disabled) const;

    std::vector<QPixmap> m_base;
    std::vector<QPixmap> m_images;
};

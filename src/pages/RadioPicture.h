// The picture of the radio on the buttons page: the product's image drawn scaled into the
// picture frame, with a mark on each of the five buttons ("SB1", "SB2" beside the side keys,
// "A", "B", "C" on the keypad keys) so that the page's lists can be matched to the keys. A
// child of the frame, which owns it.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>

class CRadioPicture : public QWidget {
    Q_OBJECT

  public:
    // The buttons in the order of their marks: side 1, side 2, A, B, C.
    static constexpr int kButtons = 5;

    explicit CRadioPicture(QWidget* frame);

    // The image (a null image: nothing is drawn) and the texts of the five marks.
    void SetPicture(const QImage& image, const std::array<QString, kButtons>& marks);
    const QImage& Picture() const { return m_image; }
    // Where a button's mark sits in the widget: the key's rectangle scaled like the image.
    QRectF KeyRect(int button) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_image;
    std::array<QString, kButtons> m_marks;
};

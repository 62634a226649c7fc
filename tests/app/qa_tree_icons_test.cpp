// The numbered channel icons of the navigation tree as a dealer reads them: every number, one
// digit or two, stays inside the frame drawn for it and never covers the frame.
#include <gtest/gtest.h>

#include <QImage>

#include "app/tree/TreeImageList.h"
#include "common/gui/WidgetApplication.h"

TEST(QaTreeIcons, EveryChannelNumberStaysInsideItsFrame) {
    EnsureWidgetApplication();
    CTreeImageList images;
    images.Build({false, true, false, false, false, false, false, false, false, false, true});
    // The frame of the number: its left and right edges, from the top to the bottom line.
    constexpr int kFrameLeft = 10;
    constexpr int kFrameRight = 24;
    for (int channel = 0; channel < CTreeImageList::kNumberedChannels; ++channel) {
        SCOPED_TRACE(channel + 1);
        const int image = CTreeImageList::ChannelImage(channel);
        const QImage numbered = images.Image(image).toImage();
        const QImage blank = images.BaseIcon(channel == 1 || channel == 10 ? 10 : 6).toImage();
        for (int y = 3; y <= 17; ++y) {
            EXPECT_EQ(numbered.pixel(kFrameLeft, y), blank.pixel(kFrameLeft, y)) << "y " << y;
            EXPECT_EQ(numbered.pixel(kFrameRight, y), blank.pixel(kFrameRight, y)) << "y " << y;
        }
        EXPECT_NE(numbered, blank) << "the number is drawn";
    }
}

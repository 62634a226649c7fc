// Every icon of the program has a drawing of our own that renders (so the toolbar never shows
// an empty button on a desktop without an icon theme); unknown names give no icon.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "app/AppIcons.h"
#include "common/gui/WidgetApplication.h"

namespace {

bool HasVisiblePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

TEST(AppIcons, EveryNameHasADrawingThatRendersAtToolbarAndDesktopSizes) {
    EnsureWidgetApplication();
    const auto names = AppIconNames();
    ASSERT_GE(names.size(), 12u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(AppIcon(name.c_str()).isNull());
        const QIcon own = OwnAppIcon(name.c_str());
        ASSERT_FALSE(own.isNull());
        for (int size : {16, 24, 48}) {
            const QImage image = own.pixmap(size, size).toImage();
            ASSERT_FALSE(image.isNull()) << size;
            EXPECT_EQ(image.width(), size);
            EXPECT_TRUE(HasVisiblePixels(image)) << size;
        }
    }
}

TEST(AppIcons, SplashPictureRenders) {
    EnsureWidgetApplication();
    const QImage splash = SplashPicture().toImage();
    ASSERT_FALSE(splash.isNull());
    EXPECT_GE(splash.width(), 320);
    EXPECT_TRUE(HasVisiblePixels(splash));
}

TEST(AppIcons, UnknownNamesGiveNoIcon) {
    EnsureWidgetApplication();
    EXPECT_TRUE(AppIcon("no-such-icon").isNull());
    EXPECT_TRUE(OwnAppIcon(nullptr).isNull());
}

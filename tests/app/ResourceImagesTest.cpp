// The program's pictures: the icon's dimmed look for a paused program.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <cstdlib>

#include "app/ResourceImages.h"
#include "res/ResourceIds.h"

namespace velmora {
namespace {

TEST(DimmedIcon, EverySizeLosesItsColourAndMostOfItsOpacityButKeepsItsShape) {
    const QIcon icon = LoadIconResource(res::IDR_MAINFRAME);
    const QIcon dimmed = LoadDimmedIconResource(res::IDR_MAINFRAME);
    // Stops here on an icon without sizes, since the loop below would then run zero times and
    // check nothing.
    ASSERT_FALSE(icon.availableSizes().isEmpty());
    EXPECT_EQ(dimmed.availableSizes(), icon.availableSizes());
    EXPECT_NE(dimmed.cacheKey(), icon.cacheKey()) << "a picture of its own, for a handle of its own";

    for (const QSize& size : icon.availableSizes()) {
        SCOPED_TRACE(size.width());
        // ARGB32 holds colours not multiplied by opacity, so the channels of a faint pixel compare
        // directly with those of the original.
        const QImage before = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage after = dimmed.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        // Fatal, because the loops take their bounds from the first image and read the second at
        // the same coordinates.
        ASSERT_EQ(after.size(), before.size());
        int coloured = 0;
        int wrongOpacity = 0;
        int wrongLightness = 0;
        int visible = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const QRgb was = before.pixel(x, y);
                const QRgb is = after.pixel(x, y);
                // A fully transparent pixel has no colour to judge, and its zero opacity would be
                // a divisor in the lightness check below.
                if (qAlpha(is) == 0) {
                    wrongOpacity += qAlpha(was) > 2 ? 1 : 0;  // 40 % of 1 or 2 rounds to nothing
                    continue;
                }
                ++visible;
                coloured += qRed(is) != qGreen(is) || qGreen(is) != qBlue(is) ? 1 : 0;
                // An opaque 255 gives 255 * 2 / 5 = 102, so 101 to 103 pass.
                wrongOpacity += std::abs(qAlpha(is) - qAlpha(was) * 2 / 5) > 1 ? 1 : 0;
                // A pixmap keeps its colours premultiplied by their opacity: the
                // fainter the pixel, the coarser its lightness comes back.
                wrongLightness += std::abs(qGray(is) - qGray(was)) > 1 + 255 / qAlpha(is) ? 1 : 0;
            }
        }
        // Two blank pictures would leave the three counts below at zero; a 32 by 32 size needs at
        // least 257 visible pixels.
        EXPECT_GT(visible, size.width() * size.height() / 4);
        EXPECT_EQ(coloured, 0);
        EXPECT_EQ(wrongOpacity, 0);
        EXPECT_EQ(wrongLightness, 0);
    }
}

TEST(DimmedIcon, OfNothingIsNothing) {
    EXPECT_TRUE(LoadDimmedIconResource(res::IDB_HELP).isNull());
    EXPECT_TRUE(DimmedIcon(QIcon()).isNull());
}

}  // namespace
}  // namespace velmora

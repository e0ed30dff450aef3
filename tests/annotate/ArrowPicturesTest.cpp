/*
 * Checks the eight arrow pictures and their masks. The tests confirm that Combine paints exactly
 * the masked arrow pixels over a background and nothing else. They also check that each outline is
 * closed with the tip where its direction puts it. Out-of-range directions and places off the
 * target must change nothing. Pictures are compared pixel by pixel against a window filled with a
 * colour the arrow never uses.
 */
#include "annotate/ArrowPictures.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

namespace {

constexpr QRgb kBackground = 0xFF2A6FB4;  // a blue the arrow's colours are not made of
constexpr int kSize = ArrowPictures::kSize;

// Alpha is forced opaque so pixels of images with and without an alpha channel compare equal.
QRgb Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }

// Where the tip pixel of each direction lies in the picture, and which way
// from the tip the rest of the arrow lies (the opposite of where it points).
struct Expected {
    int tipX, tipY;
    int bodyX, bodyY;
};
// Indexed by direction 0 to 7. For example, direction 0 has its tip at the bottom-right corner
// (31, 31) with its body up and to the left (-1, -1).
constexpr Expected kExpected[8] = {
    {31, 31, -1, -1}, {16, 31, 0, -1}, {0, 31, 1, -1}, {0, 16, 1, 0},
    {0, 0, 1, 1},     {16, 0, 0, 1},   {31, 0, -1, 1}, {31, 16, -1, 0},
};

TEST(ArrowPictures, OverAColouredBackgroundOnlyTheArrowCoversIt) {
    for (int direction = 0; direction < 8; ++direction) {
        SCOPED_TRACE(direction);
        const QImage& picture = ArrowPictures::Picture(direction);
        const QImage& mask = ArrowPictures::Mask(direction);
        ASSERT_EQ(picture.size(), QSize(kSize, kSize));
        ASSERT_EQ(mask.size(), QSize(kSize, kSize));
        QImage window(kSize + 20, kSize + 20, QImage::Format_RGB32);
        window.fill(kBackground);
        // Placed at (10, 10), so picture pixel (x, y) is window pixel (x + 10, y + 10), with a
        // 10-pixel border of background around it.
        ArrowPictures::Combine(window, direction, QPoint(10, 10));
        int outline = 0, fill = 0, ground = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const QRgb shown = Rgb(window, x + 10, y + 10);
                const QRgb drawn = Rgb(picture, x, y);
                if (Rgb(mask, x, y) == ArrowPictures::kMaskGround) {
                    EXPECT_EQ(drawn, ArrowPictures::kGround) << x << "," << y;
                    EXPECT_EQ(shown, kBackground) << x << "," << y;
                    ++ground;
                } else {
                    ASSERT_EQ(Rgb(mask, x, y), ArrowPictures::kMaskArrow);
                    EXPECT_TRUE(drawn == ArrowPictures::kOutline || drawn == ArrowPictures::kFill) << x << "," << y;
                    EXPECT_EQ(shown, drawn) << x << "," << y;
                    ++(drawn == ArrowPictures::kOutline ? outline : fill);
                }
            }
        }
        // Lower bounds only: each picture must have a real fill, outline and see-through ground.
        EXPECT_GT(fill, 60);
        EXPECT_GT(outline, 40);
        EXPECT_GT(ground, kSize * kSize / 3);
        // Outside the picture's place nothing changed.
        for (int x = 0; x < window.width(); ++x) {
            EXPECT_EQ(Rgb(window, x, 9), kBackground);
            EXPECT_EQ(Rgb(window, x, kSize + 10), kBackground);
        }
    }
}

TEST(ArrowPictures, OutlineIsClosedAndTheTipLiesWhereTheDirectionSays) {
    for (int direction = 0; direction < 8; ++direction) {
        SCOPED_TRACE(direction);
        const QImage& picture = ArrowPictures::Picture(direction);
        const Expected e = kExpected[direction];
        EXPECT_EQ(Rgb(picture, e.tipX, e.tipY), ArrowPictures::kOutline);
        // The grey never touches the white ground, not even at a corner.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (Rgb(picture, x, y) != ArrowPictures::kFill) continue;
                // All eight neighbours, diagonals included, of every fill pixel are tested.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        EXPECT_NE(Rgb(picture, x + dx, y + dy), ArrowPictures::kGround) << x << "," << y;
            }
        // The arrow's weight lies behind the tip: it points away from it.
        double sumX = 0, sumY = 0;
        int count = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (Rgb(picture, x, y) != ArrowPictures::kGround) {
                    sumX += x - e.tipX;
                    sumY += y - e.tipY;
                    ++count;
                }
        // Mean offset of all non-ground pixels from the tip. Where the body lies along an axis,
        // the signed mean must exceed 8 pixels that way. On an axis with body 0, it must stay
        // within one pixel of the tip's line.
        const double meanX = sumX / count, meanY = sumY / count;
        if (e.bodyX == 0) EXPECT_LT(std::abs(meanX), 1.0);
        else EXPECT_GT(meanX * e.bodyX, 8.0);
        if (e.bodyY == 0) EXPECT_LT(std::abs(meanY), 1.0);
        else EXPECT_GT(meanY * e.bodyY, 8.0);
    }
}

TEST(ArrowPictures, PartlyOutsideTheTargetAndUnknownDirectionsAreSafe) {
    QImage window(20, 20, QImage::Format_RGB32);
    window.fill(kBackground);
    // At (-16, -16), only picture pixels 16 to 31 in each axis land in the window's top-left 16 x
    // 16.
    ArrowPictures::Combine(window, 4, QPoint(-16, -16));  // only the shaft's end shows
    int arrowPixels = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inPicture = x < 16 && y < 16;
            const bool arrow = inPicture && Rgb(ArrowPictures::Mask(4), x + 16, y + 16) == ArrowPictures::kMaskArrow;
            arrowPixels += arrow;
            // Window pixel (x, y) must show picture pixel (x + 16, y + 16) where the mask says
            // arrow, and the background everywhere else.
            EXPECT_EQ(Rgb(window, x, y), arrow ? Rgb(ArrowPictures::Picture(4), x + 16, y + 16) : kBackground);
        }
    EXPECT_GT(arrowPixels, 0);
    const QImage before = window.copy();
    // Out-of-range directions give null images, and Combine with them must leave the window as it
    // was.
    for (int direction : {-1, 8, 1000}) {
        EXPECT_TRUE(ArrowPictures::Picture(direction).isNull());
        EXPECT_TRUE(ArrowPictures::Mask(direction).isNull());
        ArrowPictures::Combine(window, direction, QPoint(0, 0));
    }
    EXPECT_EQ(window, before);
    // A place far outside the window must change nothing as well.
    ArrowPictures::Combine(window, 3, QPoint(1000000, -1000000));
    EXPECT_EQ(window, before);
}

}  // namespace

// Widening 24-bit pixels to 32-bit ones: the shuffled rows against Qt's own
// conversion and the plain loop, on widths around the 16-pixel step, with
// bytes that differ in every channel so a swapped or shifted channel shows.
#include "platform/PixelCopy.h"

#include <gtest/gtest.h>

#include <QImage>

#include <random>

namespace {

QImage RandomRgb888(int width, int height, unsigned seed) {
    QImage image(width, height, QImage::Format_RGB888);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < 3 * width; ++x) row[x] = static_cast<uchar>(random());
    }
    return image;
}

TEST(PixelCopy, WideningMatchesQtsConversionAtEveryWidth) {
    for (const int width : {1, 5, 15, 16, 17, 31, 32, 33, 255, 512}) {
        const QImage source = RandomRgb888(width, 3, static_cast<unsigned>(width));
        QImage widened(width, 3, QImage::Format_RGB32);
        widened.fill(Qt::magenta);
        PixelCopy::WidenRgb888(source, widened);
        EXPECT_EQ(widened, source.convertToFormat(QImage::Format_RGB32)) << width;
        QImage plain(width, 3, QImage::Format_RGB32);
        PixelCopy::WidenRgb888Plain(source, plain);
        EXPECT_EQ(widened, plain) << width;
    }
}

// Only the area both images cover is written: a smaller target is not
// overrun, a larger one keeps its other pixels.
TEST(PixelCopy, WideningStaysWithinBothImages) {
    const QImage source = RandomRgb888(40, 4, 7);
    QImage larger(48, 6, QImage::Format_RGB32);
    larger.fill(Qt::magenta);
    PixelCopy::WidenRgb888(source, larger);
    EXPECT_EQ(larger.copy(0, 0, 40, 4), source.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(larger.pixel(40, 0), QColor(Qt::magenta).rgb());
    EXPECT_EQ(larger.pixel(0, 4), QColor(Qt::magenta).rgb());

    QImage smaller(20, 2, QImage::Format_RGB32);
    PixelCopy::WidenRgb888(source, smaller);
    EXPECT_EQ(smaller, source.copy(0, 0, 20, 2).convertToFormat(QImage::Format_RGB32));
}

}  // namespace

#include "annotate/FreehandArea.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct Point {
    float x, y;
};

// The closed figure through `points` as its stored segments: one per point
// to the next, the last one closing back to the first.
std::vector<clsLine> Figure(const std::vector<Point>& points, int16_t lineWidth = 1) {
    std::vector<clsLine> segments;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& from = points[i];
        const Point& to = points[(i + 1) % points.size()];
        clsLine segment;
        segment.objType = ShapeKind::Freehand;
        segment.LineWidth = lineWidth;
        segment.X1 = from.x;
        segment.Y1 = from.y;
        segment.X2 = to.x;
        segment.Y2 = to.y;
        segments.push_back(segment);
    }
    return segments;
}

std::vector<Point> Square(float left, float top, float side) {
    return {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}};
}

QString AreaOf(const std::vector<clsLine>& figure, double perMm) {
    const auto count = FreehandArea::PixelCount(figure);
    return count ? FreehandArea::AreaText(*count, perMm, '.') : QStringLiteral("no count");
}

TEST(FreehandArea, SquareCountsItsInsidePlusOne) {
    // 39 x 39 pixels lie strictly inside the outline, plus 1.
    const auto square = Figure(Square(100, 100, 40));
    EXPECT_EQ(FreehandArea::PixelCount(square), 1522);
    EXPECT_EQ(AreaOf(square, 1), QStringLiteral("1522.0 mm2"));
    EXPECT_EQ(AreaOf(square, 2), QStringLiteral("380.5 mm2"));
    // The drawn width of the segments does not change the count.
    EXPECT_EQ(AreaOf(Figure(Square(100, 100, 40), 3), 1), QStringLiteral("1522.0 mm2"));
    EXPECT_EQ(FreehandArea::AreaText(1522, 1, ','), QStringLiteral("1522,0 mm2"));
}

TEST(FreehandArea, TriangleHoldsAboutHalfTheSquare) {
    // The diagonal is a chain of corner-touching pixels: a fill through
    // diagonal neighbours would leak inside and leave a count of 1.
    const auto count = FreehandArea::PixelCount(Figure({{100, 100}, {140, 100}, {100, 140}}));
    ASSERT_TRUE(count);
    EXPECT_GT(*count, 1521 / 2 - 40);
    EXPECT_LT(*count, 1521 / 2 + 1);
}

TEST(FreehandArea, OutlinesAtOrBeyondTheWindowEdgeCountTheSame) {
    // Through the window's corner (0, 0), and released outside the window.
    EXPECT_EQ(FreehandArea::PixelCount(Figure(Square(0, 0, 40))), 1522);
    EXPECT_EQ(FreehandArea::PixelCount(Figure(Square(-20, -30, 40))), 1522);
}

TEST(FreehandArea, PointsAreRoundedHalvesToEven) {
    // 100.5 rounds to 100 and 140.5 to 140: the same square.
    EXPECT_EQ(FreehandArea::PixelCount(Figure(Square(100.5F, 100.5F, 40))), 1522);
}

TEST(FreehandArea, DegenerateFiguresAndMissingSpacing) {
    // A click without movement: segments of length 0 enclose nothing.
    EXPECT_EQ(FreehandArea::PixelCount(Figure({{5, 5}, {5, 5}})), 1);
    EXPECT_EQ(FreehandArea::PixelCount(Figure({{5, 5}, {30, 5}})), 1);
    EXPECT_FALSE(FreehandArea::PixelCount(std::vector<clsLine>{}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(FreehandArea::PixelCount(Figure({{5, 5}, {nan, 5}, {5, 30}})));
    EXPECT_FALSE(FreehandArea::PixelCount(Figure(Square(0, 0, 1e6F))));
    // Spacing 0 gives an empty text, never "inf mm2".
    EXPECT_EQ(FreehandArea::AreaText(1522, 0, '.'), QString());
    EXPECT_EQ(FreehandArea::AreaText(1522, std::numeric_limits<double>::infinity(), '.'), QString());
}

}  // namespace

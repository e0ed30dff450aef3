#include "annotate/ToolGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolGeometry, CirclePreviewSquareIsCentredOnTheStartAndReachesTheFartherAxis) {
    const struct {
        double x0, y0, x, y;
        double left, top, side;
    } cases[] = {
        {100, 100, 100, 100, 100, 100, 0},  // no movement: an empty square at the start
        {100, 100, 130, 110, 70, 70, 60},   // across is the larger distance
        {100, 100, 110, 60, 60, 60, 80},    // down is the larger distance, upwards
        {100, 100, 80, 120, 80, 80, 40},    // equal distances, towards the top left
        {10, 10, 40, 10, -20, -20, 60},     // the square may leave the window
        {50.5, 20.25, 51, 20, 50, 19.75, 1},
    };
    for (const auto& c : cases) {
        const ToolGeometry::PreviewSquare square = ToolGeometry::CirclePreviewSquare(c.x0, c.y0, c.x, c.y);
        EXPECT_DOUBLE_EQ(square.Left, c.left) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(square.Top, c.top) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(square.Side, c.side) << c.x << "," << c.y;
    }
}

}  // namespace

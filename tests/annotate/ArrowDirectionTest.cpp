#include "annotate/ArrowDirection.h"

#include <gtest/gtest.h>

namespace {

TEST(ArrowDirection, DragDirectionTable) {
    const struct { double dx, dy; int16_t direction; } cases[] = {
        {1, 0, 3},     // the press itself: one pixel to the right
        {10, 5, 4},    // |dx| = 2|dy| is diagonal: the ratio tests are strict
        {11, 5, 3},    // mostly horizontal
        {5, 11, 5},    // mostly vertical
        {0, 0, 2},     // no movement
        {-3, -3, 0},   // a drag up and to the left: the arrow points back down-right
        {-3, 3, 6},    // a drag down-left: the arrow points up-right
        {3, -3, 2},    // a drag up-right: the arrow points down-left
        {-11, 5, 7},   // mostly horizontal to the left: points right
        {-11, -5, 7},
        {5, -11, 1},   // mostly vertical upwards: points down
        {-5, -11, 1},
        {0, 1, 5},     // a drag straight down: points up
        {0, -1, 1},    // a drag straight up: points down
        {-1, 0, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(ArrowDirection::OfDrag(c.dx, c.dy), c.direction) << c.dx << ", " << c.dy;
}

TEST(ArrowDirection, OnlyZeroToSevenHavePictures) {
    for (int direction = 0; direction <= 7; ++direction) EXPECT_TRUE(ArrowDirection::IsDirection(direction));
    for (int direction : {-1, 8, 32767, -32768}) EXPECT_FALSE(ArrowDirection::IsDirection(direction));
}

}  // namespace

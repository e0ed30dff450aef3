/*
 * Checks the viewer's mouse arithmetic as plain numbers in and out, with no window or widget
 * involved. It covers how a left drag moves a window's display offset and divisor, and how a point
 * on the contrast pad becomes an offset and divisor. It also covers where the live distance label
 * sits, and how a drawn line's length becomes millimetres and text.
 */
#include "viewer/MouseMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The two factor sets differ only in their last two fields. The cases below show that raising
// those from 10 to 20 halves both rates: from 1 to 0.5 offset per pixel across, and from 0.1 to
// 0.05 divisor per pixel down.
constexpr DragFactors kFast{10, 1, 10, 10};
constexpr DragFactors kSlow{10, 1, 20, 20};

// Each case starts from the last point (100, 100). With kFast, a move to (90, 100) is 10 pixels
// left and adds 10 to the offset. At the bounds, 2040 plus 20 would be 2060 and stops at 2048, and
// a divisor of 4 moved 20 pixels down would be 2 and stops at 3.
TEST(MouseMath, LeftDragMovesOffsetAcrossAndDivisorDown) {
    const struct {
        float offset, scale;
        double x, y;
        DragFactors factors;
        float wantOffset, wantScale;
        const char* what;
    } cases[] = {
        {0, 100, 100, 100, kFast, 0, 100, "no movement"},
        {0, 100, 90, 100, kFast, 10, 100, "left brightens, 1 per pixel"},
        {0, 100, 90, 100, kSlow, 5, 100, "slow: 0.5 per pixel"},
        {0, 100, 110, 100, kFast, -10, 100, "right darkens"},
        {0, 100, 100, 110, kFast, 0, 99, "down lowers the divisor by 0.1 per pixel"},
        {0, 100, 100, 110, kSlow, 0, 99.5F, "slow: 0.05 per pixel"},
        {0, 100, 100, 90, kFast, 0, 101, "up raises it"},
        {2040, 100, 80, 100, kFast, 2048, 100, "offset stops at 2048"},
        {-2040, 100, 120, 100, kFast, -2048, 100, "offset stops at -2048"},
        {0, 4, 100, 120, kFast, 0, 3, "divisor stops at 3"},
        {0, 254, 100, 80, kFast, 0, 255, "divisor stops at 255"},
        // Each bound applies only to a move towards it.
        {3000, 100, 110, 100, kFast, 2990, 100, "offset above 2048 moved right"},
        {0, 2, 100, 95, kFast, 0, 2.5F, "divisor below 3 moved up"},
    };
    for (const auto& c : cases) {
        // Window 0 with subtraction off, which the next test shows is not slowed; the returned
        // last point must follow the pointer.
        const LeftDragState after = LeftDragStep({c.offset, c.scale, 100, 100}, c.x, c.y, 0, false, c.factors);
        EXPECT_FLOAT_EQ(after.DispOffset, c.wantOffset) << c.what;
        EXPECT_FLOAT_EQ(after.DispScale, c.wantScale) << c.what;
        EXPECT_EQ(after.LastMouseX, static_cast<int32_t>(c.x)) << c.what;
        EXPECT_EQ(after.LastMouseY, static_cast<int32_t>(c.y)) << c.what;
    }
}

// A move from (100, 100) to (90, 90) adds 10 to the offset, but only 2, a fifth as much, on
// windows 0 and 1 with subtraction on. Windows 2 and 3, and subtraction off, keep the full 10, and
// the divisor rises by 1 in all five cases.
TEST(MouseMath, SubtractionSlowsHorizontalDragsOnWindowsZeroAndOne) {
    const LeftDragState start{0, 100, 100, 100};
    const struct { int window; bool subtract; float offset; } cases[] = {
        {0, true, 2}, {1, true, 2}, {2, true, 10}, {3, true, 10}, {0, false, 10},
    };
    for (const auto& c : cases) {
        const LeftDragState after = LeftDragStep(start, 90, 90, c.window, c.subtract, kFast);
        EXPECT_FLOAT_EQ(after.DispOffset, c.offset) << c.window;
        EXPECT_FLOAT_EQ(after.DispScale, 101) << c.window;  // the vertical divisor is unchanged
    }
}

// The drag uses the unrounded pointer: 0.5 pixels right lowers the offset by 0.5, and 1.5 down
// lowers the divisor by 0.15 to 99.85. The stored point rounds 100.5 to 100 and 101.5 to 102, each
// to its even neighbour.
TEST(MouseMath, LastPointIsRoundedHalvesToEven) {
    const LeftDragState after = LeftDragStep({0, 100, 100, 100}, 100.5, 101.5, 0, false, kFast);
    EXPECT_EQ(after.LastMouseX, 100);
    EXPECT_EQ(after.LastMouseY, 102);
    EXPECT_FLOAT_EQ(after.DispOffset, -0.5F);
    EXPECT_FLOAT_EQ(after.DispScale, 99.85F);
}

// On a 3200 by 855 pad the offset runs linearly from 512 at the left edge, through 0 in the
// middle, to -512 at the right. The divisor depends on height and the largest pixel value: 128 at
// the top, and 16384 / 4095, about 4.0, half way down with 4095. It is left unset at the bottom
// edge, with a largest value of 0, or when the exponential underflows; otherwise it is kept within
// 1 to 32767.
TEST(MouseMath, PadPointSetsOffsetAcrossAndDivisorUpAndDown) {
    constexpr double w = 3200, h = 855;
    const struct {
        double x, y;
        int32_t maxPixel;
        std::optional<float> offset, scale;
        const char* what;
    } cases[] = {
        {0, 0, 4095, 512, 128, "top left"},
        {3200, 0, 4095, -512, 128, "top right"},
        {1600, h / 2, 4095, 0, 16384.0F / 4095, "middle: 128 squared over m"},
        {1600, h, 4095, 0, std::nullopt, "bottom edge: only the offset"},
        {1600, 0, 0, 0, std::nullopt, "largest value 0: only the offset"},
        {1600, 854.9999, 4095, 0, 1, "divisor does not fall below 1"},
        {1600, 830, 100, 0, 32767, "nor rise above 32767"},
        {1600, 854.99, 100, 0, std::nullopt, "exp underflows to 0: only the offset"},
    };
    for (const auto& c : cases) {
        const PadPointResult r = ContrastPadPoint(c.x, c.y, w, h, true, c.maxPixel);
        // Every point here lies on the pad, so each is accepted and yields an offset; Render
        // matches exactly whether a divisor came back.
        EXPECT_TRUE(r.Accepted) << c.what;
        ASSERT_TRUE(r.DispOffset.has_value()) << c.what;
        EXPECT_FLOAT_EQ(*r.DispOffset, *c.offset) << c.what;
        ASSERT_EQ(r.DispScale.has_value(), c.scale.has_value()) << c.what;
        if (c.scale) {
            EXPECT_NEAR(*r.DispScale, *c.scale, 1e-3) << c.what;
        }
        EXPECT_EQ(r.Render, c.scale.has_value()) << c.what;
    }
}

// Points past any edge, NaN, a window without an image, or a pad of zero width are refused with
// nothing set. The edges themselves count, so y 855 is accepted but 856 is not.
TEST(MouseMath, PadIgnoresPointsOutsideItAndWindowsWithoutImage) {
    const struct { double x, y; bool hasImage; } cases[] = {
        {-1, 0, true}, {3201, 0, true}, {0, -1, true}, {0, 856, true}, {100, 100, false},
        {std::numeric_limits<double>::quiet_NaN(), 0, true},
    };
    for (const auto& c : cases) {
        const PadPointResult r = ContrastPadPoint(c.x, c.y, 3200, 855, c.hasImage, 4095);
        EXPECT_FALSE(r.Accepted) << c.x << "," << c.y;
        EXPECT_FALSE(r.DispOffset.has_value());
        EXPECT_FALSE(r.DispScale.has_value());
        EXPECT_FALSE(r.Render);
    }
    EXPECT_FALSE(ContrastPadPoint(0, 0, 0, 855, true, 4095).Accepted);  // a pad without width
}

// With a 40 by 15 label in a 256 by 256 window, the label goes 5 pixels from the start, on the
// side away from the pointer, then is pulled back inside. A start at (240, 250) with the pointer
// to its left puts the left at 245, whose right side 285 passes 256, so it becomes 216. A pointer
// straight above gives a top of 255, clamped to 256 - 15 = 241.
TEST(MouseMath, DistanceLabelSitsBesideTheStartInsideTheWindow) {
    const struct { double x0, y0, x, y, left, top; const char* what; } cases[] = {
        {0, 100, 50, 120, 0, 80, "start at the left edge, drawn right: left 0"},
        {100, 100, 50, 50, 105, 105, "pointer up-left: label right of and below the start"},
        {240, 250, 100, 255, 216, 230, "kept inside the right edge"},
        {100, 250, 100, 100, 55, 241, "kept inside the bottom edge"},
    };
    for (const auto& c : cases) {
        const LabelPosition p = CenterLabelPosition(40, 15, 256, 256, c.x0, c.y0, c.x, c.y);
        EXPECT_EQ(p.Left, c.left) << c.what;
        EXPECT_EQ(p.Top, c.top) << c.what;
    }
}

// The length is each pixel difference divided by its own axis's pixels per millimetre. For
// example, (30, 40) is 50 pixels, and 50 / (256 / 150) = 29.296875 prints as 29.3 with the given
// separator. One decimal is kept, and a value under 1 starts at the separator.
TEST(MouseMath, LiveLengthInMillimetres) {
    const struct { double x, y, perMmX, perMmY; char separator; const char* text; } cases[] = {
        {30, 40, 256 / 150.0, 256 / 150.0, '.', "29.3 mm"},
        {30, 40, 256 / 150.0, 256 / 150.0, ',', "29,3 mm"},
        {6, 4, 2, 1, '.', "5.0 mm"},      // across and down use their own spacing
        {0.46, 0, 1, 1, '.', ".5 mm"},    // no leading zero
        {0.25, 0, 1, 1, '.', ".3 mm"},    // halves away from zero
        {0, 0, 1, 1, '.', ".0 mm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LiveLengthText(0, 0, c.x, c.y, c.perMmX, c.perMmY, c.separator), QString::fromLatin1(c.text))
            << c.text;
    }
}

// A spacing of zero, NaN, infinity or one as small as 1e-310 yields no length and empty text. A
// spacing of 1 turns the 3-by-4 line into 5.
TEST(MouseMath, NoLengthWithoutAUsableSpacing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct { double perMmX, perMmY; } cases[] = {{0, 0}, {0, 1}, {1, 0}, {nan, 1}, {1, inf}, {1e-310, 1e-310}};
    for (const auto& c : cases) {
        EXPECT_FALSE(LineLengthMm(0, 0, 1e300, 1e300, c.perMmX, c.perMmY).has_value()) << c.perMmX;
        EXPECT_TRUE(LiveLengthText(0, 0, 1e300, 1e300, c.perMmX, c.perMmY, '.').isEmpty()) << c.perMmX;
    }
    EXPECT_DOUBLE_EQ(*LineLengthMm(10, 10, 13, 14, 1, 1), 5);
}

}  // namespace

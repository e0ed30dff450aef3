/*
 * Tests the shape lists and the drawing helpers in Shapes. LineAt builds a line with a fixed label
 * centre, font and width, so each test changes only the values it cares about. ScaleToWindow is
 * checked for its scaling, for refusing undrawable shapes and for clamping widths, font sizes and
 * arrow directions. LabelTopLeft, ArrowTopLeft and CommitLengthText are checked against worked
 * numbers. The list test calls ResetShapesState first, because WindowLines is shared between
 * tests.
 */
#include "annotate/Shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// OrgScala is the width of the window the coordinates were drawn in, so scaling to another width
// multiplies every position by the ratio of the two widths. The label centre (50, 60), font 10 and
// width 1 are the same for every test shape.
clsLine LineAt(int16_t orgScala, float x1, float y1, float x2, float y2) {
    clsLine shape;
    shape.objType = ShapeKind::Line;
    shape.OrgScala = orgScala;
    shape.X1 = x1;
    shape.Y1 = y1;
    shape.X2 = x2;
    shape.Y2 = y2;
    shape.TxtX = 50;
    shape.TxtY = 60;
    shape.FontSize = 10;
    shape.LineWidth = 1;
    return shape;
}

// ResetShapesState must empty all of WindowLines, and entries pushed onto one list must keep the
// order they were added in.
TEST(Shapes, ListsStartEmptyKeepInsertionOrderAndReset) {
    // Another test may have left shapes behind, so the state is reset before the lists are checked
    // for being empty.
    ResetShapesState();
    for (const ShapeList& list : WindowLines) EXPECT_TRUE(list.empty());
    clsLine first, second;
    first.txt = QStringLiteral("first");
    second.txt = QStringLiteral("second");
    WindowLines[2].push_back(first);
    WindowLines[2].push_back(second);
    ASSERT_EQ(WindowLines[2].size(), 2u);
    EXPECT_EQ(WindowLines[2][0].txt, QStringLiteral("first"));
    EXPECT_EQ(WindowLines[2][1].txt, QStringLiteral("second"));
    ResetShapesState();
    EXPECT_TRUE(WindowLines[2].empty());
}

TEST(Shapes, ShapeFromA300PixelWindowDrawsAtTwiceItsCoordinatesIn600) {
    const clsLine shape = LineAt(300, 10, 20, 30, 40);
    // The factor is 600 / 300 = 2, so (10, 20)-(30, 40) becomes (20, 40)-(60, 80) and the label
    // centre (50, 60) becomes (100, 120).
    const auto scaled = Shapes::ScaleToWindow(shape, 600, 600);
    ASSERT_TRUE(scaled);
    EXPECT_DOUBLE_EQ(scaled->X1, 20);
    EXPECT_DOUBLE_EQ(scaled->Y1, 40);
    EXPECT_DOUBLE_EQ(scaled->X2, 60);
    EXPECT_DOUBLE_EQ(scaled->Y2, 80);
    EXPECT_DOUBLE_EQ(scaled->TxtX, 100);
    EXPECT_DOUBLE_EQ(scaled->TxtY, 120);
    EXPECT_DOUBLE_EQ(scaled->fontSize, 10);  // the font keeps its size
    // The label's left edge lies at 2 x (TxtX - half the text width).
    const Shapes::PointF topLeft = Shapes::LabelTopLeft(*scaled, 30, 14);
    // A text of 30 by 14 has half sizes 15 and 7. These come off the unscaled centre (50, 60), and
    // the result is doubled: x = 2 × 35 = 70 and y = 2 × 53 = 106.
    EXPECT_DOUBLE_EQ(topLeft.x, 2 * (50 - 15));
    EXPECT_DOUBLE_EQ(topLeft.y, 2 * (60 - 7));
    // At the reference width the label is centred on its centre.
    const auto same = Shapes::ScaleToWindow(shape, 300, 300);
    ASSERT_TRUE(same);
    EXPECT_DOUBLE_EQ(Shapes::LabelTopLeft(*same, 30, 14).x, 35);
}

// Every case must come back empty, and the shape passed in must still hold the value it had before
// the call.
TEST(Shapes, UndrawableShapesAreSkippedAndKeepTheirValues) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        clsLine shape;
        double width;
    };
    Case cases[] = {
        {"reference width 0", LineAt(0, 1, 2, 3, 4), 600},
        {"negative reference width", LineAt(-300, 1, 2, 3, 4), 600},
        {"NaN coordinate", LineAt(300, nan, 2, 3, 4), 600},
        {"infinite coordinate", LineAt(300, 1, 2, 3, inf), 600},
        {"coordinate beyond the painter's range", LineAt(300, 1, 2, 3e37F, 4), 600},
        {"window without width", LineAt(300, 1, 2, 3, 4), 0},
    };
    // The label centre and the font size are not among LineAt's arguments, so these two cases are
    // set up field by field.
    Case nanLabel{"NaN label centre", LineAt(300, 1, 2, 3, 4), 600};
    nanLabel.shape.TxtY = nan;
    Case nanFont{"NaN font size", LineAt(300, 1, 2, 3, 4), 600};
    nanFont.shape.FontSize = nan;
    for (const Case& c : {cases[0], cases[1], cases[2], cases[3], cases[4], cases[5], nanLabel, nanFont}) {
        const clsLine before = c.shape;
        EXPECT_FALSE(Shapes::ScaleToWindow(c.shape, c.width, c.width)) << c.what;
        // OrgScala is compared to show that the refused call did not change the shape it was
        // given.
        EXPECT_EQ(c.shape.OrgScala, before.OrgScala) << c.what;
    }
}

TEST(Shapes, WidthsFontSizesAndArrowDirectionsOutOfRange) {
    const struct {
        int16_t kind, lineWidth;
        float fontSize;
        bool drawn;
        int penWidth, direction;
        double fontPoints;
    } cases[] = {
        {ShapeKind::Line, 0, 10, true, 1, -1, 10},       // no width button pressed
        {ShapeKind::Line, -4, 10, true, 1, -1, 10},
        {ShapeKind::Freehand, 2, 10, true, 2, -1, 10},
        {ShapeKind::Circle, 30000, 10, true, 3, -1, 10},
        {ShapeKind::Text, 1, 0, true, 1, -1, 1},          // absurd font sizes are clamped
        {ShapeKind::Text, 1, -12, true, 1, -1, 1},
        {ShapeKind::Text, 1, 1e30F, true, 1, -1, 200},
        {ShapeKind::Arrow, 0, 10, true, 1, 0, 10},
        {ShapeKind::Arrow, 7, 10, true, 1, 7, 10},
        {ShapeKind::Arrow, 8, 10, false, 0, 0, 0},        // no picture for it
        {ShapeKind::Arrow, -1, 10, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        clsLine shape = LineAt(300, 1, 2, 3, 4);
        shape.objType = c.kind;
        shape.LineWidth = c.lineWidth;
        shape.FontSize = c.fontSize;
        const auto scaled = Shapes::ScaleToWindow(shape, 300, 300);
        ASSERT_EQ(scaled.has_value(), c.drawn) << c.kind << " " << c.lineWidth;
        if (!scaled) continue;
        EXPECT_EQ(scaled->arrowDirection, c.direction) << c.kind << " " << c.lineWidth;
        // An arrow's LineWidth is its direction and not a pen width, so penWidth is checked only
        // for the other kinds.
        if (c.kind != ShapeKind::Arrow) EXPECT_EQ(scaled->penWidth, c.penWidth) << c.lineWidth;
        EXPECT_DOUBLE_EQ(scaled->fontSize, c.fontPoints) << c.fontSize;
    }
}

TEST(Shapes, OnlyLinesAndTextsDrawTheirLabel) {
    EXPECT_TRUE(Shapes::HasDrawnLabel(ShapeKind::Line));
    EXPECT_TRUE(Shapes::HasDrawnLabel(ShapeKind::Text));
    EXPECT_FALSE(Shapes::HasDrawnLabel(ShapeKind::Circle));
    EXPECT_FALSE(Shapes::HasDrawnLabel(ShapeKind::Freehand));
    EXPECT_FALSE(Shapes::HasDrawnLabel(ShapeKind::Arrow));
}

// Each step of the direction moves the picture by half its side, 16, going clockwise around the
// tip. Direction 0 puts the picture above and left of the tip, 2 above and right, 4 below and
// right, and 6 below and left.
TEST(Shapes, ArrowPictureCornerPutsTheTipWhereTheDirectionSays) {
    // Tip at (100, 200), picture 32 x 32.
    const struct { int direction; double left, top; } cases[] = {
        {0, 68, 168}, {1, 84, 168}, {2, 100, 168}, {3, 100, 184},
        {4, 100, 200}, {5, 84, 200}, {6, 68, 200}, {7, 68, 184},
    };
    for (const auto& c : cases) {
        const Shapes::PointF corner = Shapes::ArrowTopLeft(c.direction, 100, 200, 32, 32);
        EXPECT_DOUBLE_EQ(corner.x, c.left) << c.direction;
        EXPECT_DOUBLE_EQ(corner.y, c.top) << c.direction;
    }
}

// The length is the drag distance divided by pixels per millimetre: (3, 4) at 1 per mm gives 5. A
// circle reports double that, so 10 / 2 = 5 becomes 10.0. The text has one decimal and the given
// separator, and has no leading zero below 1 (0.8 / 2 gives ".4 mm"). A spacing of 0 or NaN gives
// an empty text.
TEST(Shapes, CommitTextIsTheLengthInMillimetresAndTheCircleKeepsTwiceIt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        int16_t tool;
        double x, y, perMm;
        char separator;
        const char* text;
    } cases[] = {
        {ShapeKind::Line, 10, 0, 2, '.', "5.0 mm"},  // 10 pixels at 2 per mm
        {ShapeKind::Line, 0.8, 0, 2, '.', ".4 mm"},  // no leading zero
        {ShapeKind::Line, 3, 4, 1, ',', "5,0 mm"},
        {ShapeKind::Arrow, 3, 4, 1, '.', "5.0 mm"},
        {ShapeKind::Circle, 10, 0, 2, '.', "10.0 mm"},  // twice the drag
        {ShapeKind::Line, 10, 0, 0, '.', ""},           // no usable spacing: never "inf mm"
        {ShapeKind::Circle, 10, 0, 0, '.', ""},
        {ShapeKind::Line, 10, 0, nan, '.', ""},
    };
    for (const auto& c : cases) {
        // The same spacing is passed for both axes, with the drag starting at (0, 0).
        EXPECT_EQ(Shapes::CommitLengthText(c.tool, 0, 0, c.x, c.y, c.perMm, c.perMm, c.separator),
                  QString::fromLatin1(c.text))
            << c.tool << " " << c.x << " " << c.perMm;
    }
}

}  // namespace

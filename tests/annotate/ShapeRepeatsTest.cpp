// Shapes read back from a measurement file are recognised as the shapes
// they were saved from, so reading a file into a list that already holds
// them adds nothing twice.
#include "annotate/MeasurementNotation.h"
#include "annotate/ShapeRepeats.h"

#include <gtest/gtest.h>

namespace {

clsLine Line(float x1, float y1, float x2, float y2, const char* text) {
    clsLine shape;
    shape.objType = ShapeKind::Line;
    shape.FontColor = 0x00FFFF;
    shape.FontName = QStringLiteral("Arial");
    shape.FontSize = 8.25f;
    shape.LineWidth = 1;
    shape.X1 = x1;
    shape.Y1 = y1;
    shape.X2 = x2;
    shape.Y2 = y2;
    shape.TxtX = (x1 + x2) / 3;
    shape.TxtY = (y1 + y2) / 3;
    shape.txt = QString::fromUtf8(text);
    shape.OrgScala = 256;
    return shape;
}

// The shapes as a file saved from a 256-pixel window reads them into a
// window of the given width.
ShapeList ReadBack(const ShapeList& saved, double windowWidth) {
    const QByteArray file = MeasurementNotation::Write(0, 100, saved);
    return MeasurementNotation::Read(std::string_view(file.constData(), file.size()), windowWidth).shapes;
}

TEST(ShapeRepeats, AShapeReadBackAtAnotherWidthIsTheSameShape) {
    const ShapeList saved = {Line(10.1234567f, 20.5f, 200.3f, 31.7f, "12.3 mm"),
                             Line(1, 2, 3, 4, "a \"quoted\"\r\ntext")};
    for (const double width : {256.0, 520.0, 1041.0}) {
        SCOPED_TRACE(width);
        const ShapeList read = ReadBack(saved, width);
        ASSERT_EQ(read.size(), saved.size());
        for (size_t i = 0; i < saved.size(); ++i) EXPECT_TRUE(ShapeRepeats::SameShape(saved[i], read[i])) << i;
    }
}

TEST(ShapeRepeats, ShapesThatDrawDifferentlyAreNotTheSame) {
    const clsLine base = Line(10, 20, 100, 30, "5.0 mm");
    clsLine moved = base;
    moved.X2 += 1;
    clsLine otherText = base;
    otherText.txt = QStringLiteral("5.1 mm");
    clsLine otherKind = base;
    otherKind.objType = ShapeKind::Freehand;
    clsLine otherColour = base;
    otherColour.FontColor = 0xFF;
    for (const clsLine* other : {&moved, &otherText, &otherKind, &otherColour}) {
        EXPECT_FALSE(ShapeRepeats::SameShape(base, *other));
    }
}

TEST(ShapeRepeats, OnlyTheNewShapesThatRepeatAnEarlierOneAreDropped) {
    const clsLine a = Line(10, 20, 100, 30, "a");
    const clsLine b = Line(40, 50, 60, 70, "b");
    const clsLine c = Line(5, 5, 9, 9, "c");
    ShapeList list = {a, b};
    const ShapeList read = ReadBack({a, c, b}, 256);
    list.insert(list.end(), read.begin(), read.end());
    ShapeRepeats::DropRepeatedShapes(list, 2);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].txt, QStringLiteral("a"));
    EXPECT_EQ(list[1].txt, QStringLiteral("b"));
    EXPECT_EQ(list[2].txt, QStringLiteral("c"));

    ShapeList untouched = {a, a};  // repeats among the earlier shapes stay
    ShapeRepeats::DropRepeatedShapes(untouched, 2);
    EXPECT_EQ(untouched.size(), 2u);
}

}  // namespace

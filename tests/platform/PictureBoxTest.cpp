#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QPainter>
#include <QTest>

#include <limits>

namespace {

QRgb At(const PictureBox& box, int x, int y) { return box.Image().pixel(x, y) & 0xFFFFFF; }

TEST(PictureBox, LineLeavesOutItsEndPoint) {
    PictureBox box;
    box.resize(20, 20);
    box.Cls();
    box.Line(2, 5, 10, 5, Qt::yellow);
    EXPECT_EQ(At(box, 2, 5), 0xFFFF00u);
    EXPECT_EQ(At(box, 9, 5), 0xFFFF00u);
    EXPECT_EQ(At(box, 10, 5), 0x000000u);
    box.Line(4, 4, 4, 4, Qt::red);  // a line of no length draws nothing
    EXPECT_EQ(At(box, 4, 4), 0x000000u);
}

TEST(PictureBox, ClsRestoresThePictureAndClearPictureRemovesIt) {
    PictureBox box;
    box.resize(10, 10);
    box.Cls();
    box.FilledBox(0, 0, 9, 9, Qt::blue);
    box.SetPictureFromImage();
    box.Line(0, 0, 5, 0, Qt::red);
    box.Cls();
    EXPECT_EQ(At(box, 1, 0), 0x0000FFu);
    box.ClearPicture();
    box.Cls();
    EXPECT_EQ(At(box, 1, 0), 0x000000u);
}

// A window enlarged and restored draws into buffers it had before; what
// they held at the other size must never show through.
TEST(PictureBox, BuffersOfAnEarlierSizeShowNothingOld) {
    PictureBox box;
    box.resize(40, 40);
    box.FilledBox(0, 0, 39, 39, Qt::red);
    box.SetPictureFromImage();
    box.resize(20, 20);
    box.FilledBox(0, 0, 19, 19, Qt::green);
    box.SetPictureFromImage();
    box.resize(40, 40);
    // The image keeps its drawing at the top left, the rest is the back colour.
    EXPECT_EQ(At(box, 5, 5), 0x00FF00u);
    EXPECT_EQ(At(box, 30, 30), 0x000000u);
    box.FilledBox(0, 0, 39, 39, Qt::blue);
    box.Cls();  // the picture is the green one of 20 pixels, not the red one of 40
    EXPECT_EQ(At(box, 5, 5), 0x00FF00u);
    EXPECT_EQ(At(box, 30, 30), 0x000000u);

    box.FilledBox(0, 0, 39, 39, Qt::yellow);
    box.SetPictureFromImage();
    box.ClearPicture();
    box.Cls();
    EXPECT_FALSE(box.HasPicture());
    EXPECT_EQ(At(box, 30, 30), 0x000000u);
    box.FilledBox(0, 0, 9, 9, Qt::white);
    box.SetPictureFromImage();  // the cleared picture's buffer, written anew
    box.Cls();
    EXPECT_EQ(At(box, 5, 5), 0xFFFFFFu);
    EXPECT_EQ(At(box, 30, 30), 0x000000u);
}

// An enlarged window's buffer is freed once the window has stayed at its
// smaller size for a moment; enlarging it again then draws into a new one.
TEST(PictureBox, AWindowEnlargedAgainAfterItsLargerBufferWasFreedShowsNothingOld) {
    PictureBox box;
    box.resize(600, 600);
    box.FilledBox(0, 0, 599, 599, Qt::red);
    box.resize(100, 100);
    box.FilledBox(0, 0, 99, 99, Qt::green);
    QTest::qWait(1500);  // past the second the larger buffer is kept
    box.resize(600, 600);
    EXPECT_EQ(At(box, 50, 50), 0x00FF00u);
    EXPECT_EQ(At(box, 300, 300), 0x000000u);
    box.resize(100, 100);  // the smaller buffer was kept for the way back
    EXPECT_EQ(At(box, 50, 50), 0x00FF00u);
}

TEST(PictureBox, PrintPlacesTextByItsTopLeftCornerAndMovesDown) {
    PictureBox box;
    box.resize(200, 100);
    box.Cls();
    box.SetFontSize(10);
    box.CurrentX = 50;
    box.CurrentY = 40;
    box.Print("XXX");
    int top = -1, left = -1;
    for (int y = 0; y < 100 && top < 0; ++y)
        for (int x = 0; x < 200; ++x)
            if (At(box, x, y) != 0) { top = y; break; }
    for (int x = 0; x < 200 && left < 0; ++x)
        for (int y = 0; y < 100; ++y)
            if (At(box, x, y) != 0) { left = x; break; }
    EXPECT_GE(top, 40);
    EXPECT_LE(top, 40 + box.TextHeight("X") / 2);
    EXPECT_GE(left, 50);
    EXPECT_LE(left, 53);
    EXPECT_EQ(box.CurrentX, 0);
    EXPECT_DOUBLE_EQ(box.CurrentY, 40 + box.TextHeight("XXX"));
}

// Drawing in one pass gives the pixels of every call drawing alone: texts
// in changing fonts at fractional places (laid out once, then reused),
// over a gradient they blend with, between boxes, thick lines, circles and
// direct paints that change the painter's state.
TEST(PictureBox, OnePassDrawsWhatSeparateCallsDraw) {
    const auto drawAll = [](PictureBox& box, bool onePass) {
        box.resize(240, 160);
        QImage& image = box.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, y, (x + y) / 2));
        if (onePass) box.BeginPainting();
        const struct { const char* family; double size; bool bold, italic, underline; const char* text; double x, y; } texts[] = {
            {"Arial", 8, false, false, false, "12.5 mm", 10.3, 12.7},
            {"Arial", 8, false, false, false, "12.5 mm", 100.5, 14.25},
            {"Courier", 12, true, false, false, "Lesion 7", 30.75, 60.5},
            {"Arial", 8, false, true, true, "Tra > Cor", 5, 100},
            {"Arial", 8, false, false, false, "ÄÖÜ x\u00b2 \u2192", 120.6, 130.1},
            {"Courier", 12, true, false, false, "Lesion 7", 150.5, 60.5},
        };
        for (const auto& t : texts) {
            QFont font(QString::fromUtf8(t.family));
            font.setPointSizeF(t.size);
            font.setBold(t.bold);
            font.setItalic(t.italic);
            font.setUnderline(t.underline);
            box.SetFont(font);
            box.ForeColor = QColor(255, 255, static_cast<int>(t.size * 10));
            box.CurrentX = t.x;
            box.CurrentY = t.y;
            box.Print(QString::fromUtf8(t.text));
            box.DrawWidth = 3;
            box.Line(t.x, t.y, t.x + 40, t.y + 25, Qt::green);
            box.Circle(t.x + 20, t.y + 20, 11.5, Qt::red);
            box.FilledBox(t.x, t.y + 30, t.x + 8, t.y + 36, Qt::blue);
            box.Paint([](QPainter& painter) {
                painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                painter.setPen(QPen(Qt::white, 5));
                painter.drawPoint(3, 3);
            });
            box.DrawWidth = 1;
            box.Line(t.x, t.y + 40, t.x + 30, t.y + 45, Qt::cyan);
        }
        if (onePass) box.EndPainting();
        return box.Image().copy();
    };
    PictureBox alone, inOnePass;
    const QImage expected = drawAll(alone, false);
    EXPECT_EQ(drawAll(inOnePass, true), expected);
    // A second pass over the same texts draws them from their kept layout.
    EXPECT_EQ(drawAll(inOnePass, true), expected);
}

// Thick lines and circles drawn again at the same place are filled from the
// pixels kept from their first drawing; every drawing, first or kept, in a
// pass or alone, must match the painter's own stroke pixel for pixel,
// whether the stroke lies inside the image or reaches past its edge.
TEST(PictureBox, KeptStrokesDrawThePaintersPixels) {
    struct Stroke { bool circle; double x1, y1, x2, y2; int width; QRgb colour; };
    const Stroke strokes[] = {
        {true, 60.5, 40.25, 11.5, 0, 1, qRgb(255, 0, 0)},
        {true, 100.3, 80.7, 30.2, 0, 2, qRgb(0, 255, 255)},
        {true, 150, 90, 20, 0, 3, qRgb(255, 255, 0)},
        {true, 30.75, 120.5, 0.4, 0, 1, qRgb(0, 0, 255)},      // smaller than a pixel
        {true, 5, 5, 25, 0, 2, qRgb(255, 0, 255)},             // past the top-left edge
        {true, 230.6, 150.2, 40, 0, 1, qRgb(255, 255, 255)},   // past the bottom-right edge
        {false, 10, 12, 50, 37, 3, qRgb(0, 255, 0)},
        {false, 70, 20, 70, 90, 2, qRgb(255, 128, 0)},
        {false, 200, 30, 120, 140, 5, qRgb(128, 0, 255)},
        {false, 40, 60, 41, 60, 4, qRgb(0, 128, 255)},         // almost a point
        {false, -10, 100, 60, 159, 3, qRgb(255, 255, 255)},    // past the left and bottom edges
        {false, 180, 150, 239, 159, 2, qRgb(10, 200, 90)},     // touching the corner
    };
    QImage background(240, 160, QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, qRgb(x, y, (x + y) / 2));

    QImage expected = background.copy();
    {
        QPainter painter(&expected);
        for (const Stroke& s : strokes) {
            if (s.circle) {
                painter.setPen(QPen(QColor(s.colour), s.width));
                painter.drawEllipse(QPointF(s.x1, s.y1), s.x2, s.x2);
            } else {
                painter.setPen(QPen(QColor(s.colour), s.width, Qt::SolidLine, Qt::RoundCap));
                painter.drawLine(int(s.x1), int(s.y1), int(s.x2), int(s.y2));
            }
        }
    }

    PictureBox box;
    box.resize(background.size());
    for (const bool onePass : {false, true, false, true}) {
        SCOPED_TRACE(onePass ? "in one pass" : "alone");
        box.Image() = background.copy();
        if (onePass) box.BeginPainting();
        for (const Stroke& s : strokes) {
            box.DrawWidth = s.width;
            if (s.circle) box.Circle(s.x1, s.y1, s.x2, QColor(s.colour));
            else box.Line(s.x1, s.y1, s.x2, s.y2, QColor(s.colour));
        }
        if (onePass) box.EndPainting();
        EXPECT_EQ(box.Image(), expected);
    }
}

TEST(PictureBox, ScaleUnitsConvertCoordinatesAndEvents) {
    PictureBox box;
    box.resize(100, 50);
    box.SetScaleUnitsPerPixel(15);
    EXPECT_DOUBLE_EQ(box.ScaleWidth(), 1500);
    EXPECT_DOUBLE_EQ(box.ScaleHeight(), 750);
    box.show();
    QSignalSpy down(&box, &PictureBox::MouseDown);
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 4));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(down.at(0).at(2).toDouble(), 150);
    EXPECT_DOUBLE_EQ(down.at(0).at(3).toDouble(), 60);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 4));
}

TEST(PictureBox, DoubleClickSendsOnlyTheDoubleClick) {
    PictureBox box;
    box.resize(50, 50);
    box.show();
    QSignalSpy down(&box, &PictureBox::MouseDown);
    QSignalSpy dbl(&box, &PictureBox::DblClick);
    QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_EQ(down.count(), 0);
}

TEST(PictureBox, OverlaysWithoutAFinitePlaceAreNotDrawn) {
    PictureBox box;
    box.resize(20, 20);
    box.Cls();
    ShapeControl* shape = box.AddShapeControl();
    shape->BorderColor = Qt::red;
    shape->Visible = true;
    LineControl* line = box.AddLineControl();
    line->BorderColor = Qt::red;
    const auto redPixels = [&box] {
        const QImage shown = box.grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) count += (shown.pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
        return count;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct { double left, top, width, height; } places[] = {
        {2, 2, inf, 5}, {2, 2, 5, inf}, {-inf, 2, 5, 5}, {nan, 2, 5, 5}, {2, nan, 5, 5}, {2, 2, nan, 5},
    };
    for (const auto kind : {ShapeControl::Kind::Rectangle, ShapeControl::Kind::Circle}) {
        shape->Shape = kind;
        for (const auto& p : places) {
            shape->Left = p.left;
            shape->Top = p.top;
            shape->Width = p.width;
            shape->Height = p.height;
            EXPECT_EQ(redPixels(), 0) << p.left << " " << p.top << " " << p.width << " " << p.height;
        }
        // The same shape in a finite place is drawn.
        shape->Left = shape->Top = 2;
        shape->Width = shape->Height = 10;
        EXPECT_GT(redPixels(), 0);
    }
    shape->Visible = false;
    line->Visible = true;
    line->X1 = 1;
    line->Y1 = 1;
    line->X2 = inf;
    line->Y2 = 1;
    EXPECT_EQ(redPixels(), 0);
}

TEST(PictureBox, PointOutsideTheImageIsMinusOne) {
    PictureBox box;
    box.resize(10, 10);
    box.Cls();
    EXPECT_EQ(box.Point(-1, 0), -1);
    EXPECT_EQ(box.Point(10, 0), -1);
    EXPECT_EQ(box.Point(0, 0), 0);
}

}  // namespace

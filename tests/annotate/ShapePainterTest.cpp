/*
 * Checks DispShape by drawing shapes (lines, circles, freehand segments, arrows and text labels)
 * onto a PictureBox and reading the pixels back. Most tests draw in a 300- and a 600-pixel window
 * against a reference width of 300, so coordinates should land at one and then two times their
 * stored values. Window builds the canvas, Shape gives a one-pixel red shape at that reference
 * width, and InkBox and ArrowBox turn the pixels that match a test into a bounding box to compare
 * with the expected place. Further tests feed broken values, out-of-range font sizes and raw
 * colours, and check that the window's own pen and font settings come back unchanged.
 */
#include "annotate/ShapePainter.h"

#include "annotate/ArrowPictures.h"
#include "annotate/Shapes.h"
#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr QRgb kBlack = 0x000000;
// Any colour unlike the shapes' inks, so that InkBox can separate what a shape changed from what
// it left alone.
constexpr QRgb kImageGrey = 0x505050;  // stands for the image under the shapes
// Shapes store colour with red in the low byte, so this stored value is expected to show as kRed
// below.
constexpr int32_t kRedBGR = 0x0000FF;  // shapes keep 0x00BBGGRR
constexpr QRgb kRed = 0xFF0000;
// The shapes' OrgScala: a window this wide gives a scale factor of 1, and a 600-pixel window gives
// 2.
constexpr int16_t kReference = 300;

// A square window after Cls. Only a colour other than kBlack is filled over the whole image; the
// tests expect a window left at kBlack to read as kBlack.
std::unique_ptr<PictureBox> Window(int size, QRgb image = kBlack) {
    auto window = std::make_unique<PictureBox>();
    window->resize(size, size);
    window->Cls();
    if (image != kBlack) window->Image().fill(image);
    return window;
}

// The alpha byte is masked off so that pixels compare equal to the plain 0xRRGGBB constants, e.g.
// 0xFFFF0000 reads as 0xFF0000.
QRgb At(const PictureBox& window, int x, int y) { return window.Image().pixel(x, y) & 0xFFFFFF; }

// The box around every pixel for which `keep` holds; empty when none does.
template <typename Keep>
QRect InkBox(const PictureBox& window, Keep keep) {
    // Starts as a null QRect; uniting a null rect with a pixel's 1 x 1 rect gives that rect, so
    // the first match starts the box.
    QRect box;
    const QImage& image = window.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (keep(x, y, image.pixel(x, y) & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
}

int CountUnlike(const PictureBox& window, QRgb colour) {
    int count = 0;
    // Uses InkBox only to visit every pixel: the lambda counts each one and returns false, so the
    // box it builds stays empty and is thrown away.
    InkBox(window, [&](int, int, QRgb c) { count += c != colour; return false; });
    return count;
}

// The box around the arrow within its 32 x 32 picture.
QRect ArrowBox(int direction) {
    QRect box;
    const QImage& mask = ArrowPictures::Mask(direction);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixel(x, y) == ArrowPictures::kMaskArrow) box |= QRect(x, y, 1, 1);
    return box;
}

clsLine Shape(int16_t kind) {
    clsLine shape;
    shape.objType = kind;
    // Stored as blue-green-red, so this draws as kRed.
    shape.FontColor = kRedBGR;
    shape.FontName = QStringLiteral("DejaVu Sans");
    shape.FontSize = 10;
    shape.LineWidth = 1;
    // With OrgScala at kReference, a 300-pixel window draws at scale 1.
    shape.OrgScala = kReference;
    return shape;
}

// The size is passed in and shape.FontSize is not read, so the metrics used to predict the label
// do not depend on it.
QFont FontOf(const clsLine& shape, double points) {
    QFont font(shape.FontName);
    font.setPointSizeF(points);
    return font;
}

TEST(ShapePainter, LineAndItsLabelLandAtDoubledCoordinatesInADoubledWindow) {
    clsLine line = Shape(ShapeKind::Line);
    line.X1 = 20, line.Y1 = 40, line.X2 = 120, line.Y2 = 40;
    line.txt = QStringLiteral("WWW");
    line.TxtX = 150, line.TxtY = 100;
    const QFontMetricsF metrics(FontOf(line, 10));
    const double textWidth = metrics.horizontalAdvance(line.txt), textHeight = metrics.height();
    QRect labelAt300;
    for (int size : {300, 600}) {
        SCOPED_TRACE(size);
        const int f = size / kReference;
        auto window = Window(size);
        DispShape(*window, line);
        // The line, without its end point.
        EXPECT_EQ(At(*window, 20 * f, 40 * f), kRed);
        EXPECT_EQ(At(*window, 120 * f - 1, 40 * f), kRed);
        // The line's own end pixel stays black: from (20,40) to (120,40) at f = 1, pixel 119 is
        // red and pixel 120 is not.
        EXPECT_EQ(At(*window, 120 * f, 40 * f), kBlack);
        // The row just below stays black, so the one-pixel width is not scaled up in the doubled
        // window.
        EXPECT_EQ(At(*window, 20 * f, 40 * f + 1), kBlack);
        // The label: left edge at f x (TxtX - half the text width), top at
        // f x TxtY - (half its height) x f, in the shape's colour and size.
        const QRect label = InkBox(*window, [&](int, int y, QRgb c) { return c != kBlack && y > 60 * f; });
        ASSERT_FALSE(label.isEmpty());
        const double left = f * (line.TxtX - textWidth / 2), top = f * (line.TxtY - textHeight / 2);
        EXPECT_GE(label.left(), std::floor(left));
        // Glyph ink can start a few pixels to the right of the text's advance box, hence the slack
        // of 3.
        EXPECT_LE(label.left(), left + 3);
        EXPECT_GE(label.top(), std::floor(top));
        EXPECT_LE(label.bottom(), top + textHeight);
        if (size == 300) labelAt300 = label;
        else {
            // The font is not scaled (a glyph edge may fall one pixel apart).
            EXPECT_NEAR(label.width(), labelAt300.width(), 1);
            EXPECT_NEAR(label.height(), labelAt300.height(), 1);
        }
    }
    // At the reference width the label is centred on its centre.
    EXPECT_NEAR(labelAt300.center().x(), 150, 2);
    // The y tolerance is wider because the font height includes space above and below the glyph
    // ink.
    EXPECT_NEAR(labelAt300.center().y(), 100, 4);
}

TEST(ShapePainter, CircleAndFreehandSegmentScaleAndShowNoLabel) {
    clsLine circle = Shape(ShapeKind::Circle);
    circle.X1 = 100, circle.Y1 = 100, circle.X2 = 160, circle.Y2 = 160;
    circle.txt = QStringLiteral("60.0 mm");
    circle.TxtX = 130, circle.TxtY = 130;
    clsLine segment = Shape(ShapeKind::Freehand);
    segment.X1 = 10, segment.Y1 = 250, segment.X2 = 60, segment.Y2 = 250;
    segment.txt = QStringLiteral("5.0 mm");
    segment.TxtX = 35, segment.TxtY = 270;
    for (int size : {300, 600}) {
        SCOPED_TRACE(size);
        const double f = size / double(kReference);
        auto window = Window(size);
        DispShape(*window, circle);
        DispShape(*window, segment);
        // The circle's box runs from (100,100) to (160,160), so its centre is (130,130) and its
        // radius 30, each times f.
        const double cx = 130 * f, cy = 130 * f, r = 30 * f;
        int onRing = 0;
        // Every non-black pixel must lie on the segment's row or within 1.5 of the ring. Label ink
        // near either stored label centre would fail both tests, which is how the absence of a
        // label is checked.
        InkBox(*window, [&](int x, int y, QRgb c) {
            if (c == kBlack) return false;
            EXPECT_EQ(c, kRed);
            if (y == std::lround(250 * f)) {
                EXPECT_GE(x, 10 * f);
                EXPECT_LT(x, 60 * f);
            } else {
                EXPECT_NEAR(std::hypot(x - cx, y - cy), r, 1.5) << x << "," << y;
                ++onRing;
            }
            return false;
        });
        // Requires at least 80% of the circumference in pixels: at 600 px, r = 60 and the bound is
        // about 301.6.
        EXPECT_GT(onRing, 2 * M_PI * r * 0.8);
        EXPECT_EQ(At(*window, int(10 * f), int(250 * f)), kRed);
        EXPECT_EQ(At(*window, int(60 * f) - 1, int(250 * f)), kRed);
    }
}

TEST(ShapePainter, ArrowTipLiesOnTheScaledTipForEveryDirection) {
    // Where each direction's tip pixel lies in its picture.
    constexpr QPoint kTipInPicture[8] = {{31, 31}, {16, 31}, {0, 31}, {0, 16}, {0, 0}, {16, 0}, {31, 0}, {31, 16}};
    for (int size : {300, 600}) {
        for (int16_t direction = 0; direction < 8; ++direction) {
            SCOPED_TRACE(testing::Message() << size << " px, direction " << direction);
            clsLine arrow = Shape(ShapeKind::Arrow);
            // An arrow keeps its direction, 0 to 7, in LineWidth.
            arrow.LineWidth = direction;
            // The fractional tip x checks where the 32 x 32 picture is placed: at 600 px the tip
            // should fall near x = 300.5, y = 240.
            arrow.X2 = 150.25f, arrow.Y2 = 120;
            arrow.txt = QStringLiteral("3.0 mm");
            auto window = Window(size, kImageGrey);
            DispShape(*window, arrow);
            const double f = size / double(kReference);
            const QRect changed = InkBox(*window, [](int, int, QRgb c) { return c != kImageGrey; });
            ASSERT_FALSE(changed.isEmpty());
            // The picture is pasted unscaled, so even at f = 2 the changed area fits in 32 x 32.
            EXPECT_LE(changed.width(), 32);  // the picture keeps its size
            EXPECT_LE(changed.height(), 32);
            // The picture sits with its tip pixel on the scaled tip.
            const QPoint corner = changed.topLeft() - ArrowBox(direction).topLeft();
            const QPointF tipCentre = QPointF(corner + kTipInPicture[direction]) + QPointF(0.5, 0.5);
            EXPECT_NEAR(tipCentre.x(), 150.25 * f, 1.0);
            EXPECT_NEAR(tipCentre.y(), 120 * f, 1.0);
            EXPECT_EQ(window->Image().pixel(corner + kTipInPicture[direction]) & 0xFFFFFF, 0u);
            // Inside the picture's square: the arrow's colours on the arrow,
            // the image elsewhere.
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const QRgb drawn = ArrowPictures::Picture(direction).pixel(x, y) & 0xFFFFFF;
                    const QPoint p = corner + QPoint(x, y);
                    // White picture pixels let the image show through, and every other pixel is
                    // copied as drawn.
                    EXPECT_EQ(At(*window, p.x(), p.y()), drawn == 0xFFFFFF ? kImageGrey : drawn) << x << "," << y;
                }
        }
    }
}

TEST(ShapePainter, OpaqueLabelHidesTheImageBehindItsTextTransparentDoesNot) {
    for (int16_t transparent : {0, 1}) {
        SCOPED_TRACE(transparent);
        clsLine text = Shape(ShapeKind::Text);
        text.Transparent = transparent;
        // 0x00FFFF stored as blue-green-red shows as 0xFFFF00.
        text.FontColor = 0x00FFFF;  // yellow
        text.txt = QStringLiteral("Lesion A");
        text.TxtX = 150, text.TxtY = 150;
        text.X1 = 10, text.Y1 = 10, text.X2 = 200, text.Y2 = 10;  // not used by a text
        auto window = Window(300, kImageGrey);
        DispShape(*window, text);
        const QRect yellow = InkBox(*window, [](int, int, QRgb c) { return c == 0xFFFF00; });
        const QRect black = InkBox(*window, [](int, int, QRgb c) { return c == kBlack; });
        ASSERT_FALSE(yellow.isEmpty());
        EXPECT_NEAR(yellow.center().x(), 150, 3);
        // X1..X2 would put a line along y = 10; the grey left there shows that a text draws no
        // line.
        EXPECT_EQ(At(*window, 100, 10), kImageGrey);  // no line for a text
        if (transparent == 0) {
            EXPECT_TRUE(black.isEmpty());
        } else {
            // The window's black fills the text's whole cell around the glyphs.
            ASSERT_FALSE(black.isEmpty());
            EXPECT_TRUE(black.contains(yellow));
            const QFontMetricsF metrics(FontOf(text, 10));
            // With Transparent set to 1, the black background covers the text's advance width and
            // font height, not just the glyph ink.
            EXPECT_NEAR(black.width(), metrics.horizontalAdvance(text.txt), 1.5);
            EXPECT_NEAR(black.height(), metrics.height(), 1.5);
        }
    }
}

// Values only an edited measurement file can hold: the shape is skipped or
// drawn clamped, and the window is left as it was for the next shape.
TEST(ShapePainter, BadValuesAreSkippedOrClampedAndTheWindowStaysUsable) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    enum Outcome { Nothing, OnePixelRow, ThreePixelRows };
    struct Case {
        const char* what;
        int16_t kind, lineWidth, orgScala;
        float x2, txtX, fontSize;
        Outcome outcome;
    };
    const Case cases[] = {
        {"reference width 0", ShapeKind::Line, 1, 0, 200, 100, 10, Nothing},
        {"negative reference width", ShapeKind::Line, 1, -300, 200, 100, 10, Nothing},
        {"arrow direction 8", ShapeKind::Arrow, 8, 300, 200, 100, 10, Nothing},
        {"arrow direction -1", ShapeKind::Arrow, -1, 300, 200, 100, 10, Nothing},
        {"arrow direction 32767", ShapeKind::Arrow, 32767, 300, 200, 100, 10, Nothing},
        {"NaN point", ShapeKind::Line, 1, 300, nan, 100, 10, Nothing},
        {"infinite point", ShapeKind::Freehand, 1, 300, inf, 100, 10, Nothing},
        {"point far outside", ShapeKind::Line, 1, 300, 3e38f, 100, 10, Nothing},
        {"NaN label centre", ShapeKind::Line, 1, 300, 200, nan, 10, Nothing},
        {"NaN font size", ShapeKind::Line, 1, 300, 200, 100, nan, Nothing},
        {"unknown kind", 9, 1, 300, 200, 100, 10, Nothing},
        {"width 0", ShapeKind::Line, 0, 300, 200, 100, 10, OnePixelRow},
        {"negative width", ShapeKind::Freehand, -5, 300, 200, 100, 10, OnePixelRow},
        {"width 40", ShapeKind::Line, 40, 300, 200, 100, 10, ThreePixelRows},
        {"width 32767", ShapeKind::Freehand, 32767, 300, 200, 100, 10, ThreePixelRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsLine shape = Shape(c.kind);
        shape.LineWidth = c.lineWidth;
        shape.OrgScala = c.orgScala;
        shape.X1 = 20, shape.Y1 = 50, shape.X2 = c.x2, shape.Y2 = 50;
        shape.txt = QStringLiteral("label");
        shape.TxtX = c.txtX, shape.TxtY = 200;
        shape.FontSize = c.fontSize;
        auto window = Window(300);
        // These window settings differ from everything the shape uses, so the checks after
        // DispShape show that they were put back.
        window->DrawWidth = 2;
        window->ForeColor = Qt::green;
        window->SetFont(QFont(QStringLiteral("DejaVu Serif"), 9));
        const QFont font = window->Font();
        DispShape(*window, shape);
        EXPECT_EQ(window->DrawWidth, 2);
        EXPECT_EQ(window->ForeColor, QColor(Qt::green));
        EXPECT_EQ(window->Font(), font);
        const QRect line = InkBox(*window, [](int, int y, QRgb c) { return c != kBlack && y < 100; });
        switch (c.outcome) {
            case Nothing: EXPECT_EQ(CountUnlike(*window, kBlack), 0); break;
            // A width of 0 or below is drawn as one pixel, and the end pixel is excluded, so the
            // box runs over x = 20 to 199 on row 50.
            case OnePixelRow: EXPECT_EQ(line, QRect(20, 50, 180, 1)); break;
            case ThreePixelRows:
                // Very large widths are limited to a pen that covers rows 49 to 51.
                EXPECT_EQ(line.top(), 49);
                EXPECT_EQ(line.bottom(), 51);
                break;
        }
        // The next shape on the same window is drawn as usual.
        clsLine next = Shape(ShapeKind::Line);
        next.X1 = 10, next.Y1 = 280, next.X2 = 100, next.Y2 = 280;
        DispShape(*window, next);
        // The next line stays one pixel high on row 280, so the DrawWidth of 2 set on the window
        // before did not reach it.
        EXPECT_EQ(At(*window, 50, 280), kRed);
        EXPECT_EQ(At(*window, 50, 281), kBlack);
    }
}

TEST(ShapePainter, AbsurdFontSizesAreDrawnAtTheNearestSensibleSize) {
    const auto labelBox = [](float points) {
        clsLine text = Shape(ShapeKind::Text);
        text.txt = QStringLiteral("Ag");
        text.TxtX = 300, text.TxtY = 300;
        text.FontSize = points;
        text.OrgScala = 600;
        auto window = Window(600);
        DispShape(*window, text);
        return InkBox(*window, [](int, int, QRgb c) { return c != kBlack; });
    };
    // Sizes beyond the limits are clamped, so they give the same ink box as the limit itself.
    EXPECT_EQ(labelBox(1e6f).size(), labelBox(float(Shapes::kMaxFontSize)).size());
    EXPECT_EQ(labelBox(-3).size(), labelBox(float(Shapes::kMinFontSize)).size());
    // The window is 600 px at OrgScala 600, so the scale is 1 and the height reflects the clamped
    // maximum size itself.
    EXPECT_GT(labelBox(float(Shapes::kMaxFontSize)).height(), 150);
}

TEST(ShapePainter, ColourIsReadAsBlueGreenRedAndHighBitsAreIgnored) {
    const struct { int32_t stored; QRgb shown; } cases[] = {
        {0x0000FF, 0xFF0000}, {0x00FF00, 0x00FF00}, {0xFF0000, 0x0000FF}, {0x123456, 0x563412}, {-1, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        clsLine line = Shape(ShapeKind::Freehand);
        line.FontColor = c.stored;
        line.X1 = 0, line.Y1 = 5, line.X2 = 50, line.Y2 = 5;
        auto window = Window(300);
        DispShape(*window, line);
        EXPECT_EQ(At(*window, 10, 5), c.shown) << std::hex << c.stored;
    }
}

}  // namespace

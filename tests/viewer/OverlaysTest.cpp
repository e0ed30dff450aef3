// Overlays drawn on an image window by a render: header texts, scale bar
// and orientation letters; and the header-text picture. The windows'
// library slots stay empty, so a render shows black and every lit pixel
// belongs to an overlay.
#include "tests/viewer/RenderTestSupport.h"

namespace {

using namespace rendertest;

constexpr QRgb kYellow = 0xFFFFFF00;

TEST_F(RenderFixture, HeaderFontFollowsTheWindowWidth) {
    TextOnImages = true;
    DescribeLoaded(0, {.texts = {{fixtures::kRowPatientName, "XXX"}}});
    for (const auto& [width, points] : {std::pair{450, 10}, std::pair{400, 8}}) {
        Window(0).resize(width, width);
        Form().Promeni(0, false);
        EXPECT_EQ(Window(0).FontSize(), points) << width;
    }
}

TEST_F(RenderFixture, HeaderLinesFromTheTopAndTheBottom) {
    // Only row 0 carries a text; its line and side are varied. A text
    // stands in its line's band: from its top, one text height down.
    TextOnImages = true;
    DescribeLoaded(0, {.texts = {{fixtures::kRowPatientName, "XXX"}}});
    const int size = 256;
    const struct { int line, side; } cases[] = {{1, 0}, {12, 0}, {23, 0}, {23, 1}};
    for (const auto& c : cases) {
        HeaderLine[0] = static_cast<int16_t>(c.line);
        HeaderSide[0] = static_cast<int16_t>(c.side);
        Form().Promeni(0, false);
        const double textHeight = Window(0).TextHeight(QStringLiteral("XXX"));
        const double lineH = textHeight - 2;
        const double top = c.line == 1 ? 1 : c.line == 12 ? 11 * lineH + 1 : size - lineH - 2;
        const QRect text = NonBlackBounds(Picture(0));
        ASSERT_FALSE(text.isEmpty()) << c.line;
        EXPECT_GE(text.top(), std::floor(top)) << c.line;
        EXPECT_LT(text.bottom(), top + textHeight) << c.line;
        if (c.side == 0) {
            EXPECT_GE(text.left(), 2);
            EXPECT_LT(text.left(), 6);
        } else {
            // Right-aligned 2 pixels inside the window's width.
            EXPECT_LT(text.right(), size - 2);
            EXPECT_GE(text.right(), size - 6);
        }
    }
}

TEST_F(RenderFixture, ScaleBarForAKnownFieldOfView) {
    // 256 pixels over 150 mm rule both ways: 17.07 pixels per cm.
    DescribeLoaded(0, {.texts = {{fixtures::kRowFieldOfView, "FoV  75*150"}}});
    Form().Promeni(0, false);
    const double perCm = 256.0 / 15;
    EXPECT_NEAR(WinRecs[0].PixPerMmX, perCm / 10, 1e-9);
    EXPECT_NEAR(WinRecs[0].PixPerMmY, perCm / 10, 1e-9);

    const QImage picture = Picture(0);
    const double top = 128 - 5 * perCm;
    std::vector<int> ticks;
    for (int y = 0; y < 256; ++y) {
        // The bar runs from its top to 1 past 10 cm, its end point left out.
        const bool onBar = y >= std::floor(top) && y < std::floor(top + 10 * perCm + 1);
        EXPECT_EQ(picture.pixel(253, y) == kYellow, onBar) << y;
        if (picture.pixel(250, y) == kYellow) ticks.push_back(y);
        EXPECT_EQ(picture.pixel(251, y), picture.pixel(250, y)) << y;
        EXPECT_EQ(picture.pixel(252, y), picture.pixel(250, y)) << y;
        for (const int x : {249, 254, 255}) EXPECT_NE(picture.pixel(x, y), kYellow) << x << "," << y;
    }
    ASSERT_EQ(ticks.size(), 11u);
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], top + static_cast<double>(i) * perCm, 1) << i;
}

TEST_F(RenderFixture, NoScaleBarWithoutAUsableFieldOfView) {
    for (const char* fov : {"FoV 0*150", "FoV 75x150", "FoV -75*150", "FoV 75*1e999", ""}) {
        DescribeLoaded(0, {.texts = {{fixtures::kRowFieldOfView, fov}}});
        WinRecs[0].PixPerMmX = WinRecs[0].PixPerMmY = 5;
        Form().Promeni(0, false);
        EXPECT_EQ(WinRecs[0].PixPerMmX, 0) << fov;
        EXPECT_EQ(WinRecs[0].PixPerMmY, 0) << fov;
        EXPECT_TRUE(AllGray(Picture(0), 0)) << fov;
    }
}

TEST_F(RenderFixture, OrientationLettersAndTheirColours) {
    const QColor letter(255, 255, 100);
    const QColor white(255, 255, 255);
    struct Printed { const char* text; int x, y; QColor colour; };
    const struct {
        const char* orientation;
        const char* position;
        std::vector<Printed> letters;
    } cases[] = {
        {"Tra", "HFS", {{"A", 128, 1, letter}, {"L", 1, 128, letter}}},
        {"Tra", "FFS CR", {{"A", 128, 1, letter}, {"R", 1, 128, letter}}},
        {"Cor>Sag", "", {{"H", 128, 1, letter}, {"A", 1, 128, letter}, {"H", 128, 1, white}, {"R", 1, 128, white}}},
        {"tra", "", {}},
    };
    for (const auto& c : cases) {
        DescribeLoaded(0, {.texts = {{fixtures::kRowOrientation, c.orientation}, {fixtures::kRowPatientPosition, c.position}}});
        Form().Promeni(0, false);
        // The same letters printed on a black box of the window's size and font.
        PictureBox expected;
        expected.resize(Window(0).size());
        expected.SetBackColor(Qt::black);
        expected.SetFont(Window(0).Font());
        for (const Printed& p : c.letters) {
            expected.ForeColor = p.colour;
            expected.CurrentX = p.x;
            expected.CurrentY = p.y;
            expected.Print(QString::fromLatin1(p.text));
        }
        EXPECT_EQ(Picture(0), expected.Image()) << c.orientation << " " << c.position;
        // The window's own text colour comes back after the letters.
        EXPECT_EQ(Window(0).ForeColor, white) << c.orientation;
    }
}

// An orientation without letters leaves no letter colour behind: the
// header texts of every draw are white, as on the first.
TEST_F(RenderFixture, HeaderTextsKeepTheirColourFromDrawToDraw) {
    TextOnImages = true;
    DescribeLoaded(0, {.texts = {{fixtures::kRowPatientName, "XXX"}, {fixtures::kRowOrientation, "tra"}}});
    Form().Promeni(0, false);
    const QImage first = Picture(0);
    ASSERT_FALSE(NonBlackBounds(first).isEmpty());
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb pixel = first.pixel(x, y);
            ASSERT_EQ(qRed(pixel), qBlue(pixel)) << x << "," << y;  // grey shades of white only
        }
    }
    Form().Promeni(0, false);
    EXPECT_EQ(Picture(0), first);
}

TEST_F(RenderFixture, TextPictureHoldsTheActiveWindowsTexts) {
    Form().PicText->resize(300, 300);
    WinRecs[0].Content = 1;
    WinRecs[1].HeaderText[0] = QStringLiteral("XXX");                // line 1, left
    WinRecs[1].HeaderText[13] = QStringLiteral("XXXXXXXXXXXXXXXX");  // line 18 (9th line), right, cut to 12
    Form().DispText(1);
    const QImage picture = Form().PicText->Image();
    const QRect left = NonBlackBounds(picture.copy(0, 0, 140, 12));
    EXPECT_FALSE(left.isEmpty());
    EXPECT_GE(left.left(), 5);
    const QRect right = NonBlackBounds(picture.copy(0, 96, 300, 12));
    EXPECT_FALSE(right.isEmpty());
    EXPECT_GE(right.left(), 140);
    EXPECT_LT(right.right(), 140 + Form().PicText->TextWidth(QStringLiteral("XXXXXXXXXXXX")));
    EXPECT_EQ(NonBlackBounds(picture), left | right.translated(0, 96));

    // An empty active window leaves the picture cleared.
    WinRecs[0].Content = 0;
    Form().DispText(1);
    EXPECT_TRUE(NonBlackBounds(Form().PicText->Image()).isEmpty());
}

}  // namespace

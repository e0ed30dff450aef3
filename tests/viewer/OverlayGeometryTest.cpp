/*
 * Tests the pure geometry behind the image-window overlays: header font size and text placement,
 * field-of-view parsing and the scale bar built from it, orientation letter placement and colour,
 * header-text picture lines, the colour readout text and the pad marker position. Each test calls
 * one function with fixed window sizes and checks exact coordinates, so the expected values show
 * how each number is derived. The scale-bar tests reuse texts the parser rejects and expect zero
 * spacing and no bar for them.
 */
#include "viewer/OverlayGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The cut is at 400: only widths strictly above it get 10 points, so 401 already switches.
TEST(OverlayGeometry, HeaderFontIsLargerOnWindowsWiderThan400Pixels) {
    EXPECT_EQ(HeaderFontSize(450), 10);
    EXPECT_EQ(HeaderFontSize(401), 10);
    EXPECT_EQ(HeaderFontSize(400), 8);
}

TEST(OverlayGeometry, HeaderLinesFromTheTopAndFromTheBottom) {
    const double lineH = 14;
    const double scaleH = 300;
    const struct { int line; double top; } cases[] = {
        {1, 1},
        {12, 11 * lineH + 1},
        {13, scaleH - 11 * lineH - 2},
        {23, scaleH - lineH - 2},
    };
    for (const auto& c : cases) EXPECT_EQ(HeaderTextTop(c.line, lineH, scaleH), c.top) << c.line;
    EXPECT_EQ(HeaderTextLeft(0, 450, 80), 2);
    // 450 − 80 − 2 = 368: a right-side text starts its own width plus 2 pixels in from the right
    // edge.
    EXPECT_EQ(HeaderTextLeft(1, 450, 80), 368);  // ends 2 px inside the outer width
}

TEST(OverlayGeometry, FieldOfViewTakesBothLeadingNumbersAroundTheStar) {
    const struct { const char* text; double h, v; } good[] = {
        {"FoV  75*150", 75, 150},
        {"FoV 230*230 mm", 230, 230},
        {"75*150", 75, 150},  // no blank: the whole text
        {"FoV 12.5* 7", 12.5, 7},
    };
    for (const auto& c : good) {
        const std::optional<FieldOfView> fov = ParseFieldOfView(QString::fromLatin1(c.text));
        ASSERT_TRUE(fov.has_value()) << c.text;
        EXPECT_EQ(fov->Horizontal, c.h) << c.text;
        EXPECT_EQ(fov->Vertical, c.v) << c.text;
    }
    // Without a usable extent there is no spacing at all (no division by 0).
    for (const char* bad : {"FoV 75", "", "FoV 0*150", "FoV 75*0", "FoV -75*150", "FoV abc*150", "FoV 1e999*150"}) {
        // Each rejected text lacks a star, has an extent of zero or below, is not a number, or
        // overflows to infinity.
        EXPECT_FALSE(ParseFieldOfView(QString::fromLatin1(bad)).has_value()) << bad;
    }
}

TEST(OverlayGeometry, ScaleBarOfA256WindowWithFieldOfView75By150) {
    const ScaleBar bar = ComputeScaleBar(QStringLiteral("FoV  75*150"), 256, 256);
    // 34.13 units per cm across and 17.07 down: the smaller one rules both.
    const double perCm = 256 * 10 / 150.0;
    EXPECT_NEAR(bar.PixPerMmX, 1.70667, 1e-5);
    EXPECT_EQ(bar.PixPerMmX, bar.PixPerMmY);
    ASSERT_TRUE(bar.Visible);
    // The bar is centred on half the height, 128, so its top lies 5 cm above: 128 − 85.33 = 42.67.
    const double top = 128 - 5 * perCm;
    // The bar stands at x 253, 3 pixels inside the 256 width, and reaches 10 cm plus the 1 pixel
    // the line leaves out.
    EXPECT_EQ(bar.Bar, (OverlaySegment{253, top, 253, top + 10 * perCm + 1}));
    EXPECT_NEAR(bar.Bar.Y2 - bar.Bar.Y1, 170.667 + 1, 1e-3);  // 10 cm and the end point the line leaves out
    // There are 11 ticks, one per cm from 0 to 10, each running 3 pixels left of the bar from x
    // 250 to 253.
    EXPECT_EQ(bar.Ticks[0], (OverlaySegment{250, top, 253, top}));
    EXPECT_NEAR(bar.Ticks[10].Y1, top + 10 * perCm, 1e-9);
    EXPECT_EQ(bar.Ticks[10].X1, 250);
}

TEST(OverlayGeometry, EqualExtentsInASquareWindowGiveTenCentimetresOfTheImage) {
    const ScaleBar bar = ComputeScaleBar(QStringLiteral("FoV 200*200"), 512, 512);
    // 512 pixels over 200 mm gives 2.56 per mm, so 10 cm of image spans 256 pixels.
    EXPECT_NEAR(bar.PixPerMmX, 2.56, 1e-12);
    EXPECT_NEAR(bar.Bar.Y2 - bar.Bar.Y1, 256 + 1, 1e-9);
}

TEST(OverlayGeometry, NoUsableFieldOfViewGivesNoSpacingAndNoBar) {
    for (const char* text : {"FoV 75", "FoV 0*150", "FoV -1*-1"}) {
        const ScaleBar bar = ComputeScaleBar(QString::fromLatin1(text), 256, 256);
        EXPECT_EQ(bar.PixPerMmX, 0) << text;
        EXPECT_EQ(bar.PixPerMmY, 0) << text;
        EXPECT_FALSE(bar.Visible) << text;
    }
}

struct LetterCase {
    const char* orientation;
    const char* position;
    std::vector<const char*> letters;  // top, left of each pair in order
};

TEST(OverlayGeometry, OrientationLettersFollowTheNamedPlanes) {
    // For transverse images the left letter comes from the patient position: "HFS CR" gives R and
    // plain "HFS" gives L.
    const LetterCase cases[] = {
        {"Sag", "", {"H", "A"}},
        {"Cor", "", {"H", "R"}},
        {"Tra", "HFS CR", {"A", "R"}},
        {"Tra", "HFS", {"A", "L"}},
        {"Cor>Sag 12", "", {"H", "A", "H", "R"}},  // both pairs, Sag tested first
        {"sag", "", {}},                             // the tests are case-sensitive
        {"", "", {}},
    };
    for (const LetterCase& c : cases) {
        // The top letter sits at (width/2, 1) and the left one at (1, height/2). The first pair
        // takes the letter colour and a second pair white.
        const OrientationLetters out = PlaceOrientationLetters(256, 256, false, 0, 0, QString::fromLatin1(c.orientation),
                                                               QString::fromLatin1(c.position));
        ASSERT_EQ(out.Letters.size(), c.letters.size()) << c.orientation;
        for (size_t i = 0; i < c.letters.size(); ++i) {
            const OrientationLetter& letter = out.Letters[i];
            EXPECT_EQ(letter.Text, QString::fromLatin1(c.letters[i])) << c.orientation << " " << i;
            const bool top = i % 2 == 0;
            EXPECT_EQ(letter.X, top ? 128 : 1) << c.orientation << " " << i;
            EXPECT_EQ(letter.Y, top ? 1 : 128) << c.orientation << " " << i;
            EXPECT_EQ(letter.Colour, i < 2 ? kOrientationLetterColour : kWhite) << c.orientation << " " << i;
        }
        // The window keeps the last colour set: white after any pair.
        EXPECT_EQ(out.ForeColourAfter, c.letters.empty() ? kOrientationLetterColour : kWhite) << c.orientation;
    }
}

TEST(OverlayGeometry, TopLetterMovesBelowALongFirstHeaderLine) {
    const QString sag = QStringLiteral("Sag");
    // With header texts on, the top letter drops to the line height (14) when the first line's
    // width plus 5 exceeds half the window width.
    const struct { bool textOn; double firstWidth; double y; } cases[] = {
        {true, 124, 14},   // 124 + 5 > 128
        {true, 123, 1},    // 128 is not greater than 128
        {false, 200, 1},   // no header texts on the image
    };
    for (const auto& c : cases) {
        const OrientationLetters out = PlaceOrientationLetters(256, 256, c.textOn, c.firstWidth, 14, sag, {});
        EXPECT_EQ(out.Letters.at(0).Y, c.y) << c.firstWidth;
        EXPECT_EQ(out.Letters.at(1).Y, 128) << c.firstWidth;
    }
    // The left letter's height is half the window, halves to even.
    EXPECT_EQ(PlaceOrientationLetters(256, 257, false, 0, 0, sag, {}).Letters.at(1).Y, 128);
    // 257/2 = 128.5 rounds to 128 and 259/2 = 129.5 rounds to 130, both to the even neighbour.
    EXPECT_EQ(PlaceOrientationLetters(256, 259, false, 0, 0, sag, {}).Letters.at(1).Y, 130);
}

TEST(OverlayGeometry, TextPictureLinesCloseTheGapAndRightAlignInTwelveCharacters) {
    // Rows are 12 pixels: y = (line − 1)·12, with lines above 10 first moved up by 9. Left texts
    // start at x 5 and right texts at x 140, padded or cut to 12 characters.
    const struct { int line, side; const char* text; int x, y; const char* shown; } cases[] = {
        {1, 0, "DOE^JOHN", 5, 0, "DOE^JOHN"},
        {11, 0, "x", 5, 120, "x"},   // line 11 keeps its place
        {19, 0, "t2_se", 5, 108, "t2_se"},  // 18 above 10: moved up by 9
        {2, 1, "VB33A", 140, 12, "       VB33A"},
        {20, 1, "FoV  75*150 mm", 140, 120, "FoV  75*150 "},
    };
    for (const auto& c : cases) {
        const TextPictureLine line = PlaceTextPictureLine(c.line, c.side, QString::fromLatin1(c.text));
        EXPECT_EQ(line.X, c.x) << c.text;
        EXPECT_EQ(line.Y, c.y) << c.text;
        EXPECT_EQ(line.Text, QString::fromLatin1(c.shown)) << c.text;
    }
}

// Sets just the three fields the readout and pad-marker tests vary; every other field keeps its
// default.
WindowRec RecordWith(int16_t maxPixel, float scale, float offset) {
    WindowRec rec;
    rec.MaxPixel = maxPixel;
    rec.DispScale = scale;
    rec.DispOffset = offset;
    return rec;
}

TEST(OverlayGeometry, ReadoutCutsDownToTheIntegerBelow) {
    // 102.4 becomes 102 and −35.6 becomes −36: a floor, not a cut toward zero.
    EXPECT_EQ(ColorLabelText(RecordWith(4095, 102.4F, -35.6F)), QStringLiteral("M:4095  S:102  O:-36"));
    EXPECT_EQ(ColorLabelText(RecordWith(0, 3, 0)), QStringLiteral("M:0  S:3  O:0"));
    // A largest value above 32767 is read as unsigned.
    EXPECT_EQ(ColorLabelText(RecordWith(-1, 128, 512)), QStringLiteral("M:65535  S:128  O:512"));
}

TEST(OverlayGeometry, PadMarkerAcrossFollowsTheOffset) {
    const struct { float offset; double left; } cases[] = {
        {0, 1600 - 50},    // centre in the middle
        {512, -50},        // centre on the left edge
        {-512, 3200 - 50}, // centre on the right edge
    };
    for (const auto& c : cases) {
        // The three cases fit left = 1600·(1 − offset/512) − 50, which centres the 100-wide marker
        // on a point that moves across the 3200 width.
        const PadMarkerPosition m = PlacePadMarker(RecordWith(4095, 100, c.offset), 3200, 855, 100, 60);
        ASSERT_TRUE(m.Left.has_value()) << c.offset;
        EXPECT_EQ(*m.Left, c.left) << c.offset;
    }
}

TEST(OverlayGeometry, PadMarkerDownFollowsTheDivisorOnALogScale) {
    const struct { int16_t maxPixel; float scale; std::optional<double> top; } cases[] = {
        {4095, 128, -30},       // centre on the top edge
        {4095, 500, -30},       // above 128 counts as 128
        {1024, 16, 855 / 2.0 - 30},  // ln 8 / ln 64 = 1/2
        {128, 64, 855 - 30},    // ln 1 = 0: bottom edge
        {128, 128, std::nullopt},   // m / s = 1: keeps its height
        {0, 100, std::nullopt},     // no logarithm of 0
        {4095, 0, std::nullopt},
        {4095, -5, std::nullopt},
    };
    for (const auto& c : cases) {
        // The cases fit top = 855·ln(128/s)/ln(m/s) − 30, with s capped at 128 and 30 being half
        // the 60 height. For 1024 and 16 this is ln 8 / ln 64 = 1/2. A ratio of 1 makes the
        // divisor 0, and m = 0 or s ≤ 0 gives no logarithm, so Top stays empty.
        const PadMarkerPosition m = PlacePadMarker(RecordWith(c.maxPixel, c.scale, 0), 3200, 855, 100, 60);
        ASSERT_EQ(m.Top.has_value(), c.top.has_value()) << c.maxPixel << " " << c.scale;
        if (c.top) {
            EXPECT_NEAR(*m.Top, *c.top, 1e-9) << c.maxPixel << " " << c.scale;
        }
    }
    // A NaN offset leaves no across position.
    EXPECT_FALSE(PlacePadMarker(RecordWith(4095, 100, NAN), 3200, 855, 100, 60).Left.has_value());
}

}  // namespace

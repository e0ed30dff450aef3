// The tools panel's decisions without widgets: the palette's pixels, the
// pick rule, the font sizes and the clamping of stored values.
#include "annotate/ToolsSettings.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace ToolsSettings;

// The squares' colours as designed: red, green, blue in hexadecimal.
constexpr uint32_t kDesignedRgb[4][8] = {
    {0xFFFFFF, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF},
    {0xE0E0E0, 0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF},
    {0xC0C0C0, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF},
    {0xA0A0A0, 0xC00000, 0xC04000, 0xC0C000, 0x00C000, 0x00C0C0, 0x0000C0, 0xC000C0},
};

// Splits a designed red-green-blue value into its three bytes for ColourValue; for example,
// 0xFF8000 becomes ColourValue(255, 128, 0).
int64_t Platform(uint32_t rgb) { return ColourValue((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

TEST(Palette, EverySquareIsItsDesignedColourFromEdgeToEdge) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Squares start at 3 and step 17, each 14 pixels wide (left to left + 13). For
            // example, row 1, column 2 spans x 37 to 50 and y 20 to 33.
            const int left = 3 + 17 * column, top = 3 + 17 * row;
            const int64_t want = Platform(kDesignedRgb[row][column]);
            // The four corners and the middle must all carry the designed colour.
            for (const auto& [x, y] : {std::pair{left, top}, {left + 13, top}, {left, top + 13},
                                       {left + 13, top + 13}, {left + 7, top + 7}}) {
                EXPECT_EQ(PaletteColourAt(x, y), want) << row << "," << column << " at " << x << "," << y;
            }
            // The 1-pixel frame around it is black.
            for (const auto& [x, y] : {std::pair{left - 1, top + 5}, {left + 14, top + 5}, {left + 5, top - 1},
                                       {left + 5, top + 14}, {left - 1, top - 1}}) {
                EXPECT_EQ(PaletteColourAt(x, y), 0) << row << "," << column << " at " << x << "," << y;
            }
        }
    }
}

TEST(Palette, GroundEdgeAndOutside) {
    const struct {
        int x, y;
        int64_t want;
    } cases[] = {
        {1, 1, 0x808080},     {18, 10, 0x808080},  {10, 18, 0x808080},  {137, 40, 0x808080},
        {138, 70, 0x808080},  {69, 69, 0x808080},  {0, 30, 0},          {139, 30, 0},
        {60, 0, 0},           {60, 71, 0},         {-1, 10, -1},        {140, 10, -1},
        {10, -1, -1},         {10, 72, -1},
    };
    // The palette covers x 0 to 139 and y 0 to 71. Its outer edge is black (0), anything outside
    // it reads -1, and the ground between squares is grey. For example, x = 18 lies between column
    // 0's frame at 17 and column 1's frame at 19.
    for (const auto& c : cases) EXPECT_EQ(PaletteColourAt(c.x, c.y), c.want) << c.x << "," << c.y;
}

TEST(Palette, APickNeverGivesBlackOrNothing) {
    // Outside (-1) and a black frame (0) both turn into 1, so a pick always yields a usable
    // colour. Other values come back unchanged in these cases.
    EXPECT_EQ(PickedColour(-1), 1);
    EXPECT_EQ(PickedColour(0), 1);
    EXPECT_EQ(PickedColour(0x808080), 0x808080);
    EXPECT_EQ(PickedColour(Platform(0xFF0000)), 255);
    EXPECT_EQ(PickedColour(0xFFFFFF), 0xFFFFFF);
}

TEST(FontSizes, ThirtyThreeSizesFromEightToSeventyTwoByTwo) {
    const QStringList sizes = FontSizeTexts();
    ASSERT_EQ(sizes.size(), 33);
    EXPECT_EQ(sizes.first(), "8");
    EXPECT_EQ(sizes[1], "10");
    EXPECT_EQ(sizes.last(), "72");
    // Entry i is 8 + 2i, so index 32, the last of 33, is 72.
    for (int i = 0; i < sizes.size(); ++i) EXPECT_EQ(sizes[i].toInt(), 8 + 2 * i);
}

TEST(Clamping, StoredValuesComeBackUsable) {
    const struct {
        int in, sizeIndex, width, transparent;
    } cases[] = {
        {-5, 0, 1, 1}, {0, 0, 1, 0}, {1, 1, 1, 1}, {2, 2, 2, 1}, {3, 3, 3, 1}, {7, 7, 3, 1}, {32, 32, 3, 1},
        {40, 32, 3, 1},
    };
    // Font size indexes are held to 0 to 32 and line widths to 1 to 3. Transparency stays 0 only
    // for 0; any other value, negatives included, becomes 1.
    for (const auto& c : cases) {
        EXPECT_EQ(ClampFontSizeIndex(c.in), c.sizeIndex) << c.in;
        EXPECT_EQ(ClampLineWidth(c.in), c.width) << c.in;
        EXPECT_EQ(ClampFontTransparent(c.in), c.transparent) << c.in;
    }
    // Colours from 0 to 0xFFFFFF are kept; anything below or above falls back to kDefaultMColor.
    EXPECT_EQ(ValidColourOr(0), 0);
    EXPECT_EQ(ValidColourOr(0xFFFFFF), 0xFFFFFF);
    EXPECT_EQ(ValidColourOr(-1), kDefaultMColor);
    EXPECT_EQ(ValidColourOr(0x1000000), kDefaultMColor);
    EXPECT_EQ(ValidColourOr(INT32_MAX), kDefaultMColor);
}

}  // namespace

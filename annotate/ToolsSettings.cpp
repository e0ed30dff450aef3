/*
 * Reads and writes the tools panel's stored settings through SettingsStore, and clamps each number
 * read back so the panel gets a usable font size, line width, transparency and colour. It also
 * lists the font sizes as text. For the palette picture, each coordinate is placed on its own axis
 * as a square's colour, a frame or the grey ground, and the two results are combined into the
 * pixel's colour, which PickedColour then turns into the stored pick.
 */
#include "annotate/ToolsSettings.h"

#include "platform/SettingsStore.h"

#include <algorithm>
#include <array>

namespace ToolsSettings {

// Clamps before computing, so index 40 gives 8 + 2 × 32 = 72 and index -3 gives 8.
int FontSizeOfIndex(int index) { return 8 + 2 * ClampFontSizeIndex(index); }

QStringList FontSizeTexts() {
    QStringList texts;
    for (int index = 0; index < kFontSizeCount; ++index) texts << QString::number(FontSizeOfIndex(index));
    return texts;
}

int ClampFontSizeIndex(int index) { return std::clamp(index, 0, kFontSizeCount - 1); }

int ClampLineWidth(int width) { return std::clamp(width, 1, 3); }

int ClampFontTransparent(int value) { return value == 0 ? 0 : 1; }

// Both a negative value and 0x1000000 fall outside the range and give the fallback.
int32_t ValidColourOr(int64_t value, int32_t fallback) {
    return value >= 0 && value <= 0xFFFFFF ? static_cast<int32_t>(value) : fallback;
}

int32_t ReadMColor() {
    // A stored number beyond 32 bits saturates, so it stays out of range.
    return ValidColourOr(SettingsStore::GetInt(kMColorKey, kDefaultMColor));
}

void SaveMColor(int32_t colour) { SettingsStore::SaveInt(kMColorKey, colour); }

TextSettings ReadTextSettings() {
    using namespace SettingsStore;
    TextSettings s;
    s.FontName = GetText(kFontNameKey, kDefaultFontName);
    s.FontSizeIndex = ClampFontSizeIndex(GetInt(kFontSizeKey, kDefaultFontSizeIndex));
    s.Bold = GetBool(kFontBoldKey, false);
    s.Italic = GetBool(kFontItalicKey, false);
    s.Underline = GetBool(kFontUnderlineKey, false);
    s.FontTransparent = ClampFontTransparent(GetInt(kFontTransparentKey, kDefaultFontTransparent));
    s.LineWidth = ClampLineWidth(GetInt(kLineWidthKey, kDefaultLineWidth));
    return s;
}

void SaveTextSettings(const TextSettings& s) {
    using namespace SettingsStore;
    SaveText(kFontNameKey, s.FontName);
    SaveInt(kFontSizeKey, s.FontSizeIndex);
    SaveBool(kFontBoldKey, s.Bold);
    SaveBool(kFontItalicKey, s.Italic);
    SaveBool(kFontUnderlineKey, s.Underline);
    SaveInt(kLineWidthKey, s.LineWidth);
    SaveInt(kFontTransparentKey, s.FontTransparent);
}

namespace {

// The squares' colours as red, green, blue in hexadecimal, row by row.
constexpr std::array<std::array<int32_t, kPaletteColumns>, kPaletteRows> kSquareRgb{{
    {0xFFFFFF, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF},
    {0xE0E0E0, 0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF},
    {0xC0C0C0, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF},
    {0xA0A0A0, 0xC00000, 0xC04000, 0xC0C000, 0x00C000, 0x00C0C0, 0x0000C0, 0xC000C0},
}};

enum class Band { Colour, Frame, Ground };

// Where one coordinate lies along the grid of count squares.
Band BandAt(int position, int count, int* square) {
    // Worked along one axis: position 2 gives offset 0 (frame); 3 to 16 give within 1 to 14
    // (colour); 17 gives 15 (frame); 18 gives 16 (ground); 19 gives offset 17, square 1, within 0
    // (frame).
    const int offset = position - (kSquareStart - 1);  // 0 at the first frame
    // Position 1 lies before the first frame and is ground.
    if (offset < 0) return Band::Ground;
    const int index = offset / kSquarePitch;
    const int within = offset % kSquarePitch;  // 0 frame, 1..14 colour, 15 frame, 16 ground
    // Past the last square (position 138 across gives index 8) is ground, and *square is left
    // untouched.
    if (index >= count) return Band::Ground;
    *square = index;
    if (within == 0 || within == kSquareSize + 1) return Band::Frame;
    if (within <= kSquareSize) return Band::Colour;
    return Band::Ground;
}

}  // namespace

int32_t SquareColour(int row, int column) {
    if (row < 0 || row >= kPaletteRows || column < 0 || column >= kPaletteColumns) return -1;
    const int32_t rgb = kSquareRgb[row][column];
    // Turns the table's 0xRRGGBB into the platform's 0x00BBGGRR: 0xFF8000 gives red 255, green
    // 128, blue 0, which is 0x0080FF.
    return ColourValue((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int64_t PaletteColourAt(int x, int y) {
    if (x < 0 || y < 0 || x >= kPaletteWidth || y >= kPaletteHeight) return -1;
    // The outer edge is checked before the bands, because the band arithmetic would call position
    // 139 ground.
    if (x == 0 || y == 0 || x == kPaletteWidth - 1 || y == kPaletteHeight - 1) return 0;  // outer edge
    int column = -1, row = -1;
    const Band across = BandAt(x, kPaletteColumns, &column);
    const Band down = BandAt(y, kPaletteRows, &row);
    // Ground is checked before frame, so a point that is frame on one axis and ground on the other
    // shows grey.
    if (across == Band::Ground || down == Band::Ground) return kPaletteGround;
    if (across == Band::Frame || down == Band::Frame) return 0;
    return SquareColour(row, column);
}

int32_t PickedColour(int64_t pixel) { return pixel <= 0 ? 1 : static_cast<int32_t>(pixel); }

}  // namespace ToolsSettings

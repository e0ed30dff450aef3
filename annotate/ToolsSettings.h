// The decisions of the tools panel that need no widgets: its stored
// settings (keys, defaults, and the clamping that keeps a bad stored value
// from leaving the panel without a usable font, size, width or colour), the
// list of font sizes, and the colour palette's geometry and pick.
//
// Colours are platform colour values: red in the low byte, then green, then
// blue (0x00BBGGRR).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace ToolsSettings {

// ---- stored settings (section "Settings", every value text) ----------------
//
//   key                  meaning                              default  written by
//   MColor               measurement colour, decimal          255      a palette pick
//   FontName             text font name                       Arial    SetParam
//   FontSize             index into the size list (0 = 8 pt)  1        SetParam
//   FontBold, FontItalic, FontUnderline   "True"/"False"      False    SetParam
//   CurLineWidth         line width 1 to 3                    1        SetParam
//   CurFontTransparent   0 transparent labels, 1 opaque       1        SetParam
//
// The window locks and the subtraction switch are never stored.
inline const QString kMColorKey = QStringLiteral("MColor");
inline const QString kFontNameKey = QStringLiteral("FontName");
inline const QString kFontSizeKey = QStringLiteral("FontSize");
inline const QString kFontBoldKey = QStringLiteral("FontBold");
inline const QString kFontItalicKey = QStringLiteral("FontItalic");
inline const QString kFontUnderlineKey = QStringLiteral("FontUnderline");
inline const QString kLineWidthKey = QStringLiteral("CurLineWidth");
inline const QString kFontTransparentKey = QStringLiteral("CurFontTransparent");

constexpr int32_t kDefaultMColor = 255;  // red
inline const QString kDefaultFontName = QStringLiteral("Arial");
constexpr int kDefaultFontSizeIndex = 1;  // 10 points
constexpr int kDefaultLineWidth = 1;
constexpr int kDefaultFontTransparent = 1;

// ---- font sizes: "8", "10", ... "72" -----------------------------------------
constexpr int kFontSizeCount = 33;
int FontSizeOfIndex(int index);  // 8 + 2 x index, for an index inside the list
QStringList FontSizeTexts();

// ---- clamping of values read back ----------------------------------------------
// An index outside the list goes to its nearer end.
int ClampFontSizeIndex(int index);
// A width outside 1 to 3 goes to the nearer of the two.
int ClampLineWidth(int width);
// 0 stays 0 (transparent); any other number is 1 (opaque), as the check box
// shows it.
int ClampFontTransparent(int value);
// A colour outside 0 to 0xFFFFFF is no colour: the default red.
int32_t ValidColourOr(int64_t value, int32_t fallback = kDefaultMColor);

// The text settings as InitRtf restores them, already clamped.
struct TextSettings {
    QString FontName = kDefaultFontName;
    int FontSizeIndex = kDefaultFontSizeIndex;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int FontTransparent = kDefaultFontTransparent;
    int LineWidth = kDefaultLineWidth;
};

int32_t ReadMColor();
void SaveMColor(int32_t colour);
TextSettings ReadTextSettings();
// Stores every text setting, as SetParam does (the line width as it stands,
// also 0 when no width button is pressed).
void SaveTextSettings(const TextSettings& settings);

// ---- colour palette ------------------------------------------------------------
// A picture of 140 x 72 pixels: 4 rows of 8 colour squares of 14 x 14
// pixels, each in a 1-pixel black frame, on a grey ground inside a 1-pixel
// black outer edge. The squares' colour starts at pixel 3 and repeats every
// 17 pixels in both directions, so the frames lie at 2 and 17 (+ 17 k) and
// the ground shows at 1 and 18 between them.
constexpr int kPaletteWidth = 140;
constexpr int kPaletteHeight = 72;
constexpr int kPaletteColumns = 8;
constexpr int kPaletteRows = 4;
constexpr int kSquareStart = 3;
constexpr int kSquareSize = 14;
constexpr int kSquarePitch = 17;
constexpr int32_t kPaletteGround = 0x808080;  // grey (128, 128, 128)

constexpr int32_t ColourValue(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
constexpr int RedOf(int32_t colour) { return colour & 0xFF; }
constexpr int GreenOf(int32_t colour) { return (colour >> 8) & 0xFF; }
constexpr int BlueOf(int32_t colour) { return (colour >> 16) & 0xFF; }

// The colour of square (row, column), both 0-based; -1 outside the grid.
int32_t SquareColour(int row, int column);

// The colour of palette pixel (x, y); -1 for a point outside the picture.
int64_t PaletteColourAt(int x, int y);

// The colour a pick takes from the pixel it read: a point outside the
// picture (-1) or pure black (a frame, the outer edge) gives 1, a near-black
// red, so that the pick always yields a drawable colour other than 0.
int32_t PickedColour(int64_t pixel);

}  // namespace ToolsSettings

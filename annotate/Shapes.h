// Shapes of the image windows: the stored measurement or drawing `clsLine`,
// the four per-window lists `WindowLines`, and the pure decisions of drawing
// a stored shape onto a window of any size (scaling, clamping, label and
// arrow placement). Plain C++ and Qt Core; the painter and the tools use it.
#pragma once

#include "viewer/ImageWindowCount.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Kinds of shape; equal to the tool (`MType`) that made the shape.
namespace ShapeKind {
constexpr int16_t Line = 0;      // straight line with its length label
constexpr int16_t Circle = 1;    // circle given by its bounding square
constexpr int16_t Text = 2;      // a label only
constexpr int16_t Freehand = 3;  // one segment of a freehand figure
constexpr int16_t Arrow = 4;     // arrow picture, tip at (X2, Y2)
}  // namespace ShapeKind

// One stored shape. Members in this order and of these widths (Integer
// 16-bit, Long 32-bit, Single float). Coordinates are pixels of a window
// whose inner width was OrgScala.
struct clsLine {
    int16_t objType = 0;
    int32_t FontColor = 0;  // 0x00BBGGRR
    QString FontName;
    float FontSize = 0;     // points, drawn unscaled
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    int16_t Transparent = 0;  // label background: 0 transparent, 1 opaque
    int16_t LineWidth = 0;    // pixels; for an arrow its direction 0 to 7
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;  // tip of an arrow
    float Y2 = 0;
    QString txt;
    float TxtX = 0;  // label centre
    float TxtY = 0;
    int16_t OrgScala = 0;              // reference window width
    const void* LineCol = nullptr;     // kept for the record's shape; never set or read
};

// One window's shapes in insertion order (= drawing and saving order). The
// list owns its shapes; they are appended without a key.
using ShapeList = std::vector<clsLine>;

extern std::array<ShapeList, kImageWindows> WindowLines;

// Empties every window's list (the state of a fresh start).
void ResetShapesState();

namespace Shapes {
// Empties window `window`'s list (ClearShape); any other index does nothing.
void ClearShape(int window);
}  // namespace Shapes

namespace Shapes {

// Drawing limits for values that only an edited file can bring: a line width
// outside what the tools panel offers is drawn at the nearest offered width,
// a font size outside these bounds at the nearest bound.
constexpr int kMinLineWidth = 1;
constexpr int kMaxLineWidth = 3;
constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 200;
constexpr int kArrowDirections = 8;
// Scaled points further out than this many pixels are not drawn: the
// painter's fixed-point arithmetic overflows long before a float does.
constexpr double kMaxCoordinate = 1e6;

// A stored shape mapped onto a window of the current size. All values are
// finite. The shape itself is never changed.
struct ScaledShape {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double TxtX = 0, TxtY = 0;  // scaled label centre
    double factor = 1;          // window width / OrgScala
    double heightFactor = 1;    // window height / OrgScala (vertical label offset)
    int penWidth = 1;           // clamped line width (not used for arrows)
    int arrowDirection = -1;    // 0 to 7 for an arrow, -1 otherwise
    double fontSize = 10;       // clamped point size, not scaled
};

// Maps `shape` onto a window of the given inner size. Returns nullopt when
// the shape cannot be drawn: reference width 0 or below, a coordinate or
// size that is not finite, a scaled point beyond kMaxCoordinate, an arrow whose
// direction is outside 0 to 7, or a window size that is not positive.
std::optional<ScaledShape> ScaleToWindow(const clsLine& shape, double windowWidth, double windowHeight);

// Whether the kind carries a drawn label (lines and texts do).
bool HasDrawnLabel(int16_t objType);

// Top-left print position of a label of the given text size (in pixels) so
// that it is centred on the label centre at the reference width; at another
// width the offset from the scaled centre grows with the window while the
// font keeps its size.
struct PointF {
    double x = 0;
    double y = 0;
};
PointF LabelTopLeft(const ScaledShape& scaled, double textWidth, double textHeight);

// Top-left corner of an arrow picture of size w x h whose tip is at
// (tipX, tipY), for direction 0 to 7 (unrounded; the painter rounds halves
// to even, the preview control does not round). Directions outside 0 to 7
// give the tip itself.
PointF ArrowTopLeft(int direction, double tipX, double tipY, double w, double h);

// The text a committed line, circle, text, freehand segment or arrow stores
// before its own step: the distance from the press (downX, downY) to the
// release (x, y) in millimetres as "#.0" with the given decimal separator,
// then " mm". The circle tool (kind 1) stores twice that distance. Empty when
// a spacing is 0 or not finite (no usable field of view).
QString CommitLengthText(int16_t tool, double downX, double downY, double x, double y, double pixPerMmX,
                         double pixPerMmY, char decimalSeparator);

}  // namespace Shapes

// The arithmetic behind the image windows' mouse input: a left-drag step on
// brightness and contrast, a press on the brightness/contrast pad, the
// placement of the live distance label and its text. Pure functions; the
// mouse handlers read the record, call these and store what comes back.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// --- Left drag: brightness (offset) across, contrast (divisor) down -------

struct LeftDragState {
    float DispOffset = 0;
    float DispScale = 0;
    int32_t LastMouseX = 0;  // pointer position of the previous step, whole pixels
    int32_t LastMouseY = 0;
};

// What a drag starts with. Across, the offset moves kDragMulX / DivX a
// pixel; down, the contrast divisor moves kDragMulY / DivY a pixel. DivX and
// DivY are the fast divisor, or the slow one while the mouse is set to slow,
// which halves the drag's speed.
constexpr int32_t kDragMulX = 10;
constexpr int32_t kDragMulY = 1;
constexpr int32_t kFastDragDiv = 10;
constexpr int32_t kSlowDragDiv = 20;

// Current multipliers and divisors of a drag.
struct DragFactors {
    int32_t MulX = kDragMulX;
    int32_t MulY = kDragMulY;
    int32_t DivX = kFastDragDiv;
    int32_t DivY = kFastDragDiv;
};

// A right-button release this far or farther from its press, across or
// down, ends a drag that draws the tool's shape; a nearer one is a click.
constexpr double kSmallestToolDrag = 1;

// Horizontal drags on windows 0 and 1 in subtraction mode use this divisor,
// so the difference image's brightness moves five times slower.
constexpr int32_t kSubtractionDragDivX = 50;

// One move of a left drag on window `windowIndex` to (x, y). Dragging left
// raises the offset (at most 2048), right lowers it (at least -2048); down
// lowers the divisor (at least 3), up raises it (at most 255). Each bound is
// applied only in the direction of the move that reaches it. The last
// position becomes (x, y) rounded, halves to even.
LeftDragState LeftDragStep(const LeftDragState& before, double x, double y, int windowIndex, bool subtract12,
                           const DragFactors& factors);

// --- Press or drag on the brightness/contrast pad -------------------------

// What a pad point does to the active window. Accepted is false when the
// window has no image or the point lies outside the pad: nothing changes.
// Otherwise the offset follows the point across (kPadEdgeOffset at the left
// edge, its negative at the right edge); the divisor follows it up and down
// on a logarithmic scale (kPadTopDivisor at the top edge) unless the point
// is on the bottom edge, or the image's largest pixel value is 0 or less.
// The divisor stays within 1 to 32767. Render: the window is to be drawn
// again.
struct PadPointResult {
    bool Accepted = false;
    std::optional<float> DispOffset;
    std::optional<float> DispScale;
    bool Render = false;
};
constexpr double kPadEdgeOffset = 512;
constexpr double kPadTopDivisor = 128;
constexpr double kSmallestPadDivisor = 1;
constexpr double kLargestPadDivisor = 32767;

// maxPixel: the image's largest pixel value, read as unsigned.
PadPointResult ContrastPadPoint(double x, double y, double padScaleWidth, double padScaleHeight, bool hasImage,
                                int32_t maxPixel);

// --- The distance label of the line tool ----------------------------------

// Label position beside the line's start (x0, y0), on the side away from the
// pointer (x, y), kept inside the window.
struct LabelPosition {
    double Left = 0;
    double Top = 0;
};
LabelPosition CenterLabelPosition(double labelWidth, double labelHeight, double scaleWidth, double scaleHeight,
                                  double x0, double y0, double x, double y);

// Length in millimetres of the line from (downX, downY) to (x, y) for the
// window's spacing. nullopt when a spacing is 0 or not finite (no usable
// field of view), or the length is not finite.
std::optional<double> LineLengthMm(double downX, double downY, double x, double y, double pixPerMmX,
                                   double pixPerMmY);

// The live label text: the length as "#.0" with the user's decimal
// separator and " mm"; empty when there is no length (see LineLengthMm).
QString LiveLengthText(double downX, double downY, double x, double y, double pixPerMmX, double pixPerMmY,
                       char decimalSeparator);

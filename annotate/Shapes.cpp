/*
 * Holds the four per-window shape lists and the pure steps that map a stored shape onto a window.
 * ScaleToWindow multiplies every coordinate by window width over reference width and rejects what
 * cannot be drawn. LabelTopLeft and ArrowTopLeft then place a label and an arrow picture from that
 * result. CommitLengthText formats the millimetre text a tool stores when it commits a shape.
 */
#include "annotate/Shapes.h"

#include "platform/Numbers.h"
#include "viewer/MouseMath.h"

#include <algorithm>
#include <cmath>

std::array<ShapeList, kImageWindows> WindowLines;

void ResetShapesState() {
    for (ShapeList& list : WindowLines) list.clear();
}

namespace Shapes {

void ClearShape(int window) {
    // An index outside the windows is ignored rather than trapped.
    if (window >= 0 && window < kImageWindows) WindowLines[window].clear();
}

namespace {

bool WithinDrawingRange(double value) { return std::isfinite(value) && std::abs(value) <= kMaxCoordinate; }

}  // namespace

bool HasDrawnLabel(int16_t objType) { return objType == ShapeKind::Line || objType == ShapeKind::Text; }

std::optional<ScaledShape> ScaleToWindow(const clsLine& shape, double windowWidth, double windowHeight) {
    if (shape.OrgScala <= 0) return std::nullopt;
    // The negated comparisons also reject NaN, which fails every comparison.
    if (!(windowWidth > 0) || !(windowHeight > 0) || !std::isfinite(windowWidth) || !std::isfinite(windowHeight))
        return std::nullopt;
    ScaledShape scaled;
    // Example: OrgScala 400 in an 800-wide window gives factor 2, so (100, 50) becomes (200, 100).
    // Y also uses the width factor, keeping the shape's proportions; heightFactor only offsets
    // labels vertically.
    scaled.factor = windowWidth / shape.OrgScala;
    scaled.heightFactor = windowHeight / shape.OrgScala;
    scaled.X1 = shape.X1 * scaled.factor;
    scaled.Y1 = shape.Y1 * scaled.factor;
    scaled.X2 = shape.X2 * scaled.factor;
    scaled.Y2 = shape.Y2 * scaled.factor;
    scaled.TxtX = shape.TxtX * scaled.factor;
    scaled.TxtY = shape.TxtY * scaled.factor;
    // Checking after scaling catches both non-finite stored values and points pushed past
    // kMaxCoordinate by a large factor.
    for (double value : {scaled.X1, scaled.Y1, scaled.X2, scaled.Y2, scaled.TxtX, scaled.TxtY})
        if (!WithinDrawingRange(value)) return std::nullopt;
    if (!std::isfinite(shape.FontSize)) return std::nullopt;
    scaled.fontSize = std::clamp<double>(shape.FontSize, kMinFontSize, kMaxFontSize);
    if (shape.objType == ShapeKind::Arrow) {
        // An arrow keeps its direction in LineWidth, so a bad direction rejects the shape instead
        // of being clamped like a pen width.
        if (shape.LineWidth < 0 || shape.LineWidth >= kArrowDirections) return std::nullopt;
        scaled.arrowDirection = shape.LineWidth;
    } else {
        scaled.penWidth = std::clamp<int>(shape.LineWidth, kMinLineWidth, kMaxLineWidth);
    }
    return scaled;
}

PointF LabelTopLeft(const ScaledShape& scaled, double textWidth, double textHeight) {
    // Example: text 60 wide at factor 2 puts the left edge 60 left of the scaled centre, so the
    // offset grows with the window while the text does not.
    return {scaled.TxtX - textWidth / 2 * scaled.factor, scaled.TxtY - textHeight / 2 * scaled.heightFactor};
}

PointF ArrowTopLeft(int direction, double tipX, double tipY, double w, double h) {
    switch (direction) {
        // Each direction puts the tip at a corner or edge midpoint of the picture: 0 at the
        // bottom-right, 4 at the top-left.
        case 0: return {tipX - w, tipY - h};
        case 1: return {tipX - w / 2, tipY - h};
        case 2: return {tipX, tipY - h};
        case 3: return {tipX, tipY - h / 2};
        case 4: return {tipX, tipY};
        case 5: return {tipX - w / 2, tipY};
        case 6: return {tipX - w, tipY};
        case 7: return {tipX - w, tipY - h / 2};
        default: return {tipX, tipY};
    }
}

QString CommitLengthText(int16_t tool, double downX, double downY, double x, double y, double pixPerMmX,
                         double pixPerMmY, char decimalSeparator) {
    // Every tool but the circle stores the drag length itself.
    if (tool != ShapeKind::Circle)
        return LiveLengthText(downX, downY, x, y, pixPerMmX, pixPerMmY, decimalSeparator);
    // The circle keeps twice the drag length, its diameter.
    const std::optional<double> radius = LineLengthMm(downX, downY, x, y, pixPerMmX, pixPerMmY);
    // No usable length gives empty text. Otherwise, a radius of 3.25 becomes "6.5 mm" with '.' as
    // separator.
    if (!radius) return {};
    return QString::fromStdString(Numbers::FormatHashDot0(2 * *radius, decimalSeparator)) + QStringLiteral(" mm");
}

}  // namespace Shapes

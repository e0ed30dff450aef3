/*
 * Plain arithmetic for mouse gestures, with no state kept between calls. A left drag turns pointer
 * movement into a new display offset and divisor, and returns the pointer position the next step
 * compares against. A click on the contrast pad maps its position to an offset and a logarithmic
 * divisor. The remaining functions place the distance label beside a measuring line and give the
 * line's length in millimetres.
 */
#include "viewer/MouseMath.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLargestOffset = 2048;
constexpr double kSmallestOffset = -2048;
constexpr double kSmallestDragDivisor = 3;
constexpr double kLargestDragDivisor = 255;
// Room between the line's start and the distance label beside it.
constexpr double kLabelGap = 5;

bool UsableSpacing(double pixPerMm) { return pixPerMm != 0 && std::isfinite(pixPerMm); }

// One axis of the label: beside the start, away from the pointer, inside.
double LabelStart(double start, double pointer, double size, double available) {
    // The label goes before the start when the pointer is at or beyond it, otherwise after it. It
    // is then pulled inside; a label larger than the space ends at a negative start. Example:
    // start 10, pointer 50, size 30, space 200 gives -25, pulled to 0.
    double left = start <= pointer ? start - size - kLabelGap : start + kLabelGap;
    if (left < 0) left = 0;
    if (left + size > available) left = available - size;
    return left;
}

}  // namespace

LeftDragState LeftDragStep(const LeftDragState& before, double x, double y, int windowIndex, bool subtract12,
                           const DragFactors& factors) {
    // In subtraction mode, windows 0 and 1 use the fixed subtraction divisor in place of the
    // caller's.
    const double divX = (subtract12 && (windowIndex == 0 || windowIndex == 1)) ? kSubtractionDragDivX : factors.DivX;
    double offset = before.DispOffset;
    double scale = before.DispScale;
    const double lastX = before.LastMouseX;
    const double lastY = before.LastMouseY;

    // Moving left raises the offset and moving right lowers it. Example: last x 100, x 90, MulX 2,
    // divisor 4 gives +5. Each limit is applied only when moving toward it.
    if (x < lastX) {
        offset += (lastX - x) * factors.MulX / divX;
        if (offset > kLargestOffset) offset = kLargestOffset;
    } else if (x > lastX) {
        offset -= (x - lastX) * factors.MulX / divX;
        if (offset < kSmallestOffset) offset = kSmallestOffset;
    }
    // Moving down lowers the divisor to no less than 3, and moving up raises it to no more than
    // 255.
    if (y > lastY) {
        scale -= (y - lastY) * factors.MulY / factors.DivY;
        if (scale < kSmallestDragDivisor) scale = kSmallestDragDivisor;
    } else if (y < lastY) {
        scale += (lastY - y) * factors.MulY / factors.DivY;
        if (scale > kLargestDragDivisor) scale = kLargestDragDivisor;
    }

    LeftDragState after;
    after.DispOffset = static_cast<float>(offset);
    after.DispScale = static_cast<float>(scale);
    after.LastMouseX = Numbers::RoundToInt32(x);
    after.LastMouseY = Numbers::RoundToInt32(y);
    return after;
}

PadPointResult ContrastPadPoint(double x, double y, double padScaleWidth, double padScaleHeight, bool hasImage,
                                int32_t maxPixel) {
    PadPointResult out;
    const double w = padScaleWidth;
    const double h = padScaleHeight;
    if (!hasImage || !(w > 0) || !(x >= 0 && x <= w && y >= 0 && y <= h)) return out;
    out.Accepted = true;
    // The offset is linear across the pad: +kPadEdgeOffset at the left edge, 0 in the middle and
    // -kPadEdgeOffset at the right edge.
    out.DispOffset = static_cast<float>((w - x) * (2 * kPadEdgeOffset) / w - kPadEdgeOffset);

    // The bottom edge and an image without a positive largest value have no
    // point on the logarithmic divisor scale: only the offset moves.
    if (h - y == 0 || maxPixel <= 0) return out;
    const double m = maxPixel;
    // e equals (m / kPadTopDivisor) raised to h / (h - y). At the top edge the divisor is
    // therefore kPadTopDivisor, and it moves away from that toward the bottom before being
    // clamped. An e that underflows to 0 moves only the offset.
    const double e = std::exp(h * std::log(m / kPadTopDivisor) / (h - y));
    if (e == 0) return out;
    out.DispScale = static_cast<float>(std::clamp(m / e, kSmallestPadDivisor, kLargestPadDivisor));
    out.Render = true;
    return out;
}

LabelPosition CenterLabelPosition(double labelWidth, double labelHeight, double scaleWidth, double scaleHeight,
                                  double x0, double y0, double x, double y) {
    return {LabelStart(x0, x, labelWidth, scaleWidth), LabelStart(y0, y, labelHeight, scaleHeight)};
}

std::optional<double> LineLengthMm(double downX, double downY, double x, double y, double pixPerMmX,
                                   double pixPerMmY) {
    // A spacing of 0 marks an image without one and gives no length; so does a non-finite spacing
    // or length.
    if (!UsableSpacing(pixPerMmX) || !UsableSpacing(pixPerMmY)) return std::nullopt;
    const double down = (downY - y) / pixPerMmY;
    const double across = (downX - x) / pixPerMmX;
    const double length = std::sqrt(down * down + across * across);
    if (!std::isfinite(length)) return std::nullopt;
    return length;
}

QString LiveLengthText(double downX, double downY, double x, double y, double pixPerMmX, double pixPerMmY,
                       char decimalSeparator) {
    const std::optional<double> length = LineLengthMm(downX, downY, x, y, pixPerMmX, pixPerMmY);
    // With no length the text is empty, so nothing is shown beside the line.
    if (!length) return {};
    return QString::fromStdString(Numbers::FormatHashDot0(*length, decimalSeparator)) + QStringLiteral(" mm");
}

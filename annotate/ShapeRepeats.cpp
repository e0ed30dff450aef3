/*
 * Recognises shapes that a save and reload changed only slightly. SameShape compares these
 * exactly: kind, colour, font name and styles, opacity, width, and the text as a file writes it.
 * It compares the font size within a relative 1e-4, and each coordinate after dividing by the
 * shape's own reference width. DropRepeatedShapes uses it to delete each shape appended from
 * firstNew on that matches one kept before firstNew.
 */
#include "annotate/ShapeRepeats.h"

#include "annotate/MeasurementNotation.h"

#include <algorithm>
#include <cmath>

namespace ShapeRepeats {

namespace {

// A coordinate relative to the reference width it was stored for; a
// reference width of 0 or below leaves the coordinate as it is.
double Relative(float value, int16_t referenceWidth) {
    return referenceWidth > 0 ? static_cast<double>(value) / referenceWidth : value;
}

bool SamePlace(const clsLine& a, const clsLine& b) {
    // Example: reference widths 800 and 400 give scale 800, so the tolerance is 0.000625 of a
    // width, half a pixel at 800. The 1 keeps the divisor positive; with both widths 0 or below,
    // raw coordinates are compared within 0.5.
    const double scale = std::max<int>({a.OrgScala, b.OrgScala, 1});
    const double tolerance = 0.5 / scale;
    const auto close = [&](float va, float vb) {
        return std::fabs(Relative(va, a.OrgScala) - Relative(vb, b.OrgScala)) <= tolerance;
    };
    return close(a.X1, b.X1) && close(a.Y1, b.Y1) && close(a.X2, b.X2) && close(a.Y2, b.Y2) &&
           close(a.TxtX, b.TxtX) && close(a.TxtY, b.TxtY);
}

// A relative tolerance with a floor of 1: 12 and 12.001 differ by 0.001, within 0.0012, so they
// match; sizes near zero compare within 1e-4.
bool SameFontSize(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max({std::fabs(a), std::fabs(b), 1.0f}); }

}  // namespace

bool SameShape(const clsLine& a, const clsLine& b) {
    return a.objType == b.objType && a.FontColor == b.FontColor && a.FontName == b.FontName &&
           SameFontSize(a.FontSize, b.FontSize) && a.FontBold == b.FontBold && a.FontItalic == b.FontItalic &&
           a.FontUnderline == b.FontUnderline && a.Transparent == b.Transparent && a.LineWidth == b.LineWidth &&
           MeasurementNotation::WritableText(a.txt) == MeasurementNotation::WritableText(b.txt) && SamePlace(a, b);
}

void DropRepeatedShapes(ShapeList& list, std::size_t firstNew) {
    if (firstNew >= list.size()) return;
    const auto earlier = [&](const clsLine& shape) {
        return std::any_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(firstNew),
                           [&](const clsLine& kept) { return SameShape(kept, shape); });
    };
    // Only the new part is filtered, and the predicate reads only the untouched prefix. Two new
    // shapes that match each other but nothing earlier both stay.
    list.erase(std::remove_if(list.begin() + static_cast<std::ptrdiff_t>(firstNew), list.end(), earlier), list.end());
}

}  // namespace ShapeRepeats

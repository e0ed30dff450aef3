// The area of a closed freehand figure, counted in pixels and given as the
// "mm2" text of its closing line.
//
// The figure's own segments are drawn 1 pixel wide into a fresh bitmap that
// spans the figure with a 1-pixel margin, the outside is filled from the
// margin's corner through horizontally or vertically adjacent pixels, and the
// pixels left unfilled inside the figure's bounding box are counted, plus 1.
// Nothing else (another window, a redraw, the window's edge) takes part. The
// drawn line width of the segments does not matter.
#pragma once

#include "annotate/Shapes.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace FreehandArea {

// Largest bounding box side, in pixels, that is counted; larger figures (only
// points far outside any screen can make one) have no area.
constexpr int kMaxSide = 8192;

// The count for the figure made of `segments` (window pixels, the closing
// segment included): the pixels strictly inside the outline, plus 1. Points
// are rounded to whole pixels (halves to even). nullopt for no segments, a
// point that is not finite, or a bounding box side above kMaxSide.
std::optional<int64_t> PixelCount(std::span<const clsLine> segments);

// The closing line's text: count / pixPerMmX^2 as "#.0" with the given
// decimal separator, then " mm2". Empty when the spacing is 0 or not finite.
QString AreaText(int64_t pixelCount, double pixPerMmX, char decimalSeparator);

// The freehand tool's area picture of one window (picCalc): the segments of
// the figure being drawn there, from which its area is counted when it
// closes. Each window has its own, so neither a figure in another window nor
// a redraw can disturb the count.
class AreaPicture {
public:
    void Clear() { segments_.clear(); }
    void Add(const clsLine& segment) { segments_.push_back(segment); }
    // Pixels inside the closed figure, plus 1; nullopt when it has none.
    std::optional<int64_t> PixelCount() const { return FreehandArea::PixelCount(segments_); }

private:
    ShapeList segments_;
};

}  // namespace FreehandArea

/*
 * Counts the pixels enclosed by a freehand outline and turns that count into an area text.
 * PixelCount rounds the segment ends to whole pixels and sizes a Bitmap over their bounding box
 * plus a one-pixel margin. It draws each segment with DrawLine, floods the outside from the margin
 * corner with FillFrom, and counts the cells that are still white. AreaText divides that count by
 * the squared pixel density.
 */
#include "annotate/FreehandArea.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace FreehandArea {

namespace {

// A cell stays white until the outline or the outside fill marks it; cells still white after both
// are the inside.
enum Cell : uint8_t { kWhite = 0, kOutline = 1, kFilled = 2 };

struct IntPoint {
    int64_t x = 0;
    int64_t y = 0;
};

// A bitmap of cells whose (0, 0) lies at `origin` in window pixels.
class Bitmap {
public:
    Bitmap(IntPoint origin, int width, int height)
        : origin_(origin), width_(width), height_(height), cells_(static_cast<size_t>(width) * height, kWhite) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // Cells are stored row by row, without a bounds check, so callers must keep x and y inside the
    // bitmap.
    Cell& at(int x, int y) { return cells_[static_cast<size_t>(y) * width_ + x]; }

    // One-pixel line with both ends set (window pixels).
    void DrawLine(IntPoint from, IntPoint to) {
        int x = static_cast<int>(from.x - origin_.x), y = static_cast<int>(from.y - origin_.y);
        const int x2 = static_cast<int>(to.x - origin_.x), y2 = static_cast<int>(to.y - origin_.y);
        // Integer line stepping with error = dx + dy moves in x, in y or in both at each step;
        // from (0,0) to (3,1) it sets (0,0), (1,0), (2,1) and (3,1). The fill moves only to edge
        // neighbours, so even the diagonal steps block it.
        const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
        const int stepX = x < x2 ? 1 : -1, stepY = y < y2 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            at(x, y) = kOutline;
            if (x == x2 && y == y2) return;
            const int twice = 2 * error;
            if (twice >= dy) { error += dy; x += stepX; }
            if (twice <= dx) { error += dx; y += stepY; }
        }
    }

    // Paints the white region connected to (x, y) through edge neighbours.
    // Iterative: a figure as large as the screen must not exhaust the stack.
    void FillFrom(int x, int y) {
        std::vector<std::pair<int, int>> pending{{x, y}};
        while (!pending.empty()) {
            const auto [px, py] = pending.back();
            pending.pop_back();
            // Bounds and colour are checked when a cell is taken, not when it is pushed, so a cell
            // may be pushed several times but is filled only once.
            if (px < 0 || py < 0 || px >= width_ || py >= height_ || at(px, py) != kWhite) continue;
            at(px, py) = kFilled;
            pending.push_back({px + 1, py});
            pending.push_back({px - 1, py});
            pending.push_back({px, py + 1});
            pending.push_back({px, py - 1});
        }
    }

private:
    IntPoint origin_;
    int width_;
    int height_;
    std::vector<Cell> cells_;
};

std::optional<IntPoint> WholePixel(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return IntPoint{static_cast<int64_t>(Numbers::RoundHalfEven(x)), static_cast<int64_t>(Numbers::RoundHalfEven(y))};
}

}  // namespace

std::optional<int64_t> PixelCount(std::span<const clsLine> segments) {
    if (segments.empty()) return std::nullopt;
    std::vector<std::pair<IntPoint, IntPoint>> lines;
    for (const clsLine& segment : segments) {
        const auto from = WholePixel(segment.X1, segment.Y1);
        const auto to = WholePixel(segment.X2, segment.Y2);
        // A single non-finite end makes the whole figure uncountable.
        if (!from || !to) return std::nullopt;
        lines.push_back({*from, *to});
    }
    IntPoint min = lines.front().first, max = min;
    for (const auto& [from, to] : lines) {
        for (const IntPoint& p : {from, to}) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
    }
    // Width and height are checked as int64_t before narrowing to int, so far-off points cannot
    // overflow the bitmap size.
    if (max.x - min.x + 1 > kMaxSide || max.y - min.y + 1 > kMaxSide) return std::nullopt;

    // The margin keeps the fill's start off the outline and lets it reach
    // every outside pixel around the figure.
    Bitmap bitmap({min.x - 1, min.y - 1}, static_cast<int>(max.x - min.x) + 3, static_cast<int>(max.y - min.y) + 3);
    for (const auto& [from, to] : lines) bitmap.DrawLine(from, to);
    // Cell (0, 0) lies in the margin, never on the outline, and the margin ring is white all
    // round, so the fill reaches every outside cell.
    bitmap.FillFrom(0, 0);

    // For a square outline with corners (0,0) and (4,4), the bitmap is 7 by 7, the 3 by 3 inside
    // stays white, and the result is 10.
    int64_t count = 1;
    // The margin rows and columns are skipped; the fill has already covered all of them.
    for (int y = 1; y < bitmap.height() - 1; ++y)
        for (int x = 1; x < bitmap.width() - 1; ++x)
            if (bitmap.at(x, y) == kWhite) ++count;
    return count;
}

QString AreaText(int64_t pixelCount, double pixPerMmX, char decimalSeparator) {
    // Only the X density is used, squared, so pixels count as square: 10 pixels per mm and 250
    // pixels give an area of 2.5 mm2.
    const double perSquareMm = pixPerMmX * pixPerMmX;
    if (perSquareMm == 0 || !std::isfinite(perSquareMm)) return {};
    const double area = static_cast<double>(pixelCount) / perSquareMm;
    return QString::fromStdString(Numbers::FormatHashDot0(area, decimalSeparator)) + QStringLiteral(" mm2");
}

}  // namespace FreehandArea

/*
 * Example: start (10, 10) and pointer (13, 16) give across 6, down 12, side 12, top-left (4, 4).
 */
#include "annotate/ToolGeometry.h"

#include <cmath>

namespace ToolGeometry {

PreviewSquare CirclePreviewSquare(double x0, double y0, double x, double y) {
    const double across = 2 * std::fabs(x0 - x);
    const double down = 2 * std::fabs(y0 - y);
    const double side = across >= down ? across : down;
    return {x0 - side / 2, y0 - side / 2, side};
}

}  // namespace ToolGeometry

// Pure geometry of the right-drag drawing tools' previews, apart from the
// widgets that show them (annotate/DrawingTools).
#pragma once

namespace ToolGeometry {

// The circle preview's bounding square: centred on the drag's start
// (x0, y0), its side twice the larger of the two axis distances to the
// pointer (x, y), so the circle passes the pointer's farther axis.
struct PreviewSquare {
    double Left = 0;
    double Top = 0;
    double Side = 0;
};
PreviewSquare CirclePreviewSquare(double x0, double y0, double x, double y);

}  // namespace ToolGeometry

// A straight line drawn over an image window, in the window's units.
#pragma once

struct OverlaySegment {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    bool operator==(const OverlaySegment&) const = default;
};

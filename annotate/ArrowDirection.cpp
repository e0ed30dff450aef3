/*
 * Picks one of the eight arrow directions from a drag by testing the dominant axis first, then the
 * diagonal quadrant.
 */
#include "annotate/ArrowDirection.h"

#include "annotate/Shapes.h"

#include <cmath>

namespace ArrowDirection {

bool IsDirection(int direction) { return direction >= 0 && direction < Shapes::kArrowDirections; }

int16_t OfDrag(double dx, double dy) {
    const bool mostlyHorizontal = 2 * std::abs(dy) < std::abs(dx);
    const bool mostlyVertical = !mostlyHorizontal && 2 * std::abs(dx) < std::abs(dy);
    const bool right = dx >= 0;
    const bool down = dy > 0;
    // Example: dx -10, dy 3 gives 6 < 10, so mostly horizontal and leftwards, giving 7.
    if (mostlyHorizontal) return right ? 3 : 7;
    if (mostlyVertical) return down ? 5 : 1;
    if (right) return down ? 4 : 2;
    return down ? 6 : 0;
}

}  // namespace ArrowDirection

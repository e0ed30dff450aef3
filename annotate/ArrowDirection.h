// Which way the arrow preview points while the user drags with the arrow
// tool. Plain C++; the preview and its tests use it.
//
// Directions (where the arrow points; its tip lies at that side or corner of
// the arrow picture): 0 down-right, 1 down, 2 down-left, 3 left, 4 up-left,
// 5 up, 6 up-right, 7 right. The arrow points back towards the drag's start.
#pragma once

#include <cstdint>

namespace ArrowDirection {

// Whether an arrow picture exists for the direction (0 to 7).
bool IsDirection(int direction);

// Direction for a drag from the start to the pointer, dx and dy being
// pointer minus start. Mostly horizontal (2|dy| < |dx|) is tested first,
// then mostly vertical (2|dx| < |dy|), else diagonal; both ratio tests are
// strict, so |dx| = 2|dy| is diagonal. No movement gives 2.
int16_t OfDrag(double dx, double dy);

// Before the pointer moves, the preview shows the arrow of a drag this far
// to the right of the press: pointing left, back at the press.
constexpr double kStartDragDx = 1;

}  // namespace ArrowDirection

// Telling a shape read back from a measurement file from the one it was
// saved from. Reading a window's saved measurements into a list that
// already holds them (turning "Show Saved Measurements" on again) must not
// show every shape twice.
#pragma once

#include "annotate/Shapes.h"

#include <cstddef>

namespace ShapeRepeats {

// True when b draws as a (same kind, text as a file keeps it, font, colour,
// widths) at the same place: every coordinate, taken relative to the
// shape's own reference width, within half a pixel of the larger reference
// width. A file keeps 7 significant digits and rescales on reading, so the
// copies are close rather than equal.
bool SameShape(const clsLine& a, const clsLine& b);

// Removes from list, from index firstNew on, every shape that is the same as
// one before firstNew. The shapes before firstNew and the order of the rest
// are kept.
void DropRepeatedShapes(ShapeList& list, std::size_t firstNew);

}  // namespace ShapeRepeats

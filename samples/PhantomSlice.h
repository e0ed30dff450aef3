// A slice through the head phantom: where the pixels of an image lie in the
// head, and the pixel values sampled there with a scanner's grain.
#pragma once

#include "samples/HeadPhantom.h"

#include <cstdint>
#include <vector>

namespace samples {

// Where the pixels of one image lie. Pixel (i, j), counted rightward and
// downward from the top-left corner, has its centre at
//   centre + (i + 0.5 - matrix/2) * spacing * right + (j + 0.5 - matrix/2) * spacing * down.
struct SliceGeometry {
    Vec3 centre;
    Vec3 right;   // unit vector along the screen's x axis
    Vec3 down;    // unit vector along the screen's y axis
    Vec3 normal;  // unit vector across the slice
    int fieldOfViewMm = 250;
    int matrix = 256;

    double SpacingMm() const;
    Vec3 PixelCentre(int i, int j) const;
};

// The pixel block of a slice, rows top to bottom, values 0 to 4095, with a
// little noise drawn from seed so that every run gives the same image.
std::vector<uint16_t> RenderSlice(const HeadPhantom& head, const SliceGeometry& geometry, Weighting weighting,
                                  uint64_t seed);

// Spreads the bits of x over all 64, so that seeds made of a few small
// numbers give unrelated noise.
uint64_t Mix(uint64_t x);

}  // namespace samples

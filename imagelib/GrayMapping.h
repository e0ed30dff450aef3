// Turning 16-bit pixel values into 24-bit gray display pixels.
//
// Output pixels are three equal bytes each, in the order of the input
// pixels, without gaps: the memory of a top-down 24-bit bitmap.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessal {

// Gray value of pixel value P: (P + offset) * 10 / divisor truncated toward
// zero, then clamped to 0..255. A divisor of 0 or below acts as 1.
uint8_t GrayOf(uint16_t pixel, int16_t offset, int16_t divisor);

// Gray value of the difference of two pixel values: only pixels brighter in
// A than in B show; the offset is added after the division, so one unit
// brightens the difference image by 10 gray levels whatever the divisor.
uint8_t DifferenceGrayOf(uint16_t pixelA, uint16_t pixelB, int16_t offset, int16_t divisor);

// Implementations of the rendering loops. All give the same bytes; the
// vector ones are chosen at run time by what the processor offers.
enum class KernelLevel { Portable, Sse2, Avx2 };

bool KernelLevelAvailable(KernelLevel level);
KernelLevel BestKernelLevel();

// Renders count big-endian pixel values into count * 3 output bytes. A level
// that this processor lacks renders with the portable loop.
void RenderGray(KernelLevel level, const uint8_t* pixels, size_t count, uint8_t* out, int16_t offset,
                int16_t divisor);
void RenderDifference(KernelLevel level, const uint8_t* pixelsA, const uint8_t* pixelsB, size_t count,
                      uint8_t* out, int16_t offset, int16_t divisor);

}  // namespace tessal

/*
 * Maps big-endian 16-bit pixel values to gray bytes, either one value at a time or as rows of
 * three-byte output pixels. The render functions first make the divisor positive and pack it with
 * the offset into kernel constants. A vector kernel, if the chosen level is available, renders a
 * leading run of pixels and reports how many it did. The scalar mapping then finishes the
 * remaining pixels from that point on.
 */
#include "GrayMapping.h"

#include "GrayKernels.h"
#include "ImageFileLayout.h"

namespace tessal {
namespace {

// Zero or negative divisors become 1, so the mappings never divide by zero; -5 acts as 1.
int EffectiveDivisor(int16_t divisor) { return divisor <= 0 ? 1 : divisor; }

uint8_t ClampToGray(int32_t value) {
    return value < 0 ? uint8_t{0} : value > 255 ? uint8_t{255} : static_cast<uint8_t>(value);
}

// The two mappings with the divisor already made positive.
uint8_t GrayWith(uint16_t pixel, int32_t offset, int32_t divisor) {
    // The pixel promotes to int, so the sum and product stay exact; pixel 100, offset 20, divisor
    // 4 gives 120 * 10 / 4 = 300, clamped to 255.
    return ClampToGray((pixel + offset) * 10 / divisor);
}

uint8_t DifferenceGrayWith(uint16_t pixelA, uint16_t pixelB, int32_t offset, int32_t divisor) {
    // Promotion to int lets the difference go negative; A = 50, B = 80 gives -300, zeroed below,
    // and offset 3 then still yields gray 30.
    int32_t difference = (pixelA - pixelB) * 10;
    if (difference < 0) difference = 0;
    return ClampToGray(difference / divisor + offset * 10);
}

void PutGray(uint8_t* out, size_t index, uint8_t gray) {
    out[3 * index] = gray;
    out[3 * index + 1] = gray;
    out[3 * index + 2] = gray;
}

// Renders the leading pixels with the level's vector loop; returns how many.
size_t RenderLeadingPixels(KernelLevel level, const uint8_t* pixelsA, const uint8_t* pixelsB, size_t count,
                           uint8_t* out, const kernels::MappingConstants& constants) {
    // Returning 0 leaves every pixel to the caller's scalar loop.
    if (!KernelLevelAvailable(level)) return 0;
    switch (level) {
    case KernelLevel::Avx2: return kernels::RenderAvx2(pixelsA, pixelsB, count, out, constants);
    case KernelLevel::Sse2: return kernels::RenderSse2(pixelsA, pixelsB, count, out, constants);
    case KernelLevel::Portable: break;
    }
    return 0;
}

float ReciprocalOfTwice(int divisor) { return 1.0f / static_cast<float>(2 * divisor); }

}  // namespace

uint8_t GrayOf(uint16_t pixel, int16_t offset, int16_t divisor) {
    return GrayWith(pixel, offset, EffectiveDivisor(divisor));
}

uint8_t DifferenceGrayOf(uint16_t pixelA, uint16_t pixelB, int16_t offset, int16_t divisor) {
    return DifferenceGrayWith(pixelA, pixelB, offset, EffectiveDivisor(divisor));
}

bool KernelLevelAvailable(KernelLevel level) {
    switch (level) {
    case KernelLevel::Portable: return true;
    case KernelLevel::Sse2: return kernels::Sse2Available();
    case KernelLevel::Avx2: return kernels::Avx2Available();
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

KernelLevel BestKernelLevel() {
    // Computed once, on the first call; later calls return the cached level.
    static const KernelLevel best = KernelLevelAvailable(KernelLevel::Avx2)   ? KernelLevel::Avx2
                                    : KernelLevelAvailable(KernelLevel::Sse2) ? KernelLevel::Sse2
                                                                              : KernelLevel::Portable;
    return best;
}

void RenderGray(KernelLevel level, const uint8_t* pixels, size_t count, uint8_t* out, int16_t offset,
                int16_t divisor) {
    const int positiveDivisor = EffectiveDivisor(divisor);
    const kernels::MappingConstants constants{static_cast<float>(20 * offset + 1),
                                              ReciprocalOfTwice(positiveDivisor), 0};
    // The scalar loop starts where the kernel stopped, so a short or unsupported kernel still
    // fills all count pixels.
    const size_t done = RenderLeadingPixels(level, pixels, nullptr, count, out, constants);
    for (size_t i = done; i < count; ++i) {
        PutGray(out, i, GrayWith(PixelValue(pixels, i), offset, positiveDivisor));
    }
}

void RenderDifference(KernelLevel level, const uint8_t* pixelsA, const uint8_t* pixelsB, size_t count,
                      uint8_t* out, int16_t offset, int16_t divisor) {
    const int positiveDivisor = EffectiveDivisor(divisor);
    const kernels::MappingConstants constants{1.0f, ReciprocalOfTwice(positiveDivisor), 10 * offset};
    const size_t done = RenderLeadingPixels(level, pixelsA, pixelsB, count, out, constants);
    for (size_t i = done; i < count; ++i) {
        PutGray(out, i,
                DifferenceGrayWith(PixelValue(pixelsA, i), PixelValue(pixelsB, i), offset, positiveDivisor));
    }
}

}  // namespace tessal

// The vector rendering loops behind RenderGray and RenderDifference.
//
// They compute the truncated quotient in single precision:
//     q = trunc((20 * X + bias) * fl(1 / (2 * divisor))) + afterDivision
// with X the pixel value P (bias 20 * offset + 1, afterDivision 0) or the
// difference max(0, PA - PB) (bias 1, afterDivision 10 * offset). This is
// (N + 0.5) / divisor with N = 10 * (P + offset) or 10 * X. Every operand
// before the last product is an integer below 2^24, so exact; the product
// carries a relative error below 2^-23, which stays under the distance
// 0.5 / divisor between (N + 0.5) / divisor and the nearest integer as long
// as |N| < 2^22. N is at most 983020 here, so the truncation always gives
// the exact integer quotient. Negative N only ever yields gray 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessal::kernels {

struct MappingConstants {
    float bias;
    float reciprocal;
    int32_t afterDivision;
};

// Each processes the largest multiple of its block size (16 or 32 pixels)
// not above count and returns how many pixels it rendered. pixelsB is null
// for plain gray rendering.
size_t RenderSse2(const uint8_t* pixelsA, const uint8_t* pixelsB, size_t count, uint8_t* out,
                  const MappingConstants& constants);
size_t RenderAvx2(const uint8_t* pixelsA, const uint8_t* pixelsB, size_t count, uint8_t* out,
                  const MappingConstants& constants);

bool Sse2Available();
bool Avx2Available();

}  // namespace tessal::kernels

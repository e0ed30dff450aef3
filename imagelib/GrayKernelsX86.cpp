// Vector rendering loops for x86-64: SSE2, which every x86-64 processor
// has, and AVX2, used only when the processor reports it at run time.
// Elsewhere both report themselves unavailable and render nothing.
#include "GrayKernels.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TESSAL_X86_KERNELS 1
#include <immintrin.h>
#else
#define TESSAL_X86_KERNELS 0
#endif

namespace tessal::kernels {

#if TESSAL_X86_KERNELS

namespace {

// ---- SSE2: 16 pixels per step ----

// Big-endian 16-bit values to native ones.
inline __m128i SwapBytes16(__m128i values) {
    return _mm_or_si128(_mm_slli_epi16(values, 8), _mm_srli_epi16(values, 8));
}

// The eight values to map at input position index: the pixel values, or
// max(0, A - B) for a difference (an unsigned saturating subtraction).
template <bool Difference>
inline __m128i LoadValues8(const uint8_t* pixelsA, const uint8_t* pixelsB, size_t index) {
    const __m128i a = SwapBytes16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixelsA + 2 * index)));
    if constexpr (!Difference) {
        return a;
    } else {
        const __m128i b = SwapBytes16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixelsB + 2 * index)));
        return _mm_subs_epu16(a, b);
    }
}

inline __m128i Quotient4(__m128i values32, __m128 bias, __m128 reciprocal, __m128i afterDivision) {
    const __m128 numerator = _mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(values32), _mm_set1_ps(20.0f)), bias);
    return _mm_add_epi32(_mm_cvttps_epi32(_mm_mul_ps(numerator, reciprocal)), afterDivision);
}

// Picks the 16-bit words of first where mask is set, else of second.
inline __m128i SelectWords(__m128i mask, __m128i first, __m128i second) {
    return _mm_or_si128(_mm_and_si128(mask, first), _mm_andnot_si128(mask, second));
}

// Shuffle immediates written in lane order (lane 0 first). A macro, since
// unoptimized builds need a literal constant in the intrinsic's argument.
#define TESSAL_LANES(l0, l1, l2, l3) ((l0) | (l1) << 2 | (l2) << 4 | (l3) << 6)

// Shuffles the four 32-bit lanes, then the words within the low and the
// high half.
template <int Dwords, int LowWords, int HighWords>
inline __m128i ShuffleWords(__m128i values) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_shuffle_epi32(values, Dwords), LowWords), HighWords);
}

// Writes the 16 gray bytes g0..g15 three times each: 48 bytes. Every output
// word is either a doubled gray (gi, gi) from the byte-doubled vectors or a
// pair (g2k, g2k+1) from the grays themselves; word shuffles put each in
// place and a mask merges the two kinds.
inline void StoreTripled16(__m128i grays, uint8_t* out) {
    const __m128i doubledLow = _mm_unpacklo_epi8(grays, grays);   // (g0,g0) .. (g7,g7)
    const __m128i doubledHigh = _mm_unpackhi_epi8(grays, grays);  // (g8,g8) .. (g15,g15)

    // Words 0-7: (g0g0)(g0g1)(g1g1)(g2g2)(g2g3)(g3g3)(g4g4)(g4g5)
    const __m128i doubled0 =
        ShuffleWords<TESSAL_LANES(0, 1, 1, 2), TESSAL_LANES(0, 0, 1, 2), TESSAL_LANES(1, 1, 2, 2)>(doubledLow);
    const __m128i pairs0 =
        ShuffleWords<TESSAL_LANES(0, 0, 0, 1), TESSAL_LANES(0, 0, 0, 0), TESSAL_LANES(1, 1, 2, 2)>(grays);
    // Words 8-15: (g5g5)(g6g6)(g6g7)(g7g7)(g8g8)(g8g9)(g9g9)(g10g10)
    const __m128i middle = _mm_castpd_si128(  // (g4g4) .. (g11g11)
        _mm_shuffle_pd(_mm_castsi128_pd(doubledLow), _mm_castsi128_pd(doubledHigh), 1));
    const __m128i doubled1 =
        ShuffleWords<TESSAL_LANES(0, 1, 2, 3), TESSAL_LANES(1, 2, 2, 3), TESSAL_LANES(0, 0, 1, 2)>(middle);
    const __m128i pairs1 =
        ShuffleWords<TESSAL_LANES(0, 1, 2, 3), TESSAL_LANES(3, 3, 3, 3), TESSAL_LANES(0, 0, 0, 0)>(grays);
    // Words 16-23: (g10g11)(g11g11)(g12g12)(g12g13)(g13g13)(g14g14)(g14g15)(g15g15)
    const __m128i doubled2 =
        ShuffleWords<TESSAL_LANES(1, 2, 2, 3), TESSAL_LANES(1, 1, 2, 2), TESSAL_LANES(1, 2, 2, 3)>(doubledHigh);
    const __m128i pairs2 =
        ShuffleWords<TESSAL_LANES(2, 3, 3, 3), TESSAL_LANES(1, 1, 2, 2), TESSAL_LANES(1, 1, 1, 1)>(grays);

    const __m128i takeDoubled0 = _mm_setr_epi16(-1, 0, -1, -1, 0, -1, -1, 0);
    const __m128i takeDoubled1 = _mm_setr_epi16(-1, -1, 0, -1, -1, 0, -1, -1);
    const __m128i takeDoubled2 = _mm_setr_epi16(0, -1, -1, 0, -1, -1, 0, -1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), SelectWords(takeDoubled0, doubled0, pairs0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), SelectWords(takeDoubled1, doubled1, pairs1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 32), SelectWords(takeDoubled2, doubled2, pairs2));
}

template <bool Difference>
size_t RenderSse2Loop(const uint8_t* pixelsA, const uint8_t* pixelsB, size_t count, uint8_t* out,
                      const MappingConstants& constants) {
    const __m128 bias = _mm_set1_ps(constants.bias);
    const __m128 reciprocal = _mm_set1_ps(constants.reciprocal);
    const __m128i afterDivision = _mm_set1_epi32(constants.afterDivision);
    const __m128i zero = _mm_setzero_si128();
    const size_t blocks = count / 16;
    for (size_t block = 0; block < blocks; ++block) {
        const size_t index = block * 16;
        const __m128i first = LoadValues8<Difference>(pixelsA, pixelsB, index);
        const __m128i second = LoadValues8<Difference>(pixelsA, pixelsB, index + 8);
        const __m128i q0 = Quotient4(_mm_unpacklo_epi16(first, zero), bias, reciprocal, afterDivision);
        const __m128i q1 = Quotient4(_mm_unpackhi_epi16(first, zero), bias, reciprocal, afterDivision);
        const __m128i q2 = Quotient4(_mm_unpacklo_epi16(second, zero), bias, reciprocal, afterDivision);
        const __m128i q3 = Quotient4(_mm_unpackhi_epi16(second, zero), bias, reciprocal, afterDivision);
        // The saturating packs clamp to 0..255.
        const __m128i grays = _mm_packus_epi16(_mm_packs_epi32(q0, q1), _mm_packs_epi32(q2, q3));
        StoreTripled16(grays, out + 3 * index);
    }
    return blocks * 16;
}

// ---- AVX2: 32 pixels per step ----

#define TESSAL_AVX2 __attribute__((target("avx2")))

// The same within each 128-bit half, as the byte shuffle works per half.
#define TESSAL_TWICE(...) __VA_ARGS__, __VA_ARGS__

TESSAL_AVX2 inline __m256i SwapBytes16x16(__m256i values) {
    const __m256i swap = _mm256_setr_epi8(TESSAL_TWICE(1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14));
    return _mm256_shuffle_epi8(values, swap);
}

template <bool Difference>
TESSAL_AVX2 inline __m256i LoadValues16(const uint8_t* pixelsA, const uint8_t* pixelsB, size_t index) {
    const __m256i a =
        SwapBytes16x16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixelsA + 2 * index)));
    if constexpr (!Difference) {
        return a;
    } else {
        const __m256i b =
            SwapBytes16x16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixelsB + 2 * index)));
        return _mm256_subs_epu16(a, b);
    }
}

TESSAL_AVX2 inline __m256i Quotient8(__m256i values32, __m256 bias, __m256 reciprocal, __m256i afterDivision) {
    const __m256 numerator =
        _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(values32), _mm256_set1_ps(20.0f)), bias);
    return _mm256_add_epi32(_mm256_cvttps_epi32(_mm256_mul_ps(numerator, reciprocal)), afterDivision);
}

// Unpacking and packing within halves leaves the two 16-pixel loads in
// natural order per 16-bit vector; the final byte pack interleaves their
// quarters, which one cross-half permutation puts back.
template <bool Difference>
TESSAL_AVX2 inline __m256i Grays32(const uint8_t* pixelsA, const uint8_t* pixelsB, size_t index, __m256 bias,
                                   __m256 reciprocal, __m256i afterDivision) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i first = LoadValues16<Difference>(pixelsA, pixelsB, index);
    const __m256i second = LoadValues16<Difference>(pixelsA, pixelsB, index + 16);
    const __m256i q0 = Quotient8(_mm256_unpacklo_epi16(first, zero), bias, reciprocal, afterDivision);
    const __m256i q1 = Quotient8(_mm256_unpackhi_epi16(first, zero), bias, reciprocal, afterDivision);
    const __m256i q2 = Quotient8(_mm256_unpacklo_epi16(second, zero), bias, reciprocal, afterDivision);
    const __m256i q3 = Quotient8(_mm256_unpackhi_epi16(second, zero), bias, reciprocal, afterDivision);
    const __m256i packed = _mm256_packus_epi16(_mm256_packs_epi32(q0, q1), _mm256_packs_epi32(q2, q3));
    return _mm256_permute4x64_epi64(packed, TESSAL_LANES(0, 2, 1, 3));
}

// Writes the 32 gray bytes three times each: 96 bytes in three stores, each
// half of a store drawing on the 16 grays it covers.
TESSAL_AVX2 inline void StoreTripled32(__m256i grays, uint8_t* out) {
    const __m256i firstGrays = _mm256_permute2x128_si256(grays, grays, 0x00);
    const __m256i lastGrays = _mm256_permute2x128_si256(grays, grays, 0x11);
    const __m256i pick0 = _mm256_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5,  //
                                           5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10);
    const __m256i pick1 = _mm256_setr_epi8(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15,  //
                                           0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5);
    const __m256i pick2 = _mm256_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10,  //
                                           10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_shuffle_epi8(firstGrays, pick0));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), _mm256_shuffle_epi8(grays, pick1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 64), _mm256_shuffle_epi8(lastGrays, pick2));
}

template <bool Difference>
TESSAL_AVX2 size_t RenderAvx2Loop(const uint8_t* pixelsA, const uint8_t* pixelsB, size_t count, uint8_t* out,
                                  const MappingConstants& constants) {
    const __m256 bias = _mm256_set1_ps(constants.bias);
    const __m256 reciprocal = _mm256_set1_ps(constants.reciprocal);
    const __m256i afterDivision = _mm256_set1_epi32(constants.afterDivision);
    const size_t blocks = count / 32;
    for (size_t block = 0; block < blocks; ++block) {
        const size_t index = block * 32;
        StoreTripled32(Grays32<Difference>(pixelsA, pixelsB, index, bias, reciprocal, afterDivision),
                       out + 3 * index);
    }
    return blocks * 32;
}

}  // namespace

bool Sse2Available() { return true; }

bool Avx2Available() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return available;
}

size_t RenderSse2(const uint8_t* pixelsA, const uint8_t* pixelsB, size_t count, uint8_t* out,
                  const MappingConstants& constants) {
    return pixelsB ? RenderSse2Loop<true>(pixelsA, pixelsB, count, out, constants)
                   : RenderSse2Loop<false>(pixelsA, nullptr, count, out, constants);
}

size_t RenderAvx2(const uint8_t* pixelsA, const uint8_t* pixelsB, size_t count, uint8_t* out,
                  const MappingConstants& constants) {
    return pixelsB ? RenderAvx2Loop<true>(pixelsA, pixelsB, count, out, constants)
                   : RenderAvx2Loop<false>(pixelsA, nullptr, count, out, constants);
}

#else

bool Sse2Available() { return false; }
bool Avx2Available() { return false; }

size_t RenderSse2(const uint8_t*, const uint8_t*, size_t, uint8_t*, const MappingConstants&) { return 0; }
size_t RenderAvx2(const uint8_t*, const uint8_t*, size_t, uint8_t*, const MappingConstants&) { return 0; }

#endif

}  // namespace tessal::kernels

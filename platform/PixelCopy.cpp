/*
 * Widens RGB888 images into RGB32 ones, row by row. The work is done either by a plain per-pixel
 * loop or, on x86-64 builds with GCC or Clang, by an SSSE3 shuffle loop. The shuffle loop is used
 * only when a one-time processor check finds SSSE3. Both public entry points go through Widen.
 * Widen does nothing unless the formats are RGB888 in and RGB32 out, and it walks only the rows
 * and columns both images share.
 */
#include "platform/PixelCopy.h"

#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VANTOREL_PIXEL_SHUFFLES 1
#include <immintrin.h>
#else
#define VANTOREL_PIXEL_SHUFFLES 0
#endif

namespace PixelCopy {

namespace {

void WidenRowPlain(const uchar* in, QRgb* out, int count) {
    // Each pixel takes three input bytes as R, G, B, and qRgb makes the opaque 0xFFRRGGBB.
    for (int x = 0; x < count; ++x, in += 3) out[x] = qRgb(in[0], in[1], in[2]);
}

#if VANTOREL_PIXEL_SHUFFLES

// 16 pixels (48 bytes in, 64 out) per step: each quarter of the input is
// brought to the start of a register, then one shuffle reverses every byte
// triple into B, G, R order and leaves the fourth byte for the opaque alpha.
__attribute__((target("ssse3"))) void WidenRowShuffled(const uchar* in, QRgb* out, int count) {
    // Index -1 zeroes its output byte, and the OR with opaque then fills it. Indices 2, 1, 0 write
    // B, G, R first because a QRgb lies in memory as B, G, R, A on this little-endian target.
    const __m128i reverseTriples = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 16 <= count; x += 16, in += 48) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
        const __m128i third = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 32));
        // Each quarter starts at a pixel and uses only its first 12 bytes: input bytes 0, 12, 24
        // and 36, that is pixels 0, 4, 8 and 12.
        const __m128i quarters[4] = {first, _mm_alignr_epi8(second, first, 12), _mm_alignr_epi8(third, second, 8),
                                     _mm_srli_si128(third, 4)};
        for (int q = 0; q < 4; ++q) {
            const __m128i pixels = _mm_or_si128(_mm_shuffle_epi8(quarters[q], reverseTriples), opaque);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 4 * q), pixels);
        }
    }
    // The tail of fewer than 16 pixels goes to the plain loop. For example, with count 37 the
    // shuffles write 32 pixels and the plain loop the last 5.
    WidenRowPlain(in, out + x, count - x);
}

bool ShufflesAvailable() {
    // The static is initialised once, so the processor is checked only on the first call.
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return available;
}

#else

void WidenRowShuffled(const uchar* in, QRgb* out, int count) { WidenRowPlain(in, out, count); }
bool ShufflesAvailable() { return false; }

#endif

using RowWidener = void (*)(const uchar*, QRgb*, int);

void Widen(const QImage& source, QImage& target, RowWidener widenRow) {
    // A format pair other than RGB888 to RGB32 leaves target untouched.
    if (source.format() != QImage::Format_RGB888 || target.format() != QImage::Format_RGB32) return;
    // A 100×50 source into an 80×60 target widens 80 columns of 50 rows.
    const int width = std::min(source.width(), target.width());
    const int height = std::min(source.height(), target.height());
    for (int y = 0; y < height; ++y)
        widenRow(source.constScanLine(y), reinterpret_cast<QRgb*>(target.scanLine(y)), width);
}

}  // namespace

void WidenRgb888(const QImage& source, QImage& target) {
    Widen(source, target, ShufflesAvailable() ? WidenRowShuffled : WidenRowPlain);
}

void WidenRgb888Plain(const QImage& source, QImage& target) { Widen(source, target, WidenRowPlain); }

}  // namespace PixelCopy

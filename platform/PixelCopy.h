// Whole-image pixel comparison and copy between images of one size and
// format, row by row (rows may carry padding that holds no pixels), and the
// widening of 24-bit pixels to the 32-bit ones Qt resizes and paints fastest.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstring>

namespace PixelCopy {

inline size_t RowBytes(const QImage& image) {
    return static_cast<size_t>(image.width()) * static_cast<size_t>(image.depth()) / 8;
}

inline bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return false;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), RowBytes(a)) != 0) return false;
    }
    return true;
}

// Copies every pixel of source into target, which must have its size and
// format; target's own memory is written, none is allocated.
inline void CopyInto(const QImage& source, QImage& target) {
    for (int y = 0; y < source.height(); ++y) std::memcpy(target.scanLine(y), source.constScanLine(y), RowBytes(source));
}

// Writes each R, G, B byte triple of an RGB888 source as the opaque pixel
// 0xFFRRGGBB into an RGB32 target, over the area both images cover. Uses
// byte shuffles where the processor has them (about ten times the plain
// loop's speed); the result is the same either way.
void WidenRgb888(const QImage& source, QImage& target);

// The plain loop alone, the reference the shuffles are held to.
void WidenRgb888Plain(const QImage& source, QImage& target);

}  // namespace PixelCopy

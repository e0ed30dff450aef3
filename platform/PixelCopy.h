// Whole-image pixel comparison and copy between images of one size and
// format, row by row (rows may carry padding that holds no pixels).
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

}  // namespace PixelCopy

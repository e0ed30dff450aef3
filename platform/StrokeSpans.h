// Pixels of an opaque, unsmoothed stroke kept as runs of pixels per row, so
// a stroke drawn again at the same place fills those runs instead of being
// stroked again. The runs are traced once from what the painter draws, so
// the pixels are the painter's own.
#pragma once

#include <QRect>
#include <QRgb>

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class QImage;
class QPainter;

namespace StrokeSpans {

struct Span {
    int y, left, right;  // pixels left <= x < right of row y
};
using Spans = std::vector<Span>;

// The pixels draw paints inside area, as runs in the coordinates of area's
// owner. draw paints with its origin moved to area's top-left corner, in an
// opaque pen on a clear image. None when it paints any pixel only in part.
std::optional<Spans> Trace(const QRect& area, const std::function<void(QPainter&)>& draw);

// Sets the pixels of the runs in a 32-bit image; runs are inside it.
void Fill(QImage& image, const Spans& spans, QRgb colour);

// What identifies a stroke's pixels: its kind, its geometry in pixels and
// its pen width.
struct Key {
    int kind;
    double a, b, c, d;
    int width;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& key) const;
};

// Runs of the strokes drawn lately, at most kKept strokes and kKeptSpans
// runs (a few megabytes): a window resized again and again keeps the
// strokes of its last sizes only.
class Cache {
public:
    static constexpr size_t kKept = 4096;
    static constexpr size_t kKeptSpans = size_t{1} << 18;
    // The runs of key's stroke, traced with draw the first time (or after
    // the cache was full); none when the stroke cannot be kept as runs.
    const Spans* Find(const Key& key, const QRect& area, const std::function<void(QPainter&)>& draw);

private:
    std::unordered_map<Key, std::optional<Spans>, KeyHash> kept_;
    size_t keptSpans_ = 0;
};

}  // namespace StrokeSpans

/*
 * Traces what a draw callback paints onto a clear mask as per-row runs of fully opaque pixels, and
 * Fill later sets those runs in a 32-bit image. Cache keeps one trace per Key and traces only on a
 * miss. A failed trace is stored too, so such a stroke is not traced again until the cache is
 * cleared. When either the stroke count or the run count would pass its limit, the whole cache is
 * dropped.
 */
#include "platform/StrokeSpans.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace StrokeSpans {

std::optional<Spans> Trace(const QRect& area, const std::function<void(QPainter&)>& draw) {
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull()) return std::nullopt;
    mask.fill(Qt::transparent);
    {
        // The painter is scoped so that painting has ended before the scan lines are read.
        QPainter painter(&mask);
        draw(painter);
    }
    Spans spans;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        int x = 0;
        while (x < mask.width()) {
            const int alpha = qAlpha(row[x]);
            if (alpha == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width() && qAlpha(row[x]) == 255) ++x;
            // One partly covered pixel anywhere rejects the whole stroke.
            if (x == start) return std::nullopt;  // a smoothed edge: not the same on every background
            // Opaque pixels 3 to 5 of mask row 2, in an area at (10, 20), become the span {22, 13,
            // 16}.
            spans.push_back({area.top() + y, area.left() + start, area.left() + x});
        }
    }
    return spans;
}

void Fill(QImage& image, const Spans& spans, QRgb colour) {
    for (const Span& span : spans) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(span.y));
        std::fill(row + span.left, row + span.right, colour);
    }
}

size_t KeyHash::operator()(const Key& key) const {
    size_t hash = static_cast<size_t>(key.kind) * 0x9E3779B97F4A7C15ull ^ static_cast<size_t>(key.width);
    for (const double value : {key.a, key.b, key.c, key.d}) {
        hash ^= std::bit_cast<uint64_t>(value) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    }
    return hash;
}

const Spans* Cache::Find(const Key& key, const QRect& area, const std::function<void(QPainter&)>& draw) {
    auto known = kept_.find(key);
    if (known == kept_.end()) {
        std::optional<Spans> traced = Trace(area, draw);
        const size_t count = traced ? traced->size() : 0;
        // Clearing happens before the insert, so the new entry always survives. A pointer returned
        // earlier stays valid only until a later Find clears the map.
        if (kept_.size() >= kKept || keptSpans_ + count > kKeptSpans) {
            kept_.clear();
            keptSpans_ = 0;
        }
        keptSpans_ += count;
        known = kept_.emplace(key, std::move(traced)).first;
    }
    // nullptr when the stored trace is none.
    return known->second ? &*known->second : nullptr;
}

}  // namespace StrokeSpans

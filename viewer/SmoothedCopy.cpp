#include "viewer/SmoothedCopy.h"

#include "platform/PixelCopy.h"

#include <utility>

bool SmoothedCopy::Entry::Holds(const QImage& bitmap, const QSize& size) const {
    return !result.isNull() && result.size() == size && PixelCopy::SamePixels(bitmap, source);
}

const QImage& SmoothedCopy::Of(const QImage& bitmap, const QSize& size) {
    if (entries_[1].Holds(bitmap, size)) std::swap(entries_[0], entries_[1]);
    if (entries_[0].Holds(bitmap, size)) return entries_[0].result;

    // The older entry makes way; its source buffer is reused when it fits.
    std::swap(entries_[0], entries_[1]);
    Entry& entry = entries_[0];
    entry.result = bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (entry.result.isNull()) entry.source = QImage();
    else if (entry.source.size() == bitmap.size() && entry.source.format() == bitmap.format())
        PixelCopy::CopyInto(bitmap, entry.source);
    else entry.source = bitmap.copy();
    return entry.result;
}

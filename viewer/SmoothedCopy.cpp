#include "viewer/SmoothedCopy.h"

#include "platform/PixelCopy.h"

const QImage& SmoothedCopy::Of(const QImage& bitmap, const QSize& size) {
    if (!result_.isNull() && result_.size() == size && PixelCopy::SamePixels(bitmap, source_)) return result_;

    // Released first, so the old and the new result are never both held
    // here (the window may still show the old one until it is handed the new).
    result_ = QImage();
    result_ = bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (result_.isNull()) source_ = QImage();
    else if (source_.size() == bitmap.size() && source_.format() == bitmap.format() && source_.isDetached())
        PixelCopy::CopyInto(bitmap, source_);
    else source_ = bitmap.copy();
    return result_;
}

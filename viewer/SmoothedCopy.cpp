#include "viewer/SmoothedCopy.h"

#include "platform/PixelCopy.h"

const QImage& SmoothedCopy::Of(const QImage& rendered, const QImage& widened, const QSize& size) {
    if (!result_.isNull() && result_.size() == size && PixelCopy::SamePixels(rendered, source_)) return result_;

    // Released first, so the old and the new result are never both held
    // here (the window may still show the old one until it is handed the new).
    result_ = QImage();
    result_ = widened.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (result_.isNull()) source_ = QImage();
    else if (source_.size() == rendered.size() && source_.format() == rendered.format() && source_.isDetached())
        PixelCopy::CopyInto(rendered, source_);
    else source_ = rendered.copy();
    return result_;
}

// A rendered bitmap smoothly resized to an image window, remembered with
// the pixels it was made from.
//
// Resizing smoothly is the costliest step of a redraw, and a window is
// often drawn again with exactly the pixels and size it showed before (the
// staged redraw after a relayout repeats every window). So each window keeps
// its last result, which is also the picture the window shows (shared, not
// copied). A result depends on nothing but the bitmap's pixels and format
// and the size, so a remembered one is always the one a new resize would
// give; any change of a single pixel or of the size resizes again.
#pragma once

#include <QImage>
#include <QSize>

class SmoothedCopy {
public:
    // `widened` resized smoothly to `size` (ignoring its aspect ratio).
    // `rendered` holds the same pixels as the renderer wrote them, in a
    // smaller format that `widened` is converted from without loss: that is
    // what is remembered and compared, so a window keeps three quarters of
    // the memory a copy of `widened` would take.
    const QImage& Of(const QImage& rendered, const QImage& widened, const QSize& size);

private:
    QImage source_;  // a copy of the rendered pixels result_ was made from
    QImage result_;
};

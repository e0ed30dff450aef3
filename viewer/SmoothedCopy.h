// A rendered bitmap smoothly resized to an image window, remembered with
// the pixels it was made from.
//
// Resizing smoothly is the costliest step of a redraw, and windows are often
// drawn again with exactly the pixels and size they showed before: the
// staged redraw after a layout switch repeats every window, and window 0,
// going back from enlarged to one of four, shows again what it showed at
// the smaller size. So the last two results are kept (one per size for
// window 0). A result depends on nothing but the bitmap's pixels and format
// and the size, so a remembered one is always the one a new resize would
// give; any change of a single pixel or of the size resizes again.
#pragma once

#include <QImage>
#include <QSize>

#include <array>

class SmoothedCopy {
public:
    // The bitmap resized smoothly to `size` (ignoring its aspect ratio).
    const QImage& Of(const QImage& bitmap, const QSize& size);

private:
    struct Entry {
        QImage source;  // a copy of the pixels result was made from
        QImage result;
        bool Holds(const QImage& bitmap, const QSize& size) const;
    };
    std::array<Entry, 2> entries_;  // the most recently used first
};

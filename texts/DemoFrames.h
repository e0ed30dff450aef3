// The pictures the two demonstration panels animate: slices of the sample
// head phantom (samples/HeadPhantom.h), rendered by the image-file library the
// way the viewer renders its images. They are made before the panels show
// them, so a timer event only shows a picture already made, and they live
// as long as a panel holds them: the quick guide's memory goes when it
// closes. The library renders gray, so the frames keep one byte a pixel.
#pragma once

#include "texts/DemoTicks.h"

#include <QImage>

#include <array>
#include <memory>

struct DemoFrameSet {
    // One axial slice at seven brightness settings (0 the plain picture, 6
    // the brightest) and at seven contrast settings (6 the strongest).
    std::array<QImage, DemoTicks::kBrightnessFrames> Brightness;
    std::array<QImage, DemoTicks::kBrightnessFrames> Contrast;
    // Twenty axial slices from the top of the skull (0) down to the jaw (19).
    std::array<QImage, DemoTicks::kSliceFrames> Slices;
    // One image of each of three studies: sagittal, axial, coronal.
    std::array<QImage, DemoTicks::kStudyFrames> Studies;
};

// The frames every holder shares: made at a call when nobody holds them,
// freed when the last holder lets go. Every frame is 256 x 256 pixels of
// 8-bit gray; without the library the frames are black.
std::shared_ptr<const DemoFrameSet> DemoFrames();

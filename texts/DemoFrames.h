// The pictures the two demonstration panels animate: slices of the sample
// head phantom (tools/sample_folder), rendered by the image-file library the
// way the viewer renders its images. They are made once, at the first call,
// and kept for the run, so a timer event only shows a picture already made.
#pragma once

#include "texts/DemoTicks.h"

#include <QImage>

#include <array>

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

// Every frame is 256 x 256 pixels. Without the library the frames are black.
const DemoFrameSet& DemoFrames();

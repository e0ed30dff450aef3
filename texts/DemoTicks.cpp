/*
 * Each timer event goes through one Advance function, which works out the frame to show from the
 * current state, then moves the position on by its step and turns the step round at the ends. A
 * zero step, as a fresh state holds, becomes +1 on the first event. The pointer functions turn a
 * position into twips.
 */
#include "texts/DemoTicks.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace DemoTicks {

BrightnessContrastView AdvanceBrightnessContrast(BrightnessContrastState& state) {
    if (state.AnimStep == 0) state.AnimStep = 1;
    BrightnessContrastView view;
    // Three positions make one frame: position 7 gives round(2.33) = 2, and positions -4 and 25
    // give -1 and 8, which the clamp holds to frames 0 and 6.
    view.Frame = std::clamp<int>(Numbers::RoundToInt16(state.AnimPos / 3.0), 0, kBrightnessFrames - 1);
    view.PointerPos = std::clamp<int>(state.AnimPos, -2, 20);
    state.AnimPos = Numbers::SaturateToInt16(state.AnimPos + state.AnimStep);
    if (state.AnimPos > 24) state.AnimStep = -1;
    if (state.AnimPos < -3) state.AnimStep = 1;
    return view;
}

int PointerUnit(double pictureWidthTwips) { return Numbers::RoundToInt16(pictureWidthTwips / 27); }

int LeftPointerLeft(int unit, int pointerPos) { return unit * (18 - pointerPos) + 3 * unit; }

int RightPointerTop(int unit, int pointerPos) { return unit * pointerPos + 3 * unit; }

int AdvanceSliceLoop(SliceLoopState& state) {
    if (state.SliceStep == 0) state.SliceStep = 1;
    // SlicePos runs from -1 to 21 before turning, so the clamp shows the end frames 0 and 19 a
    // little longer.
    const int frame = std::clamp<int>(state.SlicePos, 0, kSliceFrames - 1);
    state.SlicePos = Numbers::SaturateToInt16(state.SlicePos + state.SliceStep);
    if (state.SlicePos > 20) state.SliceStep = -1;
    if (state.SlicePos < 0) state.SliceStep = 1;
    return frame;
}

int AdvanceStudyCycle(int16_t& studyNo) {
    // A number out of range (never set so) shows the first study.
    const int frame = studyNo >= 0 && studyNo < kStudyFrames ? studyNo : 0;
    // After the last study the number wraps to 0, so the studies cycle 0, 1, 2, 0.
    studyNo = static_cast<int16_t>(frame + 1 == kStudyFrames ? 0 : frame + 1);
    return frame;
}

}  // namespace DemoTicks

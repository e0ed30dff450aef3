// The arithmetic of the two demonstration panels' timers: which frame a
// timer event shows and how the animation position moves on. The panels
// (texts/QuickGuidePanels) hold the state and show the frames.
#pragma once

#include <cstdint>

namespace DemoTicks {

// Timer intervals, counted from the end of the previous event.
constexpr int kBrightnessContrastIntervalMs = 100;  // ctlQHelp1.Timer1
constexpr int kSliceLoopIntervalMs = 200;           // ctlQHelp2.Timer1
constexpr int kStudyCycleIntervalMs = 500;          // ctlQHelp2.Timer2

// Frame counts of the panels' picture sets.
constexpr int kBrightnessFrames = 7;  // also the contrast frames
constexpr int kSliceFrames = 20;
constexpr int kStudyFrames = 3;

// ctlQHelp1: one position runs up and down between -4 and 25; both halves
// follow it.
struct BrightnessContrastState {
    int16_t AnimPos = 0;
    int16_t AnimStep = 0;  // 0 until the first event, then +1 or -1
};

// What one ctlQHelp1 event shows: the frame of both picture sets and the
// pointer position p (the animation position limited to -2 .. 20).
struct BrightnessContrastView {
    int Frame = 0;
    int PointerPos = 0;
};

// One ctlQHelp1 event: what it shows, and the position moved on.
BrightnessContrastView AdvanceBrightnessContrast(BrightnessContrastState& state);

// The pointer step u of a picture of this width (twips).
int PointerUnit(double pictureWidthTwips);
// The left pointer's Left and the right pointer's Top (twips) at pointer
// position p: the left one moves right to left, the right one downwards.
int LeftPointerLeft(int unit, int pointerPos);
int RightPointerTop(int unit, int pointerPos);

// ctlQHelp2, left half: a loop through the slices and back.
struct SliceLoopState {
    int16_t SlicePos = 0;
    int16_t SliceStep = 0;  // 0 until the first event that runs, then +1 or -1
};

// One unfrozen slice-loop event: the slice frame shown, position moved on.
int AdvanceSliceLoop(SliceLoopState& state);

// One unfrozen study-cycle event: the study frame shown (studyNo), and
// studyNo moved on to the next of the three.
int AdvanceStudyCycle(int16_t& studyNo);

}  // namespace DemoTicks

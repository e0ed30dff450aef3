/*
 * Tests the step functions behind the small demo animations. Each Advance call takes its state by
 * reference and moves it on by one event: the brightness/contrast state walks a position up and
 * down and maps it to a frame and a pointer position, the slice loop returns a frame per event,
 * and the study cycle counts round three studies. PointerUnit and the pointer functions turn a
 * position into coordinates on a picture of given width.
 */
#include "texts/DemoTicks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace DemoTicks;

// The animation positions ctlQHelp1 shows on its first count events.
std::vector<int> ShownPositions(int count) {
    // The position is recorded before each step, so the first entry is the default state's
    // starting position, 0.
    BrightnessContrastState state;
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) {
        shown.push_back(state.AnimPos);
        AdvanceBrightnessContrast(state);
    }
    return shown;
}

// From 0 up to 25 (26 events), down to -4 (29 events), then up again from -3; one full turn, 24
// down to -4 and -3 up to 25, is 29 + 29 = 58 events.
TEST(BrightnessContrastTicks, RunUpToTwentyFiveDownToMinusFourAndRepeatEveryFiftyEightEvents) {
    const std::vector<int> shown = ShownPositions(200);
    std::vector<int> expected;
    for (int p = 0; p <= 25; ++p) expected.push_back(p);
    for (int p = 24; p >= -4; --p) expected.push_back(p);
    for (int p = -3; p <= 25; ++p) expected.push_back(p);
    ASSERT_EQ(std::vector<int>(shown.begin(), shown.begin() + static_cast<long>(expected.size())), expected);
    for (size_t i = 26; i + 58 < shown.size(); ++i) EXPECT_EQ(shown[i + 58], shown[i]) << i;
}

TEST(BrightnessContrastTicks, FramesAndPointerPositionsFollowThePosition) {
    // Each position from -4 to 25 with the frame and pointer position it
    // shows (the pointers stand still from -4 to -2 and from 20 to 25).
    struct Case {
        int pos, frame, pointer;
    };
    // The frame starts at 0 through position 1, then rises by one every three positions from 2 (2
    // to 4 give 1, 5 to 7 give 2) and stays at 6 from 17; the pointer follows the position clamped
    // to -2..20.
    const Case cases[] = {{-4, 0, -2}, {-3, 0, -2}, {-2, 0, -2}, {-1, 0, -1}, {0, 0, 0},  {1, 0, 1},
                          {2, 1, 2},   {4, 1, 4},   {5, 2, 5},   {7, 2, 7},   {8, 3, 8},  {10, 3, 10},
                          {11, 4, 11}, {13, 4, 13}, {14, 5, 14}, {16, 5, 16}, {17, 6, 17}, {19, 6, 19},
                          {20, 6, 20}, {21, 6, 20}, {25, 6, 20}};
    for (const Case& c : cases) {
        BrightnessContrastState state{static_cast<int16_t>(c.pos), 1};
        const BrightnessContrastView view = AdvanceBrightnessContrast(state);
        EXPECT_EQ(view.Frame, c.frame) << c.pos;
        EXPECT_EQ(view.PointerPos, c.pointer) << c.pos;
    }
}

TEST(BrightnessContrastTicks, ThePointersCrossA3900TwipPictureInStepsOf144) {
    // The two pointers move in opposite directions by one unit per position: -2 to 20 is 22 steps,
    // 22 × 144 = 3168 = 3312 − 144.
    const int unit = PointerUnit(3900);
    EXPECT_EQ(unit, 144);
    EXPECT_EQ(LeftPointerLeft(unit, -2), 3312);
    EXPECT_EQ(LeftPointerLeft(unit, 20), 144);
    EXPECT_EQ(RightPointerTop(unit, -2), 144);
    EXPECT_EQ(RightPointerTop(unit, 20), 3312);
}

TEST(SliceLoopTicks, FramesRunDownAndBackWithFiveAtTheTopThreeAtTheBottomEveryFortyFourEvents) {
    SliceLoopState state;
    std::vector<int> frames;
    // Each call returns the frame for the current event.
    for (int i = 0; i < 200; ++i) frames.push_back(AdvanceSliceLoop(state));
    std::vector<int> expected;
    for (int f = 0; f <= 19; ++f) expected.push_back(f);      // positions 0 to 19
    expected.insert(expected.end(), {19, 19, 19, 19});         // positions 20, 21, 20, 19
    for (int f = 18; f >= 0; --f) expected.push_back(f);      // positions 18 to 0
    expected.insert(expected.end(), {0, 0, 1});                // positions -1, 0, 1
    ASSERT_EQ(std::vector<int>(frames.begin(), frames.begin() + static_cast<long>(expected.size())), expected);
    // One turn runs from position 0 back to position 0: 20 + 4 + 19 + 1 = 44 events, so index 44
    // shows frame 0 again.
    for (size_t i = 0; i + 44 < frames.size(); ++i) EXPECT_EQ(frames[i + 44], frames[i]) << i;
}

TEST(StudyCycleTicks, TheThreeStudiesTakeTurns) {
    int16_t studyNo = 0;
    std::vector<int> frames;
    // Returns the study before moving on and wraps after 2; seven calls leave studyNo at 7 mod 3 =
    // 1.
    for (int i = 0; i < 7; ++i) frames.push_back(AdvanceStudyCycle(studyNo));
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(studyNo, 1);
}

}  // namespace

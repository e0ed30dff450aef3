/*
 * Defines the viewer's shared globals with their start values and resets all of them at once.
 */
#include "viewer/ViewerState.h"

#include "viewer/MouseMath.h"

std::array<WindowRec, kWindowRecCount> WinRecs;
int16_t CurWindow = 0;
int16_t WindowCount = kImageWindows;

int16_t DragDivX = kFastDragDiv, DragDivY = kFastDragDiv;
int16_t FastDivX = kFastDragDiv, FastDivY = kFastDragDiv;
int16_t SlowDivX = kSlowDragDiv, SlowDivY = kSlowDragDiv;
int16_t DragMulX = kDragMulX, DragMulY = kDragMulY;

int16_t TextEditWindow = -1;
bool MouseBlocked = false;

std::array<int32_t, kHeaderRows> HeaderOffset{};
std::array<int16_t, kHeaderRows> HeaderLine{};
std::array<int16_t, kHeaderRows> HeaderSide{};

int16_t LastButton = 0;
std::array<int32_t, 5> LastMouseX{};
std::array<int32_t, 5> LastMouseY{};
int16_t WheelTarget = 0;

bool Lock12 = false;
bool Lock34 = false;
bool Subtract12 = false;
bool SubtractSuspended = false;

int16_t RedrawNext = 0;
bool RedrawBusy = false;

// This zeroes the header tables and the colour percentages; InitViewerState fills the table and
// sets windows 0 to 3 to 100, so it is to be called after a reset.
void ResetViewerState() {
    // Every record, the unshown fifth included, is replaced by a default one.
    for (WindowRec& rec : WinRecs) rec = WindowRec{};
    CurWindow = 0;
    WindowCount = kImageWindows;
    DragDivX = DragDivY = kFastDragDiv;
    FastDivX = FastDivY = kFastDragDiv;
    SlowDivX = SlowDivY = kSlowDragDiv;
    DragMulX = kDragMulX;
    DragMulY = kDragMulY;
    TextEditWindow = -1;
    MouseBlocked = false;
    HeaderOffset.fill(0);
    HeaderLine.fill(0);
    HeaderSide.fill(0);
    LastButton = 0;
    LastMouseX.fill(0);
    LastMouseY.fill(0);
    WheelTarget = 0;
    Lock12 = Lock34 = Subtract12 = SubtractSuspended = false;
    RedrawNext = 0;
    RedrawBusy = false;
}

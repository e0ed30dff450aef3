// Global state of the image windows, shared by the viewer's procedures and
// the main window. It lives for the whole run; ResetViewerState() gives the
// state of a fresh start (tests use it).
#pragma once

#include "viewer/ImageWindowCount.h"
#include "viewer/WindowRec.h"

#include <array>
#include <cstdint>

constexpr int kWindowRecCount = 5;  // element 4 is never shown

extern std::array<WindowRec, kWindowRecCount> WinRecs;
extern int16_t CurWindow;    // active image window 0 to 3
extern int16_t WindowCount;  // 4 (2 x 2 grid) or 1 (one enlarged window)

// Divisors and multipliers of a left drag (brightness and contrast).
extern int16_t DragDivX, DragDivY;
extern int16_t FastDivX, FastDivY;
extern int16_t SlowDivX, SlowDivY;
extern int16_t DragMulX, DragMulY;

// Guard flags.
extern int16_t TextEditWindow;  // window whose annotation text box is open, -1 none
extern bool MouseBlocked;       // presses and held-button moves on the image windows do nothing

// Header-field table, rows 0 to 20 filled (row 21 stays 0): byte offset of
// header text i, its 1-based display line and its side (0 left, 1 right).
constexpr int kHeaderRows = 22;
extern std::array<int32_t, kHeaderRows> HeaderOffset;
extern std::array<int16_t, kHeaderRows> HeaderLine;
extern std::array<int16_t, kHeaderRows> HeaderSide;

// Mouse state of the image windows.
extern int16_t LastButton;                     // button of the last press on any image window
extern std::array<int32_t, 5> LastMouseX;      // per window: last press or left-drag point
extern std::array<int32_t, 5> LastMouseY;
extern int16_t WheelTarget;                    // image window 0 to 3 under the wheel, 10 the study list

// Window pairs and subtraction (written by the tools panel).
extern bool Lock12;             // windows 0 and 1 page together
extern bool Lock34;             // windows 2 and 3 page together
extern bool Subtract12;         // windows 0/1 draw their difference into windows 2/3
extern bool SubtractSuspended;  // draw plain images during one redraw pass

// Staged redraw.
extern int16_t RedrawNext;  // window the next redraw tick draws
extern bool RedrawBusy;     // a redraw tick is being handled

// Sets every global above to the value of a fresh start, before Form_Load.
void ResetViewerState();

// True when index is a valid index of an array of the given size.
inline bool InRange(int index, int size) { return index >= 0 && index < size; }

// The window record of an image window, or nullptr for an index outside 0 to 4.
inline WindowRec* RecordOf(int window) { return InRange(window, kWindowRecCount) ? &WinRecs[window] : nullptr; }

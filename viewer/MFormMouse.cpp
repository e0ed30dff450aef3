// Mouse input on the image windows and on the brightness/contrast pad.
//
// Left button: a press activates the window, a drag sets its brightness
// (across) and contrast (down), a double click switches between one and
// four windows. Right button: the current drawing tool (MType) starts at the
// press, shows a live preview while the pointer moves and is handed to
// ImageMouseUp at the release, which stores the shape; what each tool does
// is in annotate/DrawingTools, when it happens is decided here.
#include "shell/MForm.h"

#include "annotate/AnnotateState.h"
#include "annotate/DrawingTools.h"
#include "annotate/ToolTable.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "shell/MouseWheel.h"
#include "viewer/ImaInit.h"
#include "viewer/MouseMath.h"
#include "viewer/ViewerState.h"

#include <QTimer>
#include <QTreeWidget>

#include <cmath>

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

bool HoldsImage(const WindowRec& rec) { return rec.Content == 1; }

// The image window's record, or nullptr for an index that is no image window.
WindowRec* ImageWindowRecord(int index) { return InRange(index, kImageWindows) ? RecordOf(index) : nullptr; }

int WholeUnits(double value) { return Numbers::RoundToInt32(value); }

// Clears MoveBusy when the move handler returns, whichever way.
class BusyFlag {
public:
    explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

// ---- activation ----------------------------------------------------------------

void MForm::Slika_GotFocus(int index) {
    if (LayoutSwitching || !InRange(index, kImageWindows) || index == CurWindow) return;
    CurWindow = static_cast<int16_t>(index);
    DispShape1();
    RefreshProzore();
    RefillStudyList();
    LoadActiveText();
    // Keys 1 to 4, Tab and a click all activate a window through here: the
    // other windows' lines now belong to this window's slice.
    DispCurrSlice();
}

void MForm::RefillStudyList() {
    const WindowRec* rec = ImageWindowRecord(CurWindow);
    if (!rec) return;
    if (!HoldsImage(*rec)) {
        ListView->clear();
        return;
    }
    // The refilled list selects the current study's row.
    ImaInit::FillStudyList(rec->CurPatient, true);
}

// ---- press -----------------------------------------------------------------------

void MForm::Slika_MouseDown(int index, int button, int, double x, double y) {
    const bool closedTextBox = DrawingTools::TakeTextClosedByPress();
    WindowRec* rec = ImageWindowRecord(index);
    if (!rec) return;
    LastButton = static_cast<int16_t>(button);
    LastMouseX[index] = WholeUnits(x);
    LastMouseY[index] = WholeUnits(y);
    // A right release acts only on a press that was accepted here, so a
    // release after a blocked press cannot commit a stale preview.
    if (button == kRightButton) RightPressAccepted[index] = !MouseBlocked;
    if (MouseBlocked) return;

    const bool activated = index != CurWindow;
    if (activated) {
        CurWindow = static_cast<int16_t>(index);
        RefreshProzore();
        RefillStudyList();
    }
    if (button == kLeftButton) LoadActiveText();
    if (activated || button == kLeftButton) DispCurrSlice();
    if (button != kRightButton) return;
    if (!HoldsImage(*rec)) {
        rec->FreehandState = 0;
        rec->FreehandActive = false;
        DrawingTools::HidePreviews(*this, index);
        rec->DragActive = false;
        return;
    }
    // The press that stored an open text box opens no new one.
    if (closedTextBox && MType == ToolTable::kTextTool) return;
    rec->DragActive = true;
    DrawingTools::Start(*this, index, x, y);
}

// ---- move ------------------------------------------------------------------------

void MForm::Slika_MouseMove(int index, int button, int, double x, double y) {
    WindowRec* rec = ImageWindowRecord(index);
    if (!rec) return;
    if (button > 0 && MouseBlocked) return;
    // Moves that arrive while one is handled (from a nested event loop) are
    // dropped, not queued: the next move brings the pointer's new place.
    if (MoveBusy) return;
    const BusyFlag busy(MoveBusy);

    if (HoldsImage(*rec) && LoadState > 4 && MouseWheel1->hWndConnected() != Slika[index]) {
        MouseWheel1->WheelConnect(Slika[index]);
        WheelTarget = static_cast<int16_t>(index);
        MouseWheel1->SetAutoDisconnect(true);
    }

    // The freehand rubber band follows the pointer between clicks, with no
    // button held.
    if ((button == kRightButton || rec->FreehandActive) && rec->DragActive) DrawingTools::Preview(*this, index, x, y);

    if (button == kLeftButton) DragBrightnessContrast(index, x, y);
}

void MForm::DragBrightnessContrast(int index, double x, double y) {
    WindowRec& rec = WinRecs[index];
    LeftDragState state;
    state.DispOffset = rec.DispOffset;
    state.DispScale = rec.DispScale;
    state.LastMouseX = LastMouseX[index];
    state.LastMouseY = LastMouseY[index];
    const DragFactors factors{DragMulX, DragMulY, DragDivX, DragDivY};
    const LeftDragState after = LeftDragStep(state, x, y, index, Subtract12, factors);
    rec.DispOffset = after.DispOffset;
    rec.DispScale = after.DispScale;
    LastMouseX[index] = after.LastMouseX;
    LastMouseY[index] = after.LastMouseY;
    Promeni(static_cast<int16_t>(index), true);
}

// ---- release and double click -------------------------------------------------------

void MForm::Slika_MouseUp(int index, int button, int shift, double x, double y) {
    WindowRec* rec = ImageWindowRecord(index);
    if (!rec) return;
    if (button == kLeftButton) {
        Promeni(static_cast<int16_t>(index), false);
        return;
    }
    if (button != kRightButton || !RightPressAccepted[index] || !HoldsImage(*rec)) return;

    const bool moved =
        std::fabs(rec->DownX - x) >= kSmallestToolDrag || std::fabs(rec->DownY - y) >= kSmallestToolDrag;
    if (moved) {
        // A text is stored when its box loses the focus, not here.
        if (MType != ToolTable::kTextTool) ImageMouseUp(index, button, shift, x, y);
    } else if (rec->FreehandActive) {
        // A click without movement adds the segment from the last point.
        ImageMouseUp(index, button, shift, x, y);
    } else {
        // A click without movement draws nothing; an open text box stays.
        DrawingTools::HidePreviews(*this, index);
        rec->DragActive = false;
    }
}

void MForm::Slika_DblClick(int index) {
    WindowRec* rec = ImageWindowRecord(index);
    if (!rec) return;
    if (!rec->FreehandActive && LastButton == kLeftButton) {
        // The clicks that follow the switch would land on a window that has
        // just moved: ignore them until Timer3 has run.
        MouseBlocked = true;
        ToggleLayout();
        DoText();
        Timer3->start();
    } else if (rec->FreehandActive && LastButton == kRightButton) {
        rec->FreehandState = 2;
        ImageMouseUp(index, kRightButton, 0, 0, 0);
    }
}

// ---- brightness/contrast pad -----------------------------------------------------------

void MForm::picC_MouseDown(int button, int, double x, double y) { PadPointer(button, x, y); }
void MForm::picC_MouseMove(int button, int, double x, double y) { PadPointer(button, x, y); }
void MForm::picC_MouseUp(int button, int, double x, double y) { PadPointer(button, x, y); }

void MForm::PadPointer(int button, double x, double y) {
    const WindowRec* rec = ImageWindowRecord(CurWindow);
    if (button == kLeftButton && rec && HoldsImage(*rec)) MovePicC(x, y);
}

void MForm::MovePicC(double x, double y) {
    WindowRec* rec = ImageWindowRecord(CurWindow);
    if (!rec) return;
    const PadPointResult point =
        ContrastPadPoint(x, y, picC->ScaleWidth(), picC->ScaleHeight(), HoldsImage(*rec), UnsignedMaxPixel(*rec));
    if (!point.Accepted) return;
    if (point.DispOffset) rec->DispOffset = *point.DispOffset;
    if (point.DispScale) rec->DispScale = *point.DispScale;
    // Rendering also moves the pad's marker to the new values.
    if (point.Render) Promeni(CurWindow, true);
}

void MForm::Picture1_Click() { Picture1->hide(); }

// Cross-reference lines: where the active window's slice cuts the others.
//
// Every other window that shows the same patient and examination marks the
// two faces of the active slice with its line controls Line2 and Line3. The
// geometry itself is viewer/SliceLines; this file only places the results.
#include "shell/MForm.h"

#include "platform/PictureBox.h"
#include "shell/Readout.h"
#include "shell/ShellState.h"
#include "viewer/SliceLines.h"
#include "viewer/ViewerState.h"

#include <QColor>

#include <algorithm>

namespace {

constexpr int kPatientPositionText = 18;

void SetSliceLinesVisible(MForm& form, int window, bool visible) {
    if (!InRange(window, kImageWindows)) return;
    form.Line2[window]->Visible = visible;
    form.Line3[window]->Visible = visible;
    form.Slika[window]->update();
}

void PlaceLine(LineControl* line, const OverlaySegment& segment) {
    line->X1 = segment.X1;
    line->Y1 = segment.Y1;
    line->X2 = segment.X2;
    line->Y2 = segment.Y2;
}

}  // namespace

void MForm::DispCurrSlice() {
    const WindowRec* active = RecordOf(CurWindow);
    if (!active) return;
    const int shown = std::clamp<int>(WindowCount, 0, kImageWindows);
    // Before the geometry check, so that windows without geometry lose
    // their old values too.
    if (ReadoutOpen && frmReadout::Instance()) frmReadout::Instance()->DispParam();
    // Without geometry, or without an image, there is no active slice.
    if (!active->GeometryLoaded || active->Content != 1) {
        for (int i = 0; i < shown; ++i) SetSliceLinesVisible(*this, i, false);
        return;
    }

    // The active slice does not cut itself: whatever lines the active window
    // still shows were placed for another window's slice (it was active
    // before, or its record was copied on), and would now be in the wrong place.
    SetSliceLinesVisible(*this, CurWindow, false);
    for (int i = 0; i < shown; ++i) {
        if (i == CurWindow) continue;
        const WindowRec& other = WinRecs[i];
        if (CrossReferenceFor(*active, other, TrackSlices) == CrossReference::Hide) {
            SetSliceLinesVisible(*this, i, false);
            continue;
        }
        SetSliceLinesVisible(*this, i, true);
        DispSlice(static_cast<int16_t>(i), other.CurStudy, other.CurImage, active->CurStudy, active->CurImage, true);
    }
}

void MForm::DispSlice(int16_t w, int16_t s1, int16_t i1, int16_t s2, int16_t i2, bool mode) {
    if (!InRange(w, kImageWindows)) return;
    // No slice lines over an empty window.
    if (WinRecs[w].Content != 1) {
        SetSliceLinesVisible(*this, w, false);
        return;
    }
    const WindowRec* active = RecordOf(CurWindow);
    const QString patientPosition = active ? active->HeaderText[kPatientPositionText] : QString();
    PictureBox* window = Slika[w];
    const SliceLinesForWindow result =
        SliceLinesInWindow(WinRecs[w], s1, i1, s2, i2, window->ScaleWidth(), patientPosition);
    switch (result.Update) {
    case SliceLinesUpdate::Unchanged:
        return;
    case SliceLinesUpdate::Hide:
        SetSliceLinesVisible(*this, w, false);
        return;
    case SliceLinesUpdate::Show:
        break;
    }
    if (mode) {
        PlaceLine(Line2[w], result.Lines.FrontFace);
        PlaceLine(Line3[w], result.Lines.BackFace);
        SetSliceLinesVisible(*this, w, true);
    } else {
        const OverlaySegment& middle = result.Lines.Middle;
        window->Line(middle.X1, middle.Y1, middle.X2, middle.Y2, QColor(255, 255, 255));
    }
}

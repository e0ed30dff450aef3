// Switching between the four image windows and one enlarged window.
//
// Window 0 is the one that is enlarged: the record of the chosen window is
// copied into it, and window 0's own record waits in SavedWinRec until four
// windows are shown again (SavedWinIndex remembers the chosen window). The
// other windows keep their records and pictures while they are hidden.
#include "shell/Commands.h"

#include "annotate/DrawingTools.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "shell/LayoutGeometry.h"
#include "shell/MForm.h"
#include "shell/ShellState.h"
#include "viewer/ViewerState.h"

namespace modTools {

namespace {

constexpr int kLayoutButton = 1;
constexpr int kFourWindowsPicture = 1;
constexpr int kOneWindowPicture = 2;

// While the windows are hidden, resized and shown again, Qt moves the
// keyboard focus from window to window; none of those moves may make
// another window the active one.
class LayoutSwitchGuard {
public:
    explicit LayoutSwitchGuard(MForm& form) : form_(form), before_(form.LayoutSwitching) {
        form_.LayoutSwitching = true;
    }
    ~LayoutSwitchGuard() { form_.LayoutSwitching = before_; }
    LayoutSwitchGuard(const LayoutSwitchGuard&) = delete;
    LayoutSwitchGuard& operator=(const LayoutSwitchGuard&) = delete;

private:
    MForm& form_;
    bool before_;
};

// The windows are about to move: an open text box is stored where it was
// typed, and a tool drag or freehand figure in progress is dropped (its
// points belong to the old window size), so that no release after the
// switch commits it.
void EndPointerWork(MForm& form) {
    form.CommitOpenText();
    for (int i = 0; i < kImageWindows; ++i) {
        WindowRec& rec = WinRecs[i];
        rec.DragActive = false;
        rec.FreehandActive = false;
        rec.FreehandState = 0;
        form.RightPressAccepted[i] = false;
        DrawingTools::HidePreviews(form, i);
    }
}

void ResizeToEnlarged(PictureBox& window) {
    const TwipSize size = EnlargedWindowSize(SlikaSize, TwipsPerPixelX, TwipsPerPixelY);
    window.resize(Numbers::RoundToInt32(size.Width / TwipsPerPixelX),
                  Numbers::RoundToInt32(size.Height / TwipsPerPixelY));
}

void EnlargeActiveWindow(MForm& form) {
    form.SetToolbar2Picture(kLayoutButton, kOneWindowPicture);
    SavedWinRec = WinRecs[0];
    WinRecs[0] = WinRecs[CurWindow];
    WindowCount = 1;
    SavedWinIndex = CurWindow;
    CurWindow = 0;

    for (PictureBox* window : form.Slika) window->hide();
    ResizeToEnlarged(*form.Slika[0]);
    form.ClearShape(0);
    form.ClearShape(SavedWinIndex);
    form.RefreshProzore();
    form.LoadSlika(0, false);
    form.Slika[0]->show();
    form.Line2[0]->Visible = false;
    form.Line3[0]->Visible = false;
}

void ShowFourWindows(MForm& form) {
    WindowCount = kImageWindows;
    form.SetToolbar2Picture(kLayoutButton, kFourWindowsPicture);
    CurWindow = InRange(SavedWinIndex, kImageWindows) ? SavedWinIndex : 0;
    WinRecs[CurWindow] = WinRecs[0];
    form.ResizeAll();

    PictureBox& window0 = *form.Slika[0];
    window0.hide();
    window0.resize(SlikaSize, SlikaSize);
    form.ClearShape(0);
    // The restored window's list may hold shapes read for its old image
    // while it was hidden; its image brings its own again.
    form.ClearShape(CurWindow);
    form.LoadSlika(CurWindow, false);
    if (CurWindow != 0) {
        WinRecs[0] = SavedWinRec;
        form.EmptyImageWindow(0);
        if (WinRecs[0].Content != 0) form.LoadSlika(0, false);
    }
    form.RefreshProzore();
    for (PictureBox* shown : form.Slika) shown->show();
}

}  // namespace

void ToggleLayout(MForm& form) {
    EndPointerWork(form);
    {
        const LayoutSwitchGuard guard(form);
        // The windows that are shown again kept their pictures, and their
        // slots their files: what would only repeat itself is left out.
        const DrawnPictures::SkipScope unchangedKept(form.Drawn);
        if (WindowCount > 1) EnlargeActiveWindow(form);
        else ShowFourWindows(form);
    }
    // Makes the window active, which it already is; a window that cannot
    // take the focus now (the main window hidden) changes nothing.
    FocusActiveImageWindow(form);
    form.DispCurrSlice();
}

}  // namespace modTools

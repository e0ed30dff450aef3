/*
 * Carries out the shared commands and view options on the main window. ToggleOption flips a flag,
 * saves it and runs its side effect before showing the flag in the window. DoCommand sends a code
 * either to the tool table or to an action on the active window or on all image windows. The
 * preset, toggle and caption entry points change global display state and the toolbar pictures.
 * All of them work through globals such as CurWindow, WinRecs, WindowLines and WindowCount, plus
 * MForm's own methods. A window counts as holding an image when its record's Content is 1.
 */
#include "shell/Commands.h"

#include "annotate/ToolsPanel.h"
#include "annotate/DrawingTools.h"
#include "annotate/AnnotateState.h"
#include "annotate/ShapeRepeats.h"
#include "annotate/Shapes.h"
#include "annotate/ToolTable.h"
#include "platform/FrameShape.h"
#include "platform/PictureBox.h"
#include "shell/MForm.h"
#include "shell/Menus.h"
#include "shell/Presets.h"
#include "shell/Toolbars.h"
#include "shell/ShellState.h"
#include "shell/StartupSettings.h"
#include "shell/ViewOptions.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QToolBar>
#include <QTreeWidget>

namespace modTools {

namespace {

// The pictures of Toolbar2's state buttons (image list 2, 1-based); the
// layout button's are set by the layout switch.
constexpr int kFixedWindowButton = 2;
constexpr int kMouseSpeedButton = 3;
constexpr int kImagesFixedPicture = 3;
constexpr int kImagesSerialPicture = 4;
constexpr int kMouseFastPicture = 6;
constexpr int kMouseSlowPicture = 7;

// ---- view options ------------------------------------------------------------

// Every button k (1 to n) of the toolbar gets tips[k], or no tooltip at all.
void ApplyToolbarTips(QToolBar& toolbar, const QStringList& tips, bool show) {
    // Index 0 of tips is never read. With 4 tips and 5 buttons, buttons 1 to 3 get tips[1] to
    // tips[3] and buttons 4 and 5 have their tooltip cleared.
    const QList<QAction*> actions = toolbar.actions();
    for (int k = 1; k <= actions.size(); ++k) {
        if (show && k < tips.size()) {
            Toolbars::SetButtonTip(*actions[k - 1], tips[k]);
        } else {
            actions[k - 1]->setToolTip(QString());
        }
    }
}

// Each window's image again, now with its saved measurements. Shapes the
// list already holds (drawn and saved while the option was off) are not
// added a second time.
void ReloadWithSavedMeasurements(MForm& form) {
    for (int16_t i = 0; i < kImageWindows; ++i) {
        // The list size before the reload marks where LoadSlika's appended shapes begin, so
        // DropRepeatedShapes can tell them from the shapes already held.
        const std::size_t before = WindowLines[i].size();
        form.LoadSlika(i, false);
        ShapeRepeats::DropRepeatedShapes(WindowLines[i], before);
    }
}

void ReloadWithoutSavedMeasurements(MForm& form) {
    for (int16_t i = 0; i < kImageWindows; ++i) {
        // Clearing before the reload leaves the window without the shapes it held.
        form.ClearShape(i);
        form.LoadSlika(i, false);
    }
}

void ShowSliceLines(MForm& form) {
    for (int i = 0; i < kImageWindows; ++i) {
        // Both cross-reference lines of every window follow TrackSlices; the repaint and
        // DispCurrSlice then draw them in their new state.
        form.Line2[i]->Visible = TrackSlices;
        form.Line3[i]->Visible = TrackSlices;
        form.Slika[i]->update();
        form.DispCurrSlice();
    }
}

// What switching an option does besides saving it (applyOnly False).
void SwitchOption(MForm& form, int option) {
    // Runs only after the flag has been flipped, so each case reads the new value.
    switch (option) {
        case ViewOptions::kShowRelated:
            if (ShowRelated) ReloadWithSavedMeasurements(form);
            else ReloadWithoutSavedMeasurements(form);
            break;
        // Only the active window is redrawn.
        case ViewOptions::kSoftImages: form.Promeni(CurWindow, false); break;
        case ViewOptions::kTrackSlices: ShowSliceLines(form); break;
        default: break;  // the others are only saved
    }
}

void ApplyOption(MForm& form, int option) {
    switch (option) {
        case ViewOptions::kShowTips:
            ApplyToolbarTips(*form.Toolbar1, Toolbar1Tips, ShowTips);
            ApplyToolbarTips(*form.Toolbar2, Toolbar2Tips, ShowTips);
            break;
        case ViewOptions::kWinBlack: {
            QPalette palette = form.FormArea->palette();
            // Switching back takes picButtons' window colour rather than a fixed one, so the area
            // matches the button panel again.
            palette.setColor(QPalette::Window,
                             WinBlack ? QColor(Qt::black) : form.picButtons->palette().color(QPalette::Window));
            form.FormArea->setPalette(palette);
            break;
        }
        default: break;
    }
    // Runs with and without applyOnly, so the check mark shown always follows the current flag.
    form.ShowOptionCheck(option, *ViewOptions::kOptions[option].Flag);
}

// ---- commands ---------------------------------------------------------------------

WindowRec* ActiveRecord() { return InRange(CurWindow, kImageWindows) ? &WinRecs[CurWindow] : nullptr; }

void UndoLastShape(MForm& form) {
    ShapeList& shapes = WindowLines[CurWindow];
    // Removing the last shape also clears the window, the same as when the list was already empty.
    if (!shapes.empty()) {
        shapes.pop_back();
        if (shapes.empty()) form.ClearShape(CurWindow);
    } else {
        form.ClearShape(CurWindow);
    }
    // The active window is redrawn in every case.
    form.Promeni(CurWindow, false);
}

void ClearAllShapes(MForm& form) {
    form.ClearShape(CurWindow);
    form.Promeni(CurWindow, false);
}

// A window without image, picture, shapes or cross-reference lines.
void ClearImageWindow(MForm& form, int16_t index) {
    // Content 0 marks the record empty, so ApplyPreset and ActiveWindowHoldsImage ignore this
    // window afterwards.
    WinRecs[index].Content = 0;
    form.EmptyImageWindow(index);
    form.ClearShape(index);
}

void ClearActiveWindow(MForm& form) {
    ClearImageWindow(form, CurWindow);
    form.PicText->Cls();
    form.ListView->clear();
    // No active slice is left: the other windows lose its lines.
    form.DispCurrSlice();
}

// Clears the windows shown; with one enlarged window only window 0, so the
// record parked for the four-window layout comes back untouched.
void ClearAllWindows(MForm& form) {
    // The kImageWindows bound keeps the index inside WinRecs even if WindowCount were larger.
    for (int16_t i = 0; i < WindowCount && i < kImageWindows; ++i) ClearImageWindow(form, i);
    form.ListView->clear();
    form.PicText->Cls();
    form.RefreshProzore();
}

void ApplyPreset(MForm& form, int slot) {
    WindowRec* rec = ActiveRecord();
    // Presets act only on a window holding an image (Content 1).
    if (!rec || rec->Content != 1) return;
    // The slot's stored offset and scale, together with the image's unsigned maximum pixel, decide
    // the values applied.
    const Presets::Values values = Presets::ForSlot(slot, DefOfset[slot], DefScala[slot], UnsignedMaxPixel(*rec));
    rec->DispScale = values.DispScale;
    rec->DispOffset = values.DispOffset;
    form.Promeni(CurWindow, false);
}

// The in-memory arrays are updated as well as the saved settings, so the slot takes effect at once
// and not only on the next start.
void StorePreset(int slot, Presets::Stored stored) {
    DefOfset[slot] = stored.DefOfset;
    DefScala[slot] = stored.DefScala;
    StartupSettings::SavePreset(slot, stored);
}

bool ActiveWindowHoldsImage() {
    const WindowRec* rec = ActiveRecord();
    return rec && rec->Content == 1;
}

}  // namespace

void ToggleOption(MForm& form, int option, bool applyOnly) {
    // Options out of range are ignored before kOptions is indexed.
    if (!InRange(option, static_cast<int>(ViewOptions::kCount))) return;
    bool& flag = *ViewOptions::kOptions[option].Flag;
    if (!applyOnly) {
        flag = !flag;
        StartupSettings::SaveViewOption(option, flag);
        SwitchOption(form, option);
    }
    ApplyOption(form, option);
}

void DoCommand(MForm& form, int code) {
    // Without an active window in range nothing runs, not even a tool selection.
    if (!ActiveRecord()) return;
    // Tool codes are looked up first, so a tool code equal to an action code selects the tool
    // instead.
    if (const ToolTable::Tool* tool = ToolTable::ByCommand(code)) {
        DrawingTools::SetTool(tool->MType);
        return;
    }
    switch (code) {
        case 0: UndoLastShape(form); break;
        case 1: ClearAllShapes(form); break;
        case 2: form.SaveMeasurement(); break;
        case 3: form.PrintPanelGetImage(); break;
        case 4: ClearActiveWindow(form); break;
        case 5: ClearAllWindows(form); break;
        case 6: form.ReloadImage(); break;
        case 10:
        case 11:
        case 12:
        case 13:
        // Codes 10 to 14 map to preset slots 0 to 4; for example, 12 applies slot 2.
        case 14: ApplyPreset(form, code - 10); break;
        default: break;
    }
}

void SavePreset(MForm&, int slot) {
    // The slot is range-checked before DefOfset and DefScala are written.
    if (!InRange(slot, Presets::kSlots) || !ActiveWindowHoldsImage()) return;
    const WindowRec& rec = WinRecs[CurWindow];
    StorePreset(slot, Presets::FromWindow(rec.DispOffset, rec.DispScale));
}

void ResetPresets(MForm&) {
    if (!ActiveWindowHoldsImage()) return;
    // Every slot gets Presets::kAutomatic, both in memory and in the saved settings.
    for (int slot = 0; slot < Presets::kSlots; ++slot) StorePreset(slot, Presets::kAutomatic);
}

void ToggleMouseSpeed(MForm& form) {
    MouseSlow = !MouseSlow;
    // The drag divisors follow the flag, so the slow and fast pairs swap with each toggle.
    DragDivX = MouseSlow ? SlowDivX : FastDivX;
    DragDivY = MouseSlow ? SlowDivY : FastDivY;
    form.SetToolbar2Picture(kMouseSpeedButton, MouseSlow ? kMouseSlowPicture : kMouseFastPicture);
}

void ToggleFixedWindow(MForm& form) {
    ImagesFixed = !ImagesFixed;
    // Shape1's border is green while images are fixed and yellow otherwise.
    form.Shape1->SetBorderColor(ImagesFixed ? QColor(0, 255, 0) : QColor(255, 255, 0));
    form.SetToolbar2Picture(kFixedWindowButton, ImagesFixed ? kImagesFixedPicture : kImagesSerialPicture);
}

void ToggleTextOverlay(MForm& form) {
    TextOnImages = !TextOnImages;
    // Osvezi redraws so the overlay change shows at once.
    form.Osvezi();
}

// The tools panel shows or hides its expert controls.
void SetExpertMode(MForm& form) { form.ctlTools1->SetExpertMode(); }

// The captions belong to the menus.
void DoText(MForm& form) { Menus::DoText(form); }

}  // namespace modTools

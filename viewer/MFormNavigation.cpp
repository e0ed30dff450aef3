// Stepping through images, studies and patients; the study list; the wheel.
//
// A step works on the active window's record. Two settings change what it
// does: a locked window pair makes the partner page its images along, and
// serial mode (ImagesFixed False) first copies the active record into the
// next window and steps there, so consecutive images or studies fill the
// windows one after another.
#include "shell/MForm.h"

#include "platform/PictureBox.h"
#include "shell/MouseWheel.h"
#include "shell/ShellState.h"
#include "viewer/CtrlKey.h"
#include "viewer/ImaInit.h"
#include "viewer/ViewerState.h"

#include <QTreeWidget>

#include <algorithm>
#include <optional>

namespace {

using namespace WindowRecLimits;

enum StepCode : int16_t {
    kNextImage = 0,
    kPreviousImage = 1,
    kNextStudy = 2,
    kPreviousStudy = 3,
    kNextPatient = 4,
    kPreviousPatient = 5,
};

constexpr int16_t kStudyListWheelTarget = 10;
constexpr int kFirstRunningLoadState = 5;

// The index one step (+1 or -1) from current in a list of count entries
// (cut to the capacity of its array), wrapping at both ends. An index that
// lies outside the list starts again at the end it was heading for.
// nullopt for an empty list: there is nothing to step.
std::optional<int16_t> Stepped(int current, int count, int capacity, int step) {
    count = std::min(count, capacity);
    if (count <= 0) return std::nullopt;
    int next = current + step;
    if (next < 0 || next >= count) next = step > 0 ? 0 : count - 1;
    return static_cast<int16_t>(next);
}

// Window 0 and 1 page together under Lock12, 2 and 3 under Lock34. A partner
// that holds no image is left alone: it has nothing to page.
std::optional<int16_t> LockedPartnerOf(int window) {
    int partner = -1;
    if (Lock12 && (window == 0 || window == 1)) partner = 1 - window;
    if (Lock34 && (window == 2 || window == 3)) partner = 5 - window;
    if (partner < 0 || WinRecs[partner].Content != 1) return std::nullopt;
    return static_cast<int16_t>(partner);
}

// The study list as the wheel sees it: the pointer (and so the wheel) is
// over the list's viewport, not over the list's frame.
QWidget* StudyListSurface(QTreeWidget* list) { return list->viewport(); }

bool IsStudyList(QTreeWidget* list, const QWidget* widget) {
    return widget && (widget == list || widget == StudyListSurface(list));
}

// Selects study-list row `row` (0-based) and scrolls it into view.
void SelectStudyRow(QTreeWidget* list, int row) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    if (!item) return;
    list->setCurrentItem(item);
    item->setSelected(true);
    list->scrollToItem(item);
}

// 0-based row of the list's selected row, or -1 when none is selected.
int SelectedStudyRow(QTreeWidget* list) {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first());
}

bool IsStudyRowOf(const WindowRec& rec, int row) { return InRange(row, std::min<int>(rec.StudyCount, kStudySlots)); }

// A study was chosen in the active window: its images from the first, the
// source rectangle back to the whole image.
void OpenStudy(WindowRec& rec, int16_t study) {
    rec.CurStudy = study;
    ImaInit::LoadStudyImages(study);
    rec.Reserved2 = 0;
    rec.KeepSrcRect = 0;
}

// Serial mode: the active window's whole record goes to the next window
// (wrapping at the last shown one), which becomes the active window.
void CopyActiveToNextWindow(MForm& form) {
    const int count = std::clamp<int>(WindowCount, 1, kImageWindows);
    const int next = CurWindow + 1 < count ? CurWindow + 1 : 0;
    if (next != CurWindow) WinRecs[next] = WinRecs[CurWindow];
    CurWindow = static_cast<int16_t>(next);
    form.RefreshProzore();
}

}  // namespace

void MForm::CF1_Click(int16_t index) {
    if (!InRange(CurWindow, kImageWindows)) return;
    FocusActiveImageWindow(*this);
    if (WinRecs[CurWindow].Content == 0) return;
    if (!InRange(index, kPreviousPatient + 1)) return;

    std::optional<int16_t> partner = LockedPartnerOf(CurWindow);
    if (!Lock12 && !Lock34 && !ImagesFixed && !partner) CopyActiveToNextWindow(*this);

    WindowRec& rec = WinRecs[CurWindow];
    const bool imageStep = index == kNextImage || index == kPreviousImage;
    const int step = (index == kNextImage || index == kNextStudy || index == kNextPatient) ? 1 : -1;
    if (imageStep) {
        if (const auto image = Stepped(rec.CurImage, rec.ImageCount, kImageSlots, step)) rec.CurImage = *image;
        ClearShape(CurWindow);
        if (partner) {
            WindowRec& other = WinRecs[*partner];
            if (const auto image = Stepped(other.CurImage, other.ImageCount, kImageSlots, step)) {
                other.CurImage = *image;
            }
            ClearShape(*partner);
        }
    } else if (index == kNextStudy || index == kPreviousStudy) {
        if (const auto study = Stepped(rec.CurStudy, rec.StudyCount, kStudySlots, step)) {
            OpenStudy(rec, *study);
            if (index == kNextStudy) rec.Reserved3 = -1;
            ClearShape(CurWindow);
            SelectStudyRow(ListView, rec.CurStudy);
        }
    } else if (const auto patient = Stepped(rec.CurPatient, rec.PatientCount, kPatientSlots, step)) {
        rec.CurPatient = *patient;
        ImaInit::FillStudyList(rec.CurPatient, false);
        ImaInit::LoadStudyImages(0);
        rec.Reserved2 = 0;
        rec.KeepSrcRect = 0;
        ClearShape(CurWindow);
        LoadActiveText();
    }

    // Brightness and contrast stay while paging images; a new study or
    // patient starts from the defaults.
    const bool reset = !imageStep;
    if (partner) LoadSlika(*partner, reset);
    LoadSlika(CurWindow, reset);
    FocusActiveImageWindow(*this);
    DispCurrSlice();
}

void MForm::ListView_ItemClick(QTreeWidgetItem* item) {
    if (!item || !InRange(CurWindow, kImageWindows)) return;
    const int study = ListView->indexOfTopLevelItem(item);
    if (!InRange(study, kStudySlots)) return;

    if (IsCtrlDown()) {
        // Where every slice of the clicked study cuts the active image.
        const WindowRec& rec = WinRecs[CurWindow];
        Promeni(CurWindow, false);
        const int images = std::clamp<int>(rec.StudyImageCount[study], 0, kImageSlots);
        for (int k = 0; k < images; ++k) {
            DispSlice(CurWindow, rec.CurStudy, rec.CurImage, static_cast<int16_t>(study), static_cast<int16_t>(k),
                      false);
        }
        return;
    }

    if (!IsStudyRowOf(WinRecs[CurWindow], study)) return;
    if (!ImagesFixed) CopyActiveToNextWindow(*this);
    OpenStudy(WinRecs[CurWindow], static_cast<int16_t>(study));
    ClearShape(CurWindow);
    FocusActiveImageWindow(*this);
    LoadSlika(CurWindow, true);
    FocusActiveImageWindow(*this);
    DispCurrSlice();
}

void MForm::ListView_Click() { FocusActiveImageWindow(*this); }

void MForm::ListView_MouseMove() {
    if (LoadState < kFirstRunningLoadState) return;
    QWidget* surface = StudyListSurface(ListView);
    if (MouseWheel1->hWndConnected() == surface) return;
    MouseWheel1->WheelConnect(surface);
    WheelTarget = kStudyListWheelTarget;
    MouseWheel1->SetAutoDisconnect(true);
}

void MForm::MouseWheel1_WheelScroll(QWidget* connectedTo, int direction, int) {
    if (IsStudyList(ListView, connectedTo)) {
        if (!InRange(CurWindow, kImageWindows)) return;
        if (ListView->topLevelItemCount() > 0) {
            // Away from the user moves up the list, towards the user down;
            // the ends do not wrap.
            const int selected = SelectedStudyRow(ListView);
            if (selected < 0) return;
            const int row = direction >= 0 ? selected - 1 : selected + 1;
            if (row < 0 || row >= ListView->topLevelItemCount()) return;
            WindowRec& rec = WinRecs[CurWindow];
            if (!IsStudyRowOf(rec, row)) return;
            OpenStudy(rec, static_cast<int16_t>(row));
            ClearShape(CurWindow);
            FocusActiveImageWindow(*this);
            SelectStudyRow(ListView, row);
        }
        LoadSlika(CurWindow, true);
        FocusActiveImageWindow(*this);
        DispCurrSlice();
        return;
    }

    // Over an image window: page the window under the pointer, in place and
    // without making it the active one; a locked partner still pages along.
    if (!InRange(WheelTarget, kImageWindows)) return;
    const int16_t activeWindow = CurWindow;
    const bool imagesFixed = ImagesFixed;
    CurWindow = WheelTarget;
    ImagesFixed = true;
    CF1_Click(direction > 0 ? kPreviousImage : kNextImage);
    ImagesFixed = imagesFixed;
    CurWindow = activeWindow;
    // The step placed the lines for the paged window's slice; they belong to
    // the active window's slice.
    DispCurrSlice();
    // The step gave the paged window the keyboard focus; the keys belong to
    // the active window. It is the active window already, so taking the
    // focus changes nothing else.
    FocusActiveImageWindow(*this);
}

void MForm::PopuniSve() {
    // One window shown: every serial copy would land on the same window.
    if (WindowCount <= 1 || !InRange(CurWindow, kImageWindows)) return;
    const bool imagesFixed = ImagesFixed, lock12 = Lock12, lock34 = Lock34;
    // Locks would turn the serial copies off; the windows are filled as if
    // none were on.
    ImagesFixed = false;
    Lock12 = Lock34 = false;

    const int steps = std::min(WinRecs[CurWindow].StudyCount - 1, kImageWindows - 1);
    // The active window's image goes on the screen now, not only once the
    // other windows are filled: after opening a patient it is the first
    // image the user waits for.
    if (steps >= 1) Slika[CurWindow]->repaint();
    for (int i = 0; i < steps; ++i) {
        // A window whose study had no image to load was emptied; a step from
        // an empty window does nothing, which would leave the following
        // windows showing what they showed before (another patient, perhaps).
        // The emptied record still holds the patient's studies: the step
        // copies it on as if it showed an image, and it stays empty itself.
        const int16_t from = CurWindow;
        const bool emptied = WinRecs[from].Content != 1;
        if (emptied) WinRecs[from].Content = 1;
        CF1_Click(kNextStudy);
        if (emptied) WinRecs[from].Content = 0;
    }
    if (steps >= 1) {
        CurWindow = 0;
        FocusActiveImageWindow(*this);
    }

    ImagesFixed = imagesFixed;
    Lock12 = lock12;
    Lock34 = lock34;
    if (steps < 1) return;

    // The frame, the labels, the study list and the other windows'
    // cross-reference lines follow window 0 again, not the window the last
    // copy went into.
    RefreshProzore();
    RefillStudyList();
    DispCurrSlice();
}

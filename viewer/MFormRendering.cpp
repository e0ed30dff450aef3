// Rendering an image window through the library, and the staged redraw.
//
// The library writes gray pixels straight into one of two off-screen
// bitmaps (one per matrix size); Promeni then copies that bitmap onto the
// window (through its 32-bit copy, which Qt resizes fastest), plain or
// smoothed, and draws the overlays over it. The bitmaps are shared by all
// windows: each render overwrites one completely and copies it out before
// returning. The plain path stretches straight into the window's image and
// allocates nothing; the smoothed one resizes only pixels its window has not
// shown at that size just before (SmoothedCopy), and the resized copy is the
// window's picture itself. Every draw records what it was drawn from
// (DrawnPicture), so the redraw pass and the layout switch can leave out a
// draw that would repeat the picture a window shows.
#include "shell/MForm.h"

#include "annotate/ToolsPanel.h"
#include "platform/FileNames.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "platform/PixelCopy.h"
#include "shell/ShellState.h"
#include "viewer/DrawnPicture.h"
#include "viewer/OverlayGeometry.h"
#include "viewer/TessalLibrary.h"
#include "viewer/ViewerState.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kLargeMatrix = 512;
constexpr int kSmallMatrix = 256;

// Rows of exactly 3 x N bytes are the library's output layout. Qt pads rows
// to 4 bytes, which 768 and 1536 already are; should that ever differ, the
// bitmap is dropped, so the library is never handed memory it would shear
// or overrun.
void CreateOffscreenBitmap(OffscreenBitmap& bitmap, int n) {
    bitmap.Pixels = QImage(n, n, QImage::Format_RGB888);
    bitmap.Pixels32 = QImage(n, n, QImage::Format_RGB32);
    bitmap.RowBytes = 3 * n;
    if (!bitmap.Pixels.isNull() && bitmap.Pixels.bytesPerLine() != bitmap.RowBytes) bitmap.Pixels = QImage();
}

// What a redraw of a window shows and where: its own image in itself, or in
// subtraction mode the difference of windows 0 and 1 in window 2 or 3.
struct RedrawTarget {
    int16_t Window = 0;  // the window drawn into
    bool Difference = false;
    int16_t SlotA = 0;  // the image subtracted from ...
    int16_t SlotB = 0;  // ... and the one subtracted
};

RedrawTarget ChooseTarget(int16_t index) {
    RedrawTarget target;
    target.Window = index;
    target.SlotA = index;
    // With one window shown, windows 2 and 3 are hidden: a difference drawn
    // there would leave the shown window stale.
    const bool subtracting = Subtract12 && !SubtractSuspended && WindowCount != 1;
    if (subtracting && (index == 0 || index == 1)) {
        target.Difference = true;
        target.SlotB = static_cast<int16_t>(1 - index);
        target.Window = static_cast<int16_t>(index + 2);
    }
    return target;
}

// A difference needs two images of one matrix size: the 256 and 512
// functions read a fixed pixel count, so a mismatch would subtract
// unrelated pixels.
bool DifferencePossible() {
    const WindowRec& a = WinRecs[0];
    const WindowRec& b = WinRecs[1];
    return a.Content == 1 && b.Content == 1 && a.MatrixSize == b.MatrixSize;
}

// Everything the draw below reads, for the window it draws into. The font
// is the one texts are printed in: with the header texts on, the window's
// own font at the header size.
DrawnInputs InputsOf(const RedrawTarget& target, const WindowRec& source, const OffscreenBitmap& bitmap,
                     const PictureBox& window) {
    DrawnInputs in;
    in.Source = target.SlotA;
    in.Difference = target.Difference;
    in.SlotA = target.SlotA;
    in.SlotB = target.SlotB;
    in.StampA = TessalLibrary::SlotStamp(target.SlotA);
    in.StampB = target.Difference ? TessalLibrary::SlotStamp(target.SlotB) : 0;
    in.BitmapUsable = !bitmap.Pixels.isNull() && !bitmap.Pixels32.isNull();
    in.DifferencePossible = target.Difference && DifferencePossible();
    in.MatrixSize = source.MatrixSize;
    in.Offset = Numbers::RoundToInt16(source.DispOffset);
    in.Divisor = Numbers::RoundToInt16(source.DispScale);
    in.PercentR = source.PercentR;
    in.PercentG = source.PercentG;
    in.PercentB = source.PercentB;
    in.Soft = SoftImages;
    if (!SoftImages) {
        const WindowRec& shown = WinRecs[target.Window];
        in.SourceRect = QRect(shown.SrcX, shown.SrcY, shown.SrcWidth, shown.SrcHeight);
    }
    in.WindowSize = window.size();
    in.ImageSize = window.Image().size();
    in.UnitsPerPixel = window.ScaleUnitsPerPixel();
    in.BackColor = window.BackColor();
    in.Font = window.Font();
    in.ForeColor = window.ForeColor;
    in.DrawWidth = window.DrawWidth;
    if (target.Difference) return in;
    in.TextOnImages = TextOnImages;
    if (TextOnImages) in.Font.setPointSizeF(HeaderFontSize(window.width()));
    std::copy_n(source.HeaderText.begin(), in.HeaderText.size(), in.HeaderText.begin());
    in.HeaderLine = HeaderLine;
    in.HeaderSide = HeaderSide;
    in.Shapes = WindowLines[target.Window];
    return in;
}

// Renders into the bitmap; false when nothing was rendered (no bitmap, the
// library refused, or no difference possible). The pixel address is taken
// afresh for each call, so it is never stale.
bool RenderIntoBitmap(OffscreenBitmap& bitmap, bool large, const RedrawTarget& target, const WindowRec& source) {
    if (bitmap.Pixels.isNull() || bitmap.Pixels32.isNull()) return false;
    if (target.Difference && !DifferencePossible()) return false;
    uint8_t* pixels = bitmap.Pixels.bits();
    const int16_t offset = Numbers::RoundToInt16(source.DispOffset);
    const int16_t divisor = Numbers::RoundToInt16(source.DispScale);
    int16_t result = -1;
    if (target.Difference) {
        result = large ? TessalLibrary::SubIMA512(target.SlotA, target.SlotB, pixels, offset, divisor,
                                                  source.PercentR, source.PercentG, source.PercentB)
                       : TessalLibrary::SubIMA(target.SlotA, target.SlotB, pixels, offset, divisor,
                                               source.PercentR, source.PercentG, source.PercentB);
    } else {
        result = large ? TessalLibrary::DispIMA512(target.SlotA, pixels, offset, divisor, source.PercentR,
                                                   source.PercentG, source.PercentB)
                       : TessalLibrary::DispIMA(target.SlotA, pixels, offset, divisor, source.PercentR,
                                                source.PercentG, source.PercentB);
    }
    if (result == -1) return false;
    PixelCopy::WidenRgb888(bitmap.Pixels, bitmap.Pixels32);
    return true;
}

// The whole bitmap resized smoothly to the window; the result itself
// becomes the window's persistent picture, copied once into its image.
void CopySmoothed(PictureBox& window, const OffscreenBitmap& bitmap, SmoothedCopy& copies) {
    window.ShowPicture(copies.Of(bitmap.Pixels, bitmap.Pixels32, window.Image().size()));
}

// The record's source rectangle of the bitmap stretched over the window,
// without smoothing. A rectangle without area shows nothing of the bitmap;
// parts of it outside the bitmap show black.
void CopyStretched(PictureBox& window, const QImage& bitmap, const WindowRec& rec) {
    QImage& image = window.Image();
    const QRect source(rec.SrcX, rec.SrcY, rec.SrcWidth, rec.SrcHeight);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (source.isEmpty() || !bitmap.rect().contains(source)) painter.fillRect(image.rect(), Qt::black);
    if (source.isEmpty()) return;
    painter.drawImage(QRectF(image.rect()), bitmap, QRectF(source));
}

// Shown in place of a render that did not happen, so a window never shows
// what another window or another patient left in the shared bitmap.
void ClearToBlack(PictureBox& window) {
    window.Image().fill(Qt::black);
    if (SoftImages) window.SetPictureFromImage();
}

// The header texts printed over the image, each at its line and side.
void PrintHeaderTexts(PictureBox& window, const WindowRec& rec) {
    window.SetFontSize(HeaderFontSize(window.width()));
    const double lineHeight = window.TextHeight(QStringLiteral("XXX")) - 2;
    for (int row = 0; row < WindowRecLimits::kHeaderTexts; ++row) {
        const QString& text = rec.HeaderText[row];
        window.CurrentY = HeaderTextTop(HeaderLine[row], lineHeight, window.ScaleHeight());
        window.CurrentX = HeaderTextLeft(HeaderSide[row], window.width(), window.TextWidth(text));
        window.Print(text);
    }
}

// The pad's marker and the tools panel's readout for the active window. A
// position that cannot be computed leaves the marker where it is.
void ShowActiveReadouts(MForm& form) {
    const WindowRec* rec = RecordOf(CurWindow);
    if (!rec) return;
    const PadMarkerPosition marker = PlacePadMarker(*rec, form.picC->ScaleWidth(), form.picC->ScaleHeight(),
                                                    form.Shape4->Width, form.Shape4->Height);
    if (marker.Left) form.Shape4->Left = *marker.Left;
    if (marker.Top) form.Shape4->Top = *marker.Top;
    form.picC->Refresh();
    form.ctlTools1->ColorLabelCaption(ColorLabelText(*rec));
}

}  // namespace

void MForm::InitDCSlika() {
    CreateOffscreenBitmap(Offscreen256, kSmallMatrix);
    CreateOffscreenBitmap(Offscreen512, kLargeMatrix);
}

// xBlur is set while a drag is in progress; the drawing is the same.
int16_t MForm::Promeni(int16_t index, bool) {
    if (!InRange(index, kImageWindows)) return index;
    const WindowRec& rec = WinRecs[index];
    if (rec.Content == 0) return index;

    const bool large = rec.MatrixSize == kLargeMatrix;
    OffscreenBitmap& bitmap = large ? Offscreen512 : Offscreen256;
    const RedrawTarget target = ChooseTarget(index);
    PictureBox& window = *Slika[target.Window];
    DrawnInputs inputs = InputsOf(target, rec, bitmap, window);
    // A window that still shows what this draw would draw keeps its picture.
    if (Drawn.MaySkip() && Drawn.StillShows(target.Window, inputs, window, WinRecs[target.Window])) {
        if (target.Window == CurWindow) ShowActiveReadouts(*this);
        return target.Window;
    }

    if (!RenderIntoBitmap(bitmap, large, target, rec)) ClearToBlack(window);
    else if (SoftImages) CopySmoothed(window, bitmap, SmoothedCopies[target.Window]);
    else CopyStretched(window, bitmap.Pixels32, WinRecs[target.Window]);

    // A difference image carries none of the overlays of its sources.
    if (!target.Difference) {
        window.BeginPainting();
        if (TextOnImages) PrintHeaderTexts(window, rec);
        DispMetar(target.Window);
        DispOrjentaciju(target.Window);
        window.EndPainting();
    }
    Drawn.Record(target.Window, std::move(inputs), window, WinRecs[target.Window]);
    if (target.Window == CurWindow) ShowActiveReadouts(*this);
    window.Refresh();
    return target.Window;
}

void MForm::Osvezi() {
    RedrawNext = 0;
    Timer1->start();
}

// One window per tick; a tick that finds the previous one still running
// does nothing. A window whose picture was drawn from what it would be
// drawn from now is left as it is (a relayout that moved nothing, the
// windows shown again after one was enlarged).
void MForm::Timer1_Timer() {
    if (RedrawBusy) return;
    RedrawBusy = true;
    const DrawnPictures::SkipScope unchangedKept(Drawn);
    // After a difference the pass goes on behind the window that received it.
    RedrawNext = Promeni(RedrawNext, false);
    RedrawNext = static_cast<int16_t>(RedrawNext + 1);
    if (RedrawNext > WindowCount - 1) {
        RedrawNext = 0;
        Timer1->stop();
        SubtractSuspended = false;
    }
    RedrawBusy = false;
}

void MForm::RefreshProzore() {
    DispShape1();
    DispText(CurWindow);
    const WindowRec* rec = RecordOf(CurWindow);
    if (!rec) return;
    const QString name =
        InRange(rec->CurImage, WindowRecLimits::kImageSlots) ? rec->ImageNames[rec->CurImage] : QString();
    ctlTools1->lblFileNameCaption(NameWithoutExtension(name));
    ctlTools1->ColorLabelCaption(ColorLabelText(*rec));
}

// Releases the bitmaps and the smoothed copies kept of them, the library's
// slots and the temporary print files.
// Nothing is drawn after this: the redraw pass stops with it.
void MForm::Form_Unload() {
    Timer1->stop();
    Offscreen256 = OffscreenBitmap{};
    Offscreen512 = OffscreenBitmap{};
    SmoothedCopies = {};
    TessalLibrary::CloseAllIMA();
    BrisiImaTmp();
}

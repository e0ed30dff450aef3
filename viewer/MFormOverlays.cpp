// Overlays on the image windows: scale bar, orientation letters, the
// active-window frame and the header-text picture. Where they go is decided
// in viewer/OverlayGeometry; here the widgets measure and draw.
#include "shell/MForm.h"

#include "annotate/ShapePainter.h"
#include "annotate/Shapes.h"
#include "platform/FrameShape.h"
#include "platform/PictureBox.h"
#include "shell/LayoutGeometry.h"
#include "shell/ShellState.h"
#include "viewer/OverlayGeometry.h"
#include "viewer/ViewerState.h"

namespace {

constexpr int kFieldOfViewRow = 15;
constexpr int kOrientationRow = 17;
constexpr int kPatientPositionRow = 18;

QColor ToColor(const RgbColour& colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

void DrawSegment(PictureBox& window, const OverlaySegment& segment, const QColor& colour) {
    window.Line(segment.X1, segment.Y1, segment.X2, segment.Y2, colour);
}

}  // namespace

void MForm::DispMetar(int16_t index) {
    if (!InRange(index, kImageWindows)) return;
    WindowRec& rec = WinRecs[index];
    PictureBox& window = *Slika[index];
    const ScaleBar bar = ComputeScaleBar(rec.HeaderText[kFieldOfViewRow], window.ScaleWidth(), window.ScaleHeight());
    // The measuring tools read the spacing; 0 marks an image without one.
    rec.PixPerMmX = bar.PixPerMmX;
    rec.PixPerMmY = bar.PixPerMmY;
    if (bar.Visible) {
        const QColor colour = ToColor(kScaleBarColour);
        DrawSegment(window, bar.Bar, colour);
        for (const OverlaySegment& tick : bar.Ticks) DrawSegment(window, tick, colour);
    }
    DispShapes(index);
}

// The window's stored measurements and annotations, drawn in list order
// over the image, scaled to the window's current width.
void MForm::DispShapes(int16_t index) {
    if (!InRange(index, kImageWindows)) return;
    for (const clsLine& shape : WindowLines[index]) DispShape(*Slika[index], shape);
}

void MForm::DispOrjentaciju(int16_t index) {
    if (!InRange(index, kImageWindows)) return;
    const WindowRec& rec = WinRecs[index];
    PictureBox& window = *Slika[index];
    const QString& firstLine = rec.HeaderText[0];
    const QColor textColour = window.ForeColor;
    const OrientationLetters letters = PlaceOrientationLetters(
        window.ScaleWidth(), window.ScaleHeight(), TextOnImages, window.TextWidth(firstLine),
        window.TextHeight(firstLine), rec.HeaderText[kOrientationRow], rec.HeaderText[kPatientPositionRow]);
    for (const OrientationLetter& letter : letters.Letters) {
        window.ForeColor = ToColor(letter.Colour);
        window.CurrentX = letter.X;
        window.CurrentY = letter.Y;
        window.Print(letter.Text);
    }
    // The header texts of the next draw are printed in the window's own
    // text colour, whatever colour the last letter had.
    window.ForeColor = textColour;
}

// The frame sits one pixel outside the active window on the top and left
// and two on the bottom and right. Widgets are placed in pixels, so the
// frame is computed with one unit per pixel.
void MForm::DispShape1() {
    if (!InRange(CurWindow, kImageWindows)) return;
    const QRect window = Slika[CurWindow]->geometry();
    const TwipRect frame =
        ActiveWindowFrame(TwipRect{static_cast<double>(window.x()), static_cast<double>(window.y()),
                                   static_cast<double>(window.width()), static_cast<double>(window.height())},
                          1.0f, 1);
    Shape1->setGeometry(static_cast<int>(frame.Left), static_cast<int>(frame.Top), static_cast<int>(frame.Width),
                        static_cast<int>(frame.Height));
}

void MForm::DispText(int16_t window) {
    PicText->Cls();
    const WindowRec* active = RecordOf(CurWindow);
    const WindowRec* source = RecordOf(window);
    if (!active || !source || active->Content != 1) return;
    for (int row = 0; row < WindowRecLimits::kHeaderTexts; ++row) {
        const TextPictureLine line = PlaceTextPictureLine(HeaderLine[row], HeaderSide[row], source->HeaderText[row]);
        PicText->CurrentX = PicText->ToUnits(line.X);
        PicText->CurrentY = PicText->ToUnits(line.Y);
        PicText->Print(line.Text);
    }
}

/*
 * Builds the slice-coordinates window by hand from designer twip coordinates, turned into pixels
 * with the shell's twips-per-pixel factors. A guarded pointer keeps a single instance, and its
 * twelve labels are refilled from ReadoutFrames. ShowOver creates or reuses that instance and sets
 * ReadoutOpen; both closing and destroying the window clear it again. The position is computed
 * afresh on every show.
 */
#include "shell/Readout.h"

#include "platform/FreedMemory.h"
#include "platform/Numbers.h"
#include "platform/TabStrip.h"
#include "shell/MForm.h"
#include "shell/ReadoutLines.h"
#include "shell/ShellState.h"
#include "viewer/ViewerState.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace {

// Becomes null by itself once the window is deleted, so the next ShowOver builds a new one.
QPointer<frmReadout> openReadout;

// Designer layout in twips: the client area and the four frames, laid out
// like the 2 x 2 grid of image windows.
constexpr double kClientWidth = 2730;
constexpr double kClientHeight = 2880;
constexpr double kFrameWidth = 1095;
constexpr double kFrameHeight = 1125;
constexpr double kFrameLeft[kImageWindows] = {210, 1410, 180, 1410};
constexpr double kFrameTop[kImageWindows] = {240, 240, 1530, 1530};
// The three labels of a frame, one under the other below its caption.
constexpr double kLabelLeft = 105;
constexpr double kLabelTop[3] = {270, 540, 810};
constexpr double kLabelWidth = 945;
constexpr double kLabelHeight = 255;

// A zero or negative factor falls back to 15, so the divisions below never divide by zero.
double SafeFactor(double twipsPerPixel) { return twipsPerPixel > 0 ? twipsPerPixel : 15.0; }
// For example, a frame width of 1095 twips at 15 twips per pixel gives 73 pixels.
int PixelsX(double twips) { return Numbers::RoundToInt32(twips / SafeFactor(TwipsPerPixelX)); }
int PixelsY(double twips) { return Numbers::RoundToInt32(twips / SafeFactor(TwipsPerPixelY)); }

}  // namespace

QPoint ReadoutTopLeft(QPoint mainWindowCorner, QPoint panelOffset, QPoint tabStripOffset, double twipsPerPixelX,
                      double twipsPerPixelY) {
    // Both offsets are counted in horizontal pixels, also the one downwards.
    constexpr int kAcross = 10;
    // With 15 twips per pixel across and 15 down this is 40 pixels; with 12 across and 15 down it
    // is 32.
    const double down = 40 * SafeFactor(twipsPerPixelX) / SafeFactor(twipsPerPixelY);
    const QPoint sum = mainWindowCorner + panelOffset + tabStripOffset;
    return {sum.x() + kAcross, sum.y() + Numbers::RoundToInt32(down)};
}

frmReadout::frmReadout(QWidget* owner) : QWidget(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmReadout"));
    // Closing deletes the window, which runs the destructor and nulls openReadout.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Slice Coordinates"));
    // At 15 twips per pixel this is 182 x 192 pixels.
    setFixedSize(PixelsX(kClientWidth), PixelsY(kClientHeight));

    const ReadoutFrameText captions = ReadoutCaptions();
    const QString* lineCaptions[3] = {&captions.X, &captions.Y, &captions.Z};
    for (int i = 0; i < kImageWindows; ++i) {
        auto* frame = new QGroupBox(QString::number(i + 1), this);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(i));
        frame->setGeometry(PixelsX(kFrameLeft[i]), PixelsY(kFrameTop[i]), PixelsX(kFrameWidth),
                           PixelsY(kFrameHeight));
        Frame1[i] = frame;
        for (int line = 0; line < 3; ++line) {
            auto* label = new QLabel(*lineCaptions[line], frame);
            // Frame 2's second line, for example, is label 3 x 2 + 1 = 7.
            const int index = 3 * i + line;
            label->setObjectName(QStringLiteral("Label2_%1").arg(index));
            // Plain text keeps the position values from ever being read as rich text.
            label->setTextFormat(Qt::PlainText);
            label->setGeometry(PixelsX(kLabelLeft), PixelsY(kLabelTop[line]), PixelsX(kLabelWidth),
                               PixelsY(kLabelHeight));
            Label2[index] = label;
        }
    }
}

// Also when the owner goes first and takes this window with it.
frmReadout::~frmReadout() {
    ReadoutOpen = false;
    FreedMemory::ReturnSoon();
}

frmReadout* frmReadout::ShowOver(MForm& owner) {
    if (!openReadout) openReadout = new frmReadout(&owner);
    // The flag is set on every call, whether the window was just made or already open.
    ReadoutOpen = true;
    openReadout->show();
    openReadout->raise();
    // Placement is redone after each show, so the window follows a main window that has moved
    // since.
    openReadout->PlaceOver(owner);
    return openReadout;
}

frmReadout* frmReadout::Instance() { return openReadout; }

void frmReadout::PlaceOver(const MForm& owner) {
    // Each position is relative to its container, as the offsets are meant.
    move(ReadoutTopLeft(owner.frameGeometry().topLeft(), owner.picButtons->pos(), owner.TabStrip1->pos(),
                        TwipsPerPixelX, TwipsPerPixelY));
}

void frmReadout::DispParam() {
    const auto frames = ReadoutFrames(WinRecs, WindowCount, UserDecimalSeparator());
    for (int i = 0; i < kImageWindows; ++i) {
        // A frame of a window that is not shown comes back empty and keeps its earlier texts.
        if (!frames[i]) continue;
        Label2[3 * i]->setText(frames[i]->X);
        Label2[3 * i + 1]->setText(frames[i]->Y);
        Label2[3 * i + 2]->setText(frames[i]->Z);
    }
}

void frmReadout::closeEvent(QCloseEvent* event) {
    // The flag is cleared as soon as the close goes ahead, before the deferred deletion reaches
    // the destructor.
    ReadoutOpen = false;
    QWidget::closeEvent(event);
}

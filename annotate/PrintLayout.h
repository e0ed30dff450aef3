// The print panel's state and the arithmetic behind it: where the frames
// stand in the panel, where the filled frames go on the printed page, and
// the temporary bitmap file of each frame. Plain C++ and Qt Core; the panel
// (annotate/PrintPanel) and the print job (annotate/PrintJob) use it.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

constexpr int kPrintFrames = 9;       // frames 0 to 8: at most 3 x 3
constexpr int kPrintFrameSlots = 10;  // the arrays run 0 to 9; 9 is never used

struct PrintPanelState {
    int16_t PrintLayout = 2;      // frames per side: 1, 2 or 3
    int32_t PrintPageWidth = 0;   // the printer's page, in twips
    int32_t PrintPageHeight = 0;
    int16_t CurPrintFrame = 0;    // selected frame, 0 to 8
    std::array<int16_t, kPrintFrameSlots> PrintFrameFilled{};  // -1 the frame holds a snapshot, 0 not
    std::array<QString, kPrintFrameSlots> PrintCaption1;       // the three caption lines of each frame
    std::array<QString, kPrintFrameSlots> PrintCaption2;
    std::array<QString, kPrintFrameSlots> PrintCaption3;
};

extern PrintPanelState PrintPanel;

// Back to the state of a fresh start: layout 2, no frame filled (tests).
void ResetPrintPanelState();

// ---- frames in the panel ----------------------------------------------------

// A frame's place in the panel, in pixels, kept fractional.
struct PrintFrameRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const PrintFrameRect&) const = default;
};

// The frames of an n x n layout (n = 1, 2 or 3) in a panel panelWidth pixels
// wide, frame f at index f: frames run row by row, the last column ends
// 5 pixels before the panel's right edge and the frames fill the band from
// 10 to about 150 pixels. Any other n lays out no frame.
std::vector<PrintFrameRect> PrintFrameLayout(int layout, double panelWidth);

// Frame count of a layout: n x n for n = 1 to 3, else 0.
int ShownPrintFrames(int layout);

// The frame selected after a snapshot into frame: the next one, back to 0
// after the layout's last frame.
int16_t NextPrintFrame(int frame, int layout);

// True when a frame the layout shows holds a snapshot.
bool AnyShownFrameFilled(const PrintPanelState& state);

// ---- the printed page ---------------------------------------------------------

// A filled frame's picture on the page, in the page's units: drawn with its
// top-left corner at (X, Y), scaled to Size x Size.
struct PrintPageCell {
    int16_t Frame = 0;
    double X = 0, Y = 0, Size = 0;
    bool operator==(const PrintPageCell&) const = default;
};

// The pictures of the shown, filled frames on a page of pageWidth x
// pageHeight: one tenth of the page's shorter side as margin, the rest of
// that side's square split into n x n cells, each picture a little smaller
// than its cell so that gaps stay between them. Listed column by column.
std::vector<PrintPageCell> ComposePrintPage(const PrintPanelState& state, double pageWidth, double pageHeight);

// ---- temporary bitmaps ------------------------------------------------------------

// The bitmap file of a frame: "imatmp" + frame number + ".bmp" in
// tempFolder (which ends with a separator). Empty when there is no
// temporary folder, so that nothing is ever written into the current
// directory instead.
QString PrintTempFilePath(const QString& tempFolder, int frame);

// Deletes the frames' bitmap files ("imatmp*.bmp") in tempFolder and nothing
// else; no folder, no files or a failing delete do nothing more.
void DeletePrintTempFiles(const QString& tempFolder);

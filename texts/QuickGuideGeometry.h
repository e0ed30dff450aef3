// Where the quick guide (frmIntro) and its two demonstration panels place
// their controls, and how the guide's pages turn. Distances are twips; a
// pixel is TwipsPerPixelX twips across and TwipsPerPixelY twips down, and
// some vertical distances are counted in horizontal pixels on purpose.
#pragma once

#include "shell/LayoutGeometry.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <optional>

namespace QuickGuideGeometry {

// The screen's twips per pixel.
struct Factors {
    double X = 15;
    double Y = 15;
};

// Left, top, width and height in twips (the main window's layout uses it too).
using ::TwipRect;

// The rectangle in pixels: its position and its size each to the nearest
// pixel, ties to even.
QRect ToPixels(const TwipRect& rect, const Factors& factors);

// ---- the demonstration panels ----------------------------------------------

// Designed sizes (twips).
constexpr double kPictureSide = 3900;  // Picture1 and Picture2
constexpr double kCheckWidth = 945;
constexpr double kCheckHeight = 285;
constexpr double kCaptionHeight = 195;
constexpr double kPointerSide = 480;   // the pointer pictures of ctlQHelp1

// ctlQHelp1 after ResizeIt.
struct BrightnessContrastLayout {
    TwipRect Picture1, Picture2, Check1, Check2, Caption0, Caption1, Label2;
    double Width = 0;
    double Height = 0;
};
BrightnessContrastLayout LayoutBrightnessContrastPanel(const Factors& factors);

// ctlQHelp2 after ResizeIt.
struct SteppingLayout {
    TwipRect Picture1, Picture2, Check1, Check2, Caption0, Caption1, Image1, Image2, Keys0, Keys1, Label2;
    double Width = 0;
    double Height = 0;
};
SteppingLayout LayoutSteppingPanel(const Factors& factors);

// ---- the quick guide ---------------------------------------------------------

// The window's inner size (twips).
constexpr double kIntroWidth = 8385;
constexpr double kIntroHeight = 7155;

// Natural sizes (pixels) of the pictures on page 2.
constexpr QSize kMenuPictureSize{195, 131};     // Image1: the File menu
constexpr QSize kToolbarPictureSize{228, 113};  // Image2: the main toolbar
constexpr QSize kStripPictureSize{29, 369};     // Image3: the tool strip's buttons

// The legend beside the strip: one label per button of the tool strip,
// buttons counted from 1; the separators 5, 9, 12 and 15 have none.
constexpr int kLegendLabels = 16;
constexpr std::array<int, kLegendLabels> kLegendButtons{1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14, 16, 17, 18, 19, 20};

// The legend labels' tops (twips inside Picture1) for a strip at stripTop
// with stripHeight: the first 7 horizontal pixels below the strip's top, the
// others a sixteenth of the strip less 17 pixels apart, with half a
// separator (2.5 pixels) more before labels 4, 7, 9 and 11. Each step is
// taken to a whole twip, ties to even, as it goes.
std::array<int16_t, kLegendLabels> LegendTops(double stripTop, double stripHeight, double twipsPerPixelX);

struct IntroLayout {
    TwipRect BrightnessContrastPanel;  // ctlQHelp11
    TwipRect SteppingPanel;            // ctlQHelp21
    TwipRect Command1, Command2, Command3, Check3;
    double LineX1 = 0, LineX2 = 0, LineY = 0;  // Line1
    TwipRect Picture1;                  // page 2; the rest is inside it
    TwipRect Image1, Image2, Image3;    // the pictures at their natural size
    TwipRect Shape1, Shape2;            // frames round Image1 and Image2
    TwipRect Label1, Label3;
    double LegendLeft = 0;
    std::array<int16_t, kLegendLabels> LegendTop{};
};
IntroLayout LayoutIntro(const Factors& factors);

// ---- turning the pages ---------------------------------------------------------

enum class PageButton { Prev, Next };

// A page turn: the page left, the page shown, and whether Prev and Next can
// be pressed there. Page 0 and 1 are the two panels, page 2 the picture page.
struct PageTurn {
    int16_t From = 0;
    int16_t To = 0;
    bool PrevEnabled = false;
    bool NextEnabled = false;
};

// The turn a button makes from page; none for Prev on page 0, Next on
// page 2, or a page that does not exist.
std::optional<PageTurn> TurnPage(int16_t page, PageButton button);

// ---- the legend's texts ---------------------------------------------------------

// The option states that pick the texts of the tool strip's first four
// buttons.
struct ToggleState {
    bool FourWindows = true;  // WindowCount > 1
    bool ImagesFixed = true;
    bool MouseSlow = false;
    bool TextOnImages = true;
};

// The number of the text key a tool-strip button's tooltip shows: for
// buttons 1 to 4 the option text chosen by the state (the one the main
// window's option texts give for it), for the others the button's own
// tooltip key. 0 for a separator or a button that does not exist.
int ToolStripTextNumber(int button, const ToggleState& state);

}  // namespace QuickGuideGeometry

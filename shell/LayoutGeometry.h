// Geometry of the main window: where the workspace panel, its children and
// the image windows go for a given window size. Pure arithmetic, no widgets:
// the main window reads its sizes, calls ComputeMainLayout and moves its
// controls to the result.
//
// Every distance is in twips, the main window's layout unit, except the cell
// size SlikaSize, which is in pixels. A pixel is TwipsPerPixelX twips across
// and TwipsPerPixelY twips down; several vertical distances deliberately use
// the horizontal factor (the grid gap, the one-window top, the panel's
// bottom margin), so the two factors are kept apart throughout. Positions of
// the panel's children are relative to the panel.
#pragma once

#include "viewer/ImageWindowCount.h"

#include <array>
#include <cstdint>
#include <optional>

struct TwipRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    bool operator==(const TwipRect&) const = default;
};

enum class MainWindowState { Normal, Maximised, Minimised };

// Geometry of the panel's children before a layout: the layout sets some
// Lefts, widths and Tops and keeps everything else. The defaults are the
// designed geometry; the main window may pass the real sizes of its controls.
struct PanelChildrenDesign {
    TwipRect Toolbar2{90, 90, 420, 390};    // vertical tool strip
    TwipRect PicC{600, 90, 2745, 855};      // brightness/contrast pad
    TwipRect Toolbar4{570, 960, 2805, 390}; // text tool, presets, freehand
    TwipRect ListView{600, 1470, 2805, 1305};
    TwipRect Toolbar1{600, 2970, 2805, 390}; // navigation, panel on the right
    TwipRect Toolbar3{630, 3060, 2805, 390}; // navigation, panel on the left
    double TabsHideWidth = 250;               // cmdTabsHide
    double TabsHideHeight = 220;
};

// The tab strip's Top and Height in its two states. Both end at 8085 twips,
// so collapsing keeps the row of tabs and the collapse button in place.
constexpr double kTabStripExpandedTop = 3540;
constexpr double kTabStripExpandedHeight = 4545;
constexpr double kTabStripCollapsedTop = 7680;
constexpr double kTabStripCollapsedHeight = 405;

// The tab strip's current vertical state (the layout does not change it) and
// the client area it offers its pages, as distances inside its own edges.
struct TabStripState {
    double Top = kTabStripExpandedTop;
    double Height = kTabStripExpandedHeight;
    double ClientLeftInset = 0;
    double ClientTopInset = 0;
    double ClientRightInset = 0;
    double ClientBottomInset = 0;
};

struct MainLayoutInputs {
    // The window with its frame, and its inner (scale) area, in twips. Only
    // their difference matters when the minimum size is enforced.
    double OuterWidth = 0;
    double OuterHeight = 0;
    double InnerWidth = 0;
    double InnerHeight = 0;
    float TwipsPerPixelX = 15;
    int32_t TwipsPerPixelY = 15;
    MainWindowState State = MainWindowState::Normal;
    int WindowCount = kImageWindows;  // 4 for the 2 x 2 grid, 1 for one enlarged window
    bool LeftSideWorkspace = false;
    PanelChildrenDesign Children;
    TabStripState TabStrip;
};

// One cell of the brightness/contrast pad, in the pad's own units.
struct PadCell {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    int Grey = 0;  // red, green and blue all this value
};

constexpr int kPadColumns = 10;
constexpr int kPadRows = 5;

struct MainLayout {
    // Outer size the window must take (enlarged to the minimum in the normal
    // state) and the inner size everything below was computed from.
    double OuterWidth = 0;
    double OuterHeight = 0;
    double InnerWidth = 0;
    double InnerHeight = 0;

    TwipRect Panel;            // picButtons, in window coordinates
    bool NarrowPanel = false;  // panel 3500 with a 2800 column, instead of 4100 and 3200
    bool PanelWidened = false; // the panel moved left to the grid and took the rest of the width
    TwipRect Mask;             // picMask: the strip of the window above the panel

    int32_t SlikaSize = 0;  // cell size S in pixels
    float X0 = 0;           // grid origin
    float Y0 = 0;

    // The image windows placed by this layout: all four with the grid, only
    // window 0 with one window (the others keep their place, hidden).
    int PlacedWindowCount = 0;
    std::array<TwipRect, kImageWindows> ImageWindows{};  // Slika(i)
    std::array<TwipRect, kImageWindows> Frames{};        // Shape3(i): one pixel outside Slika(i)

    // The panel's children, in panel coordinates.
    TwipRect Toolbar2;
    TwipRect PicC;
    TwipRect Toolbar4;
    TwipRect ListView;
    TwipRect Toolbar1;
    TwipRect Toolbar3;
    bool Toolbar1Visible = true;
    bool Toolbar3Visible = false;
    TwipRect TabStrip;
    TwipRect SidePanels;  // the tab strip's client area: ctlNotes1, ctlTools1, ctlPrint1
    double TabWidth = 0;  // the tab strip's fixed tab width
    TwipRect TabsHide;    // cmdTabsHide, on the tab strip's lower-right corner

    std::array<PadCell, kPadColumns * kPadRows> PadCells{};  // column by column
};

// The whole layout for the given window. nullopt for a minimised window,
// which is not laid out at all.
std::optional<MainLayout> ComputeMainLayout(const MainLayoutInputs& in);

// Width and height in twips of the one enlarged image window over a grid of
// cells slikaSize pixels across: two cells and the 10-pixel gap between
// them, the gap converted with the horizontal factor in both directions.
struct TwipSize {
    double Width = 0;
    double Height = 0;
};
TwipSize EnlargedWindowSize(int32_t slikaSize, double twipsPerPixelX, double twipsPerPixelY);

// The grey cells of the pad for a pad of the given size: 10 columns by 5
// rows, each cell rounded to whole units; darker by 8 to the right and by 10
// upwards, from 196 at the bottom left to 84 at the top right.
std::array<PadCell, kPadColumns * kPadRows> ContrastPadCells(double padWidth, double padHeight);

// Width of the study list's last column, which takes what the first three
// leave. A list of 5 or more rows shows a vertical scroll bar, so the column
// leaves 16 pixels more room for it.
double ListViewLastColumnWidth(double listViewWidth, const std::array<double, 3>& firstColumnWidths,
                               int rowCount, float twipsPerPixelX);

// The frame around the active image window (Shape1): one pixel outside on
// the top and left, two on the bottom and right.
TwipRect ActiveWindowFrame(const TwipRect& imageWindow, float twipsPerPixelX, int32_t twipsPerPixelY);

// What the collapse button does to the tab strip: an expanded strip (1000
// twips high or more) collapses to its row of tabs and hides the side
// panels; a collapsed one is expanded again by the tab click.
enum class TabsHideAction { Collapse, Expand };
TabsHideAction TabsHideClickAction(double tabStripHeight);

#include "shell/LayoutGeometry.h"

#include "platform/Numbers.h"

namespace {

// The smallest outer size of a window in the normal state, in pixels.
constexpr double kMinimumOuterWidthPx = 800;
constexpr double kMinimumOuterHeightPx = 600;
// Below this inner width the panel and its column get narrower.
constexpr double kWidePanelFromPx = 850;
constexpr double kWidePanelWidth = 4100;
constexpr double kWideColumnWidth = 3200;
constexpr double kNarrowPanelWidth = 3500;
constexpr double kNarrowColumnWidth = 2800;
constexpr double kPanelDesignHeight = 8200;
// A cell that would be smaller than this many pixels is made this size,
// even when the grid then overflows the window.
constexpr int32_t kSmallestComputedCell = 280;
constexpr int32_t kFallbackCell = 256;
// Distances of the panel's children from the panel's image-side edge.
constexpr double kToolStripInset = 90;
constexpr double kColumnInset = 600;

struct Factors {
    double x;  // twips per pixel across
    double y;  // twips per pixel down
};

// The normal window is held at a minimum outer size; the inner size follows
// by the same amount. Maximised windows are left as the screen gives them.
void EnforceMinimumSize(const MainLayoutInputs& in, const Factors& px, MainLayout& out) {
    out.OuterWidth = in.OuterWidth;
    out.OuterHeight = in.OuterHeight;
    if (in.State == MainWindowState::Normal) {
        if (out.OuterWidth < kMinimumOuterWidthPx * px.x) out.OuterWidth = kMinimumOuterWidthPx * px.x;
        if (out.OuterHeight < kMinimumOuterHeightPx * px.y) out.OuterHeight = kMinimumOuterHeightPx * px.y;
    }
    out.InnerWidth = in.InnerWidth + (out.OuterWidth - in.OuterWidth);
    out.InnerHeight = in.InnerHeight + (out.OuterHeight - in.OuterHeight);
}

// One side of the cell: half of what is left, in whole pixels (converted
// with the horizontal factor for both directions).
int32_t CellSide(double available, const Factors& px) {
    const double halfTwips = Numbers::RoundHalfEven(available / 2);
    const int32_t side = Numbers::RoundToInt32(halfTwips / px.x);
    return side < kSmallestComputedCell ? kFallbackCell : side;
}

// The image windows of the grid or the one enlarged window; returns the
// window whose right edge the panel is compared against.
TwipRect PlaceImageWindows(int windowCount, const Factors& px, MainLayout& out) {
    if (windowCount == 1) {
        out.PlacedWindowCount = 1;
        const TwipSize size = EnlargedWindowSize(out.SlikaSize, px.x, px.y);
        out.ImageWindows[0] = {out.X0, 10 * px.x, size.Width, size.Height};
        return out.ImageWindows[0];
    }
    out.PlacedWindowCount = kImageWindows;
    const double s = out.SlikaSize;
    const TwipRect cell{0, 0, s * px.x, s * px.y};
    TwipRect& w0 = out.ImageWindows[0];
    TwipRect& w1 = out.ImageWindows[1];
    TwipRect& w2 = out.ImageWindows[2];
    TwipRect& w3 = out.ImageWindows[3];
    w0 = {out.X0, out.Y0, cell.Width, cell.Height};
    w1 = {w0.Right() + 10 * px.x, out.Y0, cell.Width, cell.Height};
    w2 = {out.X0, w0.Bottom() + 10 * px.x, cell.Width, cell.Height};
    w3 = {w2.Right() + 10 * px.x, w0.Top + w1.Height + 10 * px.x, cell.Width, cell.Height};
    return w1;
}

// Children of the panel, mirrored so that each keeps its distance from the
// panel edge that faces the images.
void PlacePanelChildren(const MainLayoutInputs& in, double columnWidth, MainLayout& out) {
    const PanelChildrenDesign& design = in.Children;
    out.Toolbar2 = design.Toolbar2;
    out.PicC = design.PicC;
    out.Toolbar4 = design.Toolbar4;
    out.ListView = design.ListView;
    out.Toolbar1 = design.Toolbar1;
    out.Toolbar3 = design.Toolbar3;
    out.TabStrip = {0, in.TabStrip.Top, columnWidth, in.TabStrip.Height};  // Left set below
    out.PicC.Width = columnWidth;
    out.ListView.Width = columnWidth;

    if (!in.LeftSideWorkspace) {
        out.Toolbar2.Left = kToolStripInset;
        for (TwipRect* child : {&out.PicC, &out.ListView, &out.TabStrip, &out.Toolbar1, &out.Toolbar3}) {
            child->Left = kColumnInset;
        }
        out.Toolbar3.Top = out.Toolbar1.Top;
        out.Toolbar1Visible = true;
        out.Toolbar3Visible = false;
        out.Toolbar4.Left = out.PicC.Left;
        return;
    }

    const double panelWidth = out.Panel.Width;
    out.Toolbar2.Left = panelWidth - out.Toolbar2.Width - kToolStripInset;
    for (TwipRect* child : {&out.PicC, &out.ListView, &out.TabStrip, &out.Toolbar1, &out.Toolbar3}) {
        child->Left = panelWidth - child->Width - kColumnInset;
    }
    out.Panel.Left = 0;
    for (int i = 0; i < out.PlacedWindowCount; ++i) {
        out.ImageWindows[i].Left += panelWidth;
        out.Frames[i].Left += panelWidth;
    }
    out.Mask.Left = 0;
    out.Toolbar3.Top = out.Toolbar1.Top;
    out.Toolbar1Visible = false;
    out.Toolbar3Visible = true;
    out.Toolbar4.Left = out.PicC.Left + out.PicC.Width - out.Toolbar4.Width;
}

void PlaceTabStripContents(const MainLayoutInputs& in, MainLayout& out) {
    const TabStripState& tabs = in.TabStrip;
    out.SidePanels = {out.TabStrip.Left + tabs.ClientLeftInset, out.TabStrip.Top + tabs.ClientTopInset,
                      out.TabStrip.Width - tabs.ClientLeftInset - tabs.ClientRightInset,
                      out.TabStrip.Height - tabs.ClientTopInset - tabs.ClientBottomInset};
    out.TabWidth = Numbers::RoundHalfEven((out.SidePanels.Width - in.Children.TabsHideWidth) / 3);
    out.TabsHide = {out.TabStrip.Right() - in.Children.TabsHideWidth,
                    out.TabStrip.Bottom() - in.Children.TabsHideHeight, in.Children.TabsHideWidth,
                    in.Children.TabsHideHeight};
}

}  // namespace

TwipSize EnlargedWindowSize(int32_t slikaSize, double twipsPerPixelX, double twipsPerPixelY) {
    const double s = slikaSize;
    return {2 * s * twipsPerPixelX + 10 * twipsPerPixelX, 2 * s * twipsPerPixelY + 10 * twipsPerPixelX};
}

std::optional<MainLayout> ComputeMainLayout(const MainLayoutInputs& in) {
    if (in.State == MainWindowState::Minimised) return std::nullopt;
    const Factors px{in.TwipsPerPixelX, static_cast<double>(in.TwipsPerPixelY)};
    MainLayout out;
    EnforceMinimumSize(in, px, out);
    const double w = out.InnerWidth;
    const double h = out.InnerHeight;

    out.NarrowPanel = w < kWidePanelFromPx * px.x;
    const double panelWidth = out.NarrowPanel ? kNarrowPanelWidth : kWidePanelWidth;
    const double columnWidth = out.NarrowPanel ? kNarrowColumnWidth : kWideColumnWidth;
    double panelHeight = kPanelDesignHeight;
    if (h < panelHeight) panelHeight = h - 4 * px.x;

    const int32_t a = CellSide(w - 30 * px.x - panelWidth, px);
    const int32_t b = CellSide(h - 30 * px.x, px);
    out.SlikaSize = a < b ? a : b;

    // The grid of 2 cells and a 10-pixel gap, centred in what the panel leaves.
    const double gridSpan = (2.0 * out.SlikaSize + 10) * px.x;
    out.X0 = static_cast<float>((w - (gridSpan + panelWidth)) / 2);
    if (out.X0 < 2 * px.x) out.X0 = static_cast<float>(2 * px.x);
    out.Y0 = static_cast<float>((h - gridSpan) / 2);
    if (out.Y0 < 2 * px.y) out.Y0 = static_cast<float>(2 * px.y);

    // The panel stands at the right edge, centred vertically, reaching down
    // to the window's bottom.
    out.Panel = {w - panelWidth, (h - panelHeight) / 2, panelWidth, panelHeight};
    out.Panel.Height = h - out.Panel.Top;
    if (h < out.Panel.Height) out.Panel.Height = h - 4 * px.x;

    const TwipRect rightmost = PlaceImageWindows(in.WindowCount, px, out);
    // A wide window leaves a gap between grid and panel; the panel moves up
    // to the grid and takes the rest of the width.
    const double besideGrid = rightmost.Right() + 20 * px.x;
    if (out.Panel.Left > besideGrid) {
        out.Panel.Left = besideGrid;
        out.Panel.Width = w - out.Panel.Left;
        out.PanelWidened = true;
    }
    out.Mask = {out.Panel.Left, 0, out.Panel.Width, out.Panel.Top};
    for (int i = 0; i < out.PlacedWindowCount; ++i) {
        const TwipRect& win = out.ImageWindows[i];
        out.Frames[i] = {win.Left - px.x, win.Top - px.x, win.Width + 2 * px.x, win.Height + 2 * px.x};
    }

    PlacePanelChildren(in, columnWidth, out);
    PlaceTabStripContents(in, out);
    out.PadCells = ContrastPadCells(out.PicC.Width, out.PicC.Height);
    return out;
}

std::array<PadCell, kPadColumns * kPadRows> ContrastPadCells(double padWidth, double padHeight) {
    const double cellWidth = Numbers::RoundHalfEven(padWidth / kPadColumns);
    const double cellHeight = Numbers::RoundHalfEven(padHeight / kPadRows);
    std::array<PadCell, kPadColumns * kPadRows> cells{};
    for (int i = 0; i < kPadColumns; ++i) {
        for (int j = 0; j < kPadRows; ++j) {
            cells[i * kPadRows + j] = {i * cellWidth, j * cellHeight, cellWidth, cellHeight,
                                       196 - 10 * (kPadRows - 1 - j) - 8 * i};
        }
    }
    return cells;
}

double ListViewLastColumnWidth(double listViewWidth, const std::array<double, 3>& firstColumnWidths,
                               int rowCount, float twipsPerPixelX) {
    double used = 0;
    for (double width : firstColumnWidths) used = Numbers::RoundHalfEven(used + width);
    const double scrollBarRoom = rowCount < 5 ? 5 : 21;
    return listViewWidth - used - scrollBarRoom * twipsPerPixelX;
}

TwipRect ActiveWindowFrame(const TwipRect& imageWindow, float twipsPerPixelX, int32_t twipsPerPixelY) {
    const double x = twipsPerPixelX;
    const double y = twipsPerPixelY;
    return {imageWindow.Left - x, imageWindow.Top - y, imageWindow.Width + 3 * x, imageWindow.Height + 3 * y};
}

TabsHideAction TabsHideClickAction(double tabStripHeight) {
    return tabStripHeight >= 1000 ? TabsHideAction::Collapse : TabsHideAction::Expand;
}

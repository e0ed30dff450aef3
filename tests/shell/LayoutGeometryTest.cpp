#include "shell/LayoutGeometry.h"

#include <gtest/gtest.h>

namespace {

// A window of the given inner size in pixels, with a frame of 16 by 39
// pixels, so that it is above the minimum outer size unless a test says
// otherwise.
MainLayoutInputs WindowOfPixels(double innerWidthPx, double innerHeightPx, float tppX = 15, int32_t tppY = 15) {
    MainLayoutInputs in;
    in.TwipsPerPixelX = tppX;
    in.TwipsPerPixelY = tppY;
    in.InnerWidth = innerWidthPx * tppX;
    in.InnerHeight = innerHeightPx * tppY;
    in.OuterWidth = in.InnerWidth + 16 * tppX;
    in.OuterHeight = in.InnerHeight + 39 * tppY;
    return in;
}

// The same in twips, for sizes that are no whole number of pixels.
MainLayoutInputs WindowOfTwips(double innerWidth, double innerHeight) {
    MainLayoutInputs in = WindowOfPixels(0, 0);
    in.InnerWidth = innerWidth;
    in.InnerHeight = innerHeight;
    in.OuterWidth = innerWidth + 240;
    in.OuterHeight = innerHeight + 585;
    return in;
}

MainLayout Layout(const MainLayoutInputs& in) {
    const std::optional<MainLayout> layout = ComputeMainLayout(in);
    EXPECT_TRUE(layout.has_value());
    return layout.value_or(MainLayout{});
}

TEST(LayoutGeometry, WorkedExampleOfAWideWindow) {
    const MainLayout l = Layout(WindowOfPixels(1024, 700));
    EXPECT_EQ(l.InnerWidth, 15360);
    EXPECT_EQ(l.InnerHeight, 10500);
    EXPECT_FALSE(l.NarrowPanel);
    EXPECT_EQ(l.SlikaSize, 335);  // a = 360, b = 335
    EXPECT_EQ(l.X0, 530);
    EXPECT_EQ(l.Y0, 150);
    // The panel stood at Left 11260, Top 1150, Height 9350; the grid ends at
    // 10730, so it moves to 10730 + 300 and takes the rest of the width.
    EXPECT_TRUE(l.PanelWidened);
    EXPECT_EQ(l.Panel, (TwipRect{11030, 1150, 4330, 9350}));
    EXPECT_EQ(l.Mask, (TwipRect{11030, 0, 4330, 1150}));

    ASSERT_EQ(l.PlacedWindowCount, 4);
    EXPECT_EQ(l.ImageWindows[0], (TwipRect{530, 150, 5025, 5025}));
    EXPECT_EQ(l.ImageWindows[1], (TwipRect{5705, 150, 5025, 5025}));
    EXPECT_EQ(l.ImageWindows[2], (TwipRect{530, 5325, 5025, 5025}));
    EXPECT_EQ(l.ImageWindows[3], (TwipRect{5705, 5325, 5025, 5025}));
    EXPECT_EQ(l.Frames[0], (TwipRect{515, 135, 5055, 5055}));
    EXPECT_EQ(l.Frames[3], (TwipRect{5690, 5310, 5055, 5055}));
}

TEST(LayoutGeometry, PanelStaysAtTheRightEdgeWhenTheGridReachesIt) {
    // 849 px: narrow panel; the grid ends closer than 20 px to it.
    const MainLayout l = Layout(WindowOfPixels(849, 1000));
    EXPECT_FALSE(l.PanelWidened);
    EXPECT_EQ(l.Panel.Left, 849 * 15 - 3500);
    EXPECT_EQ(l.Panel.Width, 3500);
}

TEST(LayoutGeometry, PanelWidthChangesBetween849And850Pixels) {
    const struct { double widthPx; bool narrow; double column; } cases[] = {
        {849, true, 2800},
        {850, false, 3200},
    };
    for (const auto& c : cases) {
        const MainLayout l = Layout(WindowOfPixels(c.widthPx, 1000));
        EXPECT_EQ(l.NarrowPanel, c.narrow) << c.widthPx;
        EXPECT_EQ(l.PicC.Width, c.column) << c.widthPx;
        EXPECT_EQ(l.ListView.Width, c.column) << c.widthPx;
        EXPECT_EQ(l.TabStrip.Width, c.column) << c.widthPx;
    }
    // 850 px with the wide panel: a = 273 gives the 256 cell, the grid ends at
    // 8240 and the 4100 panel (Left 8650) moves to 8540.
    const MainLayout wide = Layout(WindowOfPixels(850, 1000));
    EXPECT_EQ(wide.SlikaSize, 256);
    EXPECT_EQ(wide.Panel.Left, 8540);
    EXPECT_EQ(wide.Panel.Width, 12750 - 8540);
}

TEST(LayoutGeometry, CellBelow280PixelsBecomes256) {
    // With 15 twips per pixel and the 4100 panel, a = (W - 4550) / 2 / 15
    // and b = (H - 450) / 2 / 15, each rounded to the nearest, ties to even.
    const struct { double w, h; int32_t s; const char* what; } cases[] = {
        {12950, 30000, 280, "a exactly 280 stays"},
        {12920, 30000, 256, "a of 279 becomes 256"},
        {12935, 30000, 256, "half twip rounds to even: 4192 twips, 279 px"},
        {30000, 8850, 280, "b exactly 280 stays"},
        {30000, 8820, 256, "b of 279 becomes 256"},
    };
    for (const auto& c : cases) EXPECT_EQ(Layout(WindowOfTwips(c.w, c.h)).SlikaSize, c.s) << c.what;
}

TEST(LayoutGeometry, GridOriginNeverBelowTwoPixels) {
    // A maximised small window is not enlarged; its 256 cells overflow it.
    MainLayoutInputs in = WindowOfPixels(600, 400, 12.5F, 12);
    in.State = MainWindowState::Maximised;
    const MainLayout l = Layout(in);
    EXPECT_EQ(l.SlikaSize, 256);
    EXPECT_EQ(l.X0, 25);  // 2 px across
    EXPECT_EQ(l.Y0, 24);  // 2 px down, with the vertical factor
}

TEST(LayoutGeometry, FactorsAcrossAndDownAreKeptApart) {
    // 12.5 twips per pixel across, 12 down: sizes across use the first,
    // heights the second, the gaps and frames the first in both directions.
    const MainLayout l = Layout(WindowOfPixels(1024, 700, 12.5F, 12));
    EXPECT_EQ(l.SlikaSize, 321);  // a = 333, b = round(4012 / 12.5) = 321
    EXPECT_EQ(l.X0, 275);
    EXPECT_EQ(l.Y0, 125);
    EXPECT_EQ(l.ImageWindows[0], (TwipRect{275, 125, 4012.5, 3852}));
    EXPECT_EQ(l.ImageWindows[1], (TwipRect{4412.5, 125, 4012.5, 3852}));
    EXPECT_EQ(l.ImageWindows[2], (TwipRect{275, 4102, 4012.5, 3852}));
    EXPECT_EQ(l.ImageWindows[3], (TwipRect{4412.5, 4102, 4012.5, 3852}));
    EXPECT_EQ(l.Frames[0], (TwipRect{262.5, 112.5, 4037.5, 3877}));
}

TEST(LayoutGeometry, OneWindowIsTwoCellsAndAGapAndStartsTenPixelsDown) {
    MainLayoutInputs in = WindowOfPixels(1024, 700, 12.5F, 12);
    in.WindowCount = 1;
    const MainLayout l = Layout(in);
    ASSERT_EQ(l.PlacedWindowCount, 1);
    EXPECT_EQ(l.SlikaSize, 321);
    // Width (2S + 10) px across; height 2S px down plus 10 px across.
    EXPECT_EQ(l.ImageWindows[0], (TwipRect{275, 125, 8150, 7829}));
    // The panel rule looks at this window's right edge: 275 + 8150 + 250.
    EXPECT_TRUE(l.PanelWidened);
    EXPECT_EQ(l.Panel, (TwipRect{8675, 100, 4125, 8300}));
}

TEST(LayoutGeometry, PanelChildrenKeepTheirDistanceFromTheImageSide) {
    const MainLayout right = Layout(WindowOfPixels(1024, 700));
    EXPECT_EQ(right.Toolbar2.Left, 90);
    for (const TwipRect& child : {right.PicC, right.ListView, right.TabStrip, right.Toolbar1, right.Toolbar3}) {
        EXPECT_EQ(child.Left, 600);
    }
    EXPECT_EQ(right.Toolbar4.Left, 600);
    EXPECT_EQ(right.Toolbar3.Top, right.Toolbar1.Top);
    EXPECT_TRUE(right.Toolbar1Visible);
    EXPECT_FALSE(right.Toolbar3Visible);

    MainLayoutInputs in = WindowOfPixels(1024, 700);
    in.LeftSideWorkspace = true;
    const MainLayout left = Layout(in);
    // The panel (widened to 4330) goes to the left edge and the windows move
    // right by its width.
    EXPECT_EQ(left.Panel, (TwipRect{0, 1150, 4330, 9350}));
    EXPECT_EQ(left.Mask, (TwipRect{0, 0, 4330, 1150}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(left.ImageWindows[i].Left, right.ImageWindows[i].Left + 4330) << i;
        EXPECT_EQ(left.ImageWindows[i].Top, right.ImageWindows[i].Top) << i;
        EXPECT_EQ(left.Frames[i].Left, right.Frames[i].Left + 4330) << i;
    }
    EXPECT_EQ(left.Toolbar2.Left, 4330 - 420 - 90);
    EXPECT_EQ(left.PicC.Left, 4330 - 3200 - 600);
    EXPECT_EQ(left.ListView.Left, 4330 - 3200 - 600);
    EXPECT_EQ(left.TabStrip.Left, 4330 - 3200 - 600);
    EXPECT_EQ(left.Toolbar1.Left, 4330 - 2805 - 600);
    EXPECT_EQ(left.Toolbar3.Left, 4330 - 2805 - 600);
    EXPECT_EQ(left.Toolbar4.Left, 530 + 3200 - 2805);
    EXPECT_EQ(left.Toolbar3.Top, left.Toolbar1.Top);
    EXPECT_FALSE(left.Toolbar1Visible);
    EXPECT_TRUE(left.Toolbar3Visible);
}

TEST(LayoutGeometry, TabStripContentsFollowItsState) {
    MainLayoutInputs in = WindowOfPixels(1024, 700);
    in.TabStrip.ClientLeftInset = 30;
    in.TabStrip.ClientTopInset = 330;
    in.TabStrip.ClientRightInset = 30;
    in.TabStrip.ClientBottomInset = 30;
    const MainLayout expanded = Layout(in);
    EXPECT_EQ(expanded.TabStrip, (TwipRect{600, 3540, 3200, 4545}));
    EXPECT_EQ(expanded.SidePanels, (TwipRect{630, 3870, 3140, 4185}));
    EXPECT_EQ(expanded.TabWidth, 963);  // (3140 - 250) / 3
    EXPECT_EQ(expanded.TabsHide, (TwipRect{3550, 7865, 250, 220}));

    // Collapsed, the strip keeps its lower edge and the button its place.
    in.TabStrip.Top = kTabStripCollapsedTop;
    in.TabStrip.Height = kTabStripCollapsedHeight;
    const MainLayout collapsed = Layout(in);
    EXPECT_EQ(collapsed.TabStrip.Bottom(), expanded.TabStrip.Bottom());
    EXPECT_EQ(collapsed.TabsHide, expanded.TabsHide);
}

TEST(LayoutGeometry, CollapseButtonCollapsesFrom1000TwipsUp) {
    EXPECT_EQ(TabsHideClickAction(kTabStripExpandedHeight), TabsHideAction::Collapse);
    EXPECT_EQ(TabsHideClickAction(1000), TabsHideAction::Collapse);
    EXPECT_EQ(TabsHideClickAction(999), TabsHideAction::Expand);
    EXPECT_EQ(TabsHideClickAction(kTabStripCollapsedHeight), TabsHideAction::Expand);
}

TEST(LayoutGeometry, NormalWindowIsHeldAtTheMinimumOuterSize) {
    // 700 x 500 px outer, with 12.5 and 12 twips per pixel.
    MainLayoutInputs in = WindowOfPixels(684, 461, 12.5F, 12);
    ASSERT_EQ(in.OuterWidth, 700 * 12.5);
    ASSERT_EQ(in.OuterHeight, 500 * 12);
    const MainLayout normal = Layout(in);
    EXPECT_EQ(normal.OuterWidth, 800 * 12.5);
    EXPECT_EQ(normal.OuterHeight, 600 * 12);
    EXPECT_EQ(normal.InnerWidth, 784 * 12.5);
    EXPECT_EQ(normal.InnerHeight, 561 * 12);

    in.State = MainWindowState::Maximised;
    const MainLayout maximised = Layout(in);
    EXPECT_EQ(maximised.OuterWidth, in.OuterWidth);
    EXPECT_EQ(maximised.OuterHeight, in.OuterHeight);
    EXPECT_EQ(maximised.InnerWidth, in.InnerWidth);

    in.State = MainWindowState::Minimised;
    EXPECT_FALSE(ComputeMainLayout(in).has_value());
}

TEST(LayoutGeometry, LowWindowGivesThePanelItsHeightLessAMargin) {
    // H below 8200: the panel is H - 4 px high, then centred (Top 2 px) and
    // stretched to the bottom. (Maximised: a normal window would be held at
    // 600 px.)
    MainLayoutInputs in = WindowOfTwips(15360, 8000);
    in.State = MainWindowState::Maximised;
    const MainLayout l = Layout(in);
    EXPECT_EQ(l.Panel.Top, 30);
    EXPECT_EQ(l.Panel.Height, 8000 - 30);
    EXPECT_EQ(l.Mask.Height, 30);
}

TEST(LayoutGeometry, PadCellsGetDarkerToTheRightAndUpwards) {
    const auto cells = ContrastPadCells(3200, 855);
    auto cell = [&](int column, int row) { return cells[column * kPadRows + row]; };
    EXPECT_EQ(cell(0, 4).Grey, 196);  // bottom left
    EXPECT_EQ(cell(9, 0).Grey, 84);   // top right
    EXPECT_EQ(cell(1, 4).Grey, 188);
    EXPECT_EQ(cell(0, 3).Grey, 186);
    EXPECT_EQ(cell(0, 4).Left, 0);
    EXPECT_EQ(cell(0, 4).Top, 4 * 171);
    EXPECT_EQ(cell(9, 0).Left, 9 * 320);
    EXPECT_EQ(cell(9, 0).Width, 320);
    EXPECT_EQ(cell(9, 0).Height, 171);
    // Cell sizes are whole units, halves to even.
    EXPECT_EQ(ContrastPadCells(2745, 855)[0].Width, 274);
    EXPECT_EQ(Layout(WindowOfPixels(1024, 700)).PadCells[0].Width, 320);
}

TEST(LayoutGeometry, LastListColumnLeavesRoomForAScrollBarFromFiveRows) {
    // Running sum rounded after each column: 300, 1801, 2402 (2401.5 to even).
    const std::array<double, 3> columns{300.4, 1500.6, 600.5};
    EXPECT_EQ(ListViewLastColumnWidth(3200, columns, 4, 15), 3200 - 2402 - 75);
    EXPECT_EQ(ListViewLastColumnWidth(3200, columns, 5, 15), 3200 - 2402 - 315);
    EXPECT_EQ(ListViewLastColumnWidth(3200, columns, 4, 15) - ListViewLastColumnWidth(3200, columns, 5, 15),
              16 * 15);
}

TEST(LayoutGeometry, ActiveFrameIsOnePixelOutsideTopLeftAndTwoBottomRight) {
    EXPECT_EQ(ActiveWindowFrame({530, 150, 5025, 5025}, 15, 15), (TwipRect{515, 135, 5070, 5070}));
    EXPECT_EQ(ActiveWindowFrame({275, 125, 4012.5, 3852}, 12.5F, 12), (TwipRect{262.5, 113, 4050, 3888}));
}

}  // namespace

/*
 * Checks the pure helpers behind the quick guide with fixed inputs and hand-worked results, so no
 * window or event loop is needed. The helpers cover where the legend labels stand beside the
 * toolbar strip, where the intro window and the stepping panel put their controls in twips, and
 * how twips round to pixels. They also cover how Prev and Next move between pages 0 to 2, and
 * which text number each legend entry shows for the current option states.
 */
#include "texts/QuickGuideGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace QuickGuideGeometry;

// Copies the fixed-size array of label tops into a vector so EXPECT_EQ can compare it with a
// braced list and print both on failure.
std::vector<int> Tops(const std::array<int16_t, kLegendLabels>& tops) { return {tops.begin(), tops.end()}; }

// At 15 twips a pixel the label pitch is 330 twips (22 pixels) and the first top is 60 + 105, 7
// pixels below the strip top. Each separator adds 2.5 pixels, 37.5 twips, and the rounded top
// carries forward: 3578 + 37.5 = 3615.5 rounds to 3616, giving 3946 rather than the 3945 a single
// sum from the strip top would give.
TEST(QuickGuideLegend, At15TwipsAPixelTheHalfPixelSeparatorGapAddsThirtySevenOrThirtyEightTwips) {
    // The strip at its natural 29 x 369 pixels, 60 twips down page 2.
    const std::vector<int> tops = Tops(LegendTops(60, 369 * 15, 15));
    // Separators come before labels 4, 7, 9 and 11, where the steps are 367 or 368 twips instead
    // of 330.
    EXPECT_EQ(tops, (std::vector<int>{165, 495, 825, 1155, 1522, 1852, 2182, 2550, 2880, 3248, 3578, 3946, 4276,
                                      4606, 4936, 5266}));
    // 1155 + 37.5 goes to the even 1192 (37 more), 2182 + 37.5 to 2220 (38).
    EXPECT_EQ(tops[4] - tops[3], 330 + 37);
    EXPECT_EQ(tops[7] - tops[6], 330 + 38);
}

// At 12 twips a pixel 2.5 pixels is exactly 30 twips, so no rounding happens: the first top is 60
// + 84 (7 pixels) and the pitch is 264 (22 pixels).
TEST(QuickGuideLegend, At12TwipsAPixelTheGapIsExactlyThirtyTwips) {
    const std::vector<int> tops = Tops(LegendTops(60, 369 * 12, 12));
    EXPECT_EQ(tops.front(), 144);
    for (size_t i = 1; i < tops.size(); ++i) {
        // These are the same separator positions as in the 15-twip case.
        const bool afterSeparator = i == 4 || i == 7 || i == 9 || i == 11;
        EXPECT_EQ(tops[i] - tops[i - 1], 264 + (afterSeparator ? 30 : 0)) << i;
    }
}

// Centring leaves fractional twips such as 217.5, which the layout keeps; rounding to pixels
// happens only in ToPixels. Prev's left 3142.5 is the middle 4192.5 less 75 twips (5 pixels) less
// its 975-twip (65-pixel) width.
TEST(QuickGuideLayout, ThePanelsButtonsAndPicturesStandWhereTheWindowPutsThem) {
    const IntroLayout layout = LayoutIntro({15, 15});
    // ctlQHelp1: 7950 x 5295; ctlQHelp2: 7950 x 6090; both centred, 10 pixels down.
    EXPECT_DOUBLE_EQ(layout.BrightnessContrastPanel.Left, 217.5);
    EXPECT_DOUBLE_EQ(layout.BrightnessContrastPanel.Top, 150);
    EXPECT_DOUBLE_EQ(layout.BrightnessContrastPanel.Height, 5295);
    EXPECT_DOUBLE_EQ(layout.SteppingPanel.Width, 7950);
    EXPECT_DOUBLE_EQ(layout.SteppingPanel.Height, 6090);
    // Prev ends and Next starts 5 pixels either side of the middle; Close
    // and the box 10 pixels from the edges; the line 10 pixels above.
    EXPECT_DOUBLE_EQ(layout.Command1.Left, 3142.5);
    EXPECT_DOUBLE_EQ(layout.Command2.Left, 4267.5);
    // Close's left 7260 and LineX2 8235 both sit 150 twips (10 pixels) in from the window's right
    // edge.
    EXPECT_DOUBLE_EQ(layout.Command3.Left, 7260);
    EXPECT_DOUBLE_EQ(layout.Check3.Left, 150);
    EXPECT_DOUBLE_EQ(layout.LineX1, 150);
    EXPECT_DOUBLE_EQ(layout.LineX2, 8235);
    EXPECT_DOUBLE_EQ(layout.LineY, 6540);
    // Page 2.
    EXPECT_DOUBLE_EQ(layout.Picture1.Left, 285);
    EXPECT_DOUBLE_EQ(layout.Shape1.Left, 518);
    // The extra 60 twips is 4 pixels, a 2-pixel border on each side of the picture.
    EXPECT_DOUBLE_EQ(layout.Shape1.Width, 195 * 15 + 60);
    EXPECT_DOUBLE_EQ(layout.Shape2.Top, 3240);
    // LegendLeft is the strip's left plus its 29-pixel width (435 twips) plus a 5-pixel gap (75
    // twips).
    EXPECT_DOUBLE_EQ(layout.LegendLeft, 4830 + 435 + 75);
    // Label3's top is the strip's top plus its 369-pixel height (5535 twips) plus 7 pixels (105
    // twips).
    EXPECT_DOUBLE_EQ(layout.Label3.Top, 60 + 5535 + 105);
    EXPECT_EQ(layout.LegendTop[0], 165);
}

// Keys0 spans 825 to 2325 twips (100 pixels wide) and Keys1 starts at 5625, so the pair sits
// symmetrically about 3975, half the 7950-twip panel width.
TEST(QuickGuideLayout, TheSteppingPanelPutsItsKeysTwentyFivePixelsOutwardAndItsLineBetweenThem) {
    const SteppingLayout layout = LayoutSteppingPanel({15, 15});
    EXPECT_DOUBLE_EQ(layout.Image1.Top, 4245);
    EXPECT_DOUBLE_EQ(layout.Keys0.Left, 825);
    EXPECT_DOUBLE_EQ(layout.Keys1.Left, 5625);
    EXPECT_DOUBLE_EQ(layout.Keys0.Top, 5040);
    EXPECT_DOUBLE_EQ(layout.Label2.Top, layout.Keys0.Top);
    EXPECT_DOUBLE_EQ(layout.Label2.Left, 2812.5);
}

// ToPixels divides by the twips per pixel and rounds ties to even, so 217.5 / 15 = 14.5 becomes
// 14, while 3900 / 12 is exactly 325.
TEST(QuickGuideLayout, TwipsBecomeWholePixelsTiesToEven) {
    EXPECT_EQ(ToPixels({217.5, 150, 7950, 5295}, {15, 15}), QRect(14, 10, 530, 353));
    EXPECT_EQ(ToPixels({0, 0, 3900, 3900}, {12, 12}), QRect(0, 0, 325, 325));
}

// TurnPage gives nullopt when the button would leave pages 0 to 2 or the page is outside them.
// Otherwise it gives the move and which buttons are enabled afterwards, so reaching page 2
// disables Next and reaching page 0 disables Prev.
TEST(QuickGuidePages, PrevAndNextWalkThePagesAsTheTableSays) {
    struct Case {
        int16_t page;
        PageButton button;
        std::optional<PageTurn> turn;
    };
    const Case cases[] = {
        {0, PageButton::Next, PageTurn{0, 1, true, true}},
        {1, PageButton::Next, PageTurn{1, 2, true, false}},
        {1, PageButton::Prev, PageTurn{1, 0, false, true}},
        {2, PageButton::Prev, PageTurn{2, 1, true, true}},
        {0, PageButton::Prev, std::nullopt},
        {2, PageButton::Next, std::nullopt},
        {3, PageButton::Prev, std::nullopt},
        {-1, PageButton::Next, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<PageTurn> turn = TurnPage(c.page, c.button);
        // ASSERT ends the test on a mismatch, so the dereferences of c.turn below run only when
        // both sides hold a value.
        ASSERT_EQ(turn.has_value(), c.turn.has_value()) << c.page;
        if (!turn) continue;
        EXPECT_EQ(turn->From, c.turn->From);
        EXPECT_EQ(turn->To, c.turn->To);
        EXPECT_EQ(turn->PrevEnabled, c.turn->PrevEnabled) << c.page;
        EXPECT_EQ(turn->NextEnabled, c.turn->NextEnabled) << c.page;
    }
}

// Each of the first four buttons switches between a pair of text numbers, 33/32, 35/34, 30/31 and
// 29/28, according to its option state.
TEST(QuickGuideLegendTexts, TheFirstFourButtonsNameWhatAClickWouldDoTheOthersTheirOwnTooltips) {
    const ToggleState start{true, true, false, true};
    const ToggleState switched{false, false, true, false};
    EXPECT_EQ(ToolStripTextNumber(1, start), 33);  // "EnlargeImage"
    EXPECT_EQ(ToolStripTextNumber(1, switched), 32);
    EXPECT_EQ(ToolStripTextNumber(2, start), 35);  // "Images Serial"
    EXPECT_EQ(ToolStripTextNumber(2, switched), 34);
    EXPECT_EQ(ToolStripTextNumber(3, start), 30);  // "Mouse Speed Slow"
    EXPECT_EQ(ToolStripTextNumber(3, switched), 31);
    EXPECT_EQ(ToolStripTextNumber(4, start), 29);  // "Text on Images Off"
    EXPECT_EQ(ToolStripTextNumber(4, switched), 28);
    std::vector<int> others;
    // The legend buttons after the first four map to the fixed numbers 7 to 18 in order, whatever
    // the options are.
    for (size_t k = 4; k < kLegendButtons.size(); ++k) others.push_back(ToolStripTextNumber(kLegendButtons[k], start));
    EXPECT_EQ(others, (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    // Separator slots and button numbers outside the strip give 0.
    for (int separatorOrOutside : {5, 9, 12, 15, 0, 21}) EXPECT_EQ(ToolStripTextNumber(separatorOrOutside, start), 0);
}

}  // namespace

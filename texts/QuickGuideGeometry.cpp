/*
 * Computes, in twips, where the quick guide and its two demonstration panels put their controls,
 * and how its pages turn. The shared helper lays out two pictures with a box and a caption under
 * each. Each panel function then adds its own controls below those and reports the panel's size.
 * LayoutIntro centres both panels, which share one place, in the window and lays out the buttons,
 * the rule and page 2. Distances are designed twips plus multiples of the screen's twips per
 * pixel, so gaps stay a fixed number of pixels on any screen.
 */
#include "texts/QuickGuideGeometry.h"

#include "platform/Numbers.h"

namespace QuickGuideGeometry {

namespace {

using Numbers::RoundToInt16;
using Numbers::RoundToInt32;

// Designed sizes of the remaining controls (twips).
constexpr double kBrightnessCaptionWidth = 1665;
constexpr double kContrastCaptionWidth = 1515;
constexpr TwipRect kInstruction1{0, 0, 3345, 855};  // ctlQHelp1.Label2
constexpr double kImageCaptionWidth = 1515;
constexpr double kStudyCaptionWidth = 1410;
constexpr double kExcerptWidth = 2715;  // the toolbar excerpts Image1 and Image2
constexpr double kExcerptHeight = 720;
constexpr double kKeysWidth = 1500;  // the key pictures Image5
constexpr double kKeysHeight = 1050;
constexpr TwipRect kInstruction2{0, 0, 2325, 945};  // ctlQHelp2.Label2

// frmIntro's designed controls.
constexpr double kButtonWidth = 975;
constexpr double kButtonHeight = 345;
constexpr double kButtonTop = 6690;
constexpr TwipRect kCheck3{0, 6750, 2895, 285};
constexpr TwipRect kPage2{0, 0, 7815, 6375};
constexpr double kImage1Left = 548, kImage1Top = 420;
constexpr double kImage2Left = 300, kImage2Top = 3270;
constexpr double kImage3Left = 4830, kImage3Top = 60;
constexpr TwipRect kLabel1{458, 2640, 3135, 585};
constexpr TwipRect kLabel3{3630, 0, 2865, 615};

TwipRect At(double left, double top, double width, double height) { return {left, top, width, height}; }

// Centred under a picture: (picture width - width) / 2 from its left.
double CentredUnder(const TwipRect& picture, double width) { return picture.Left + (picture.Width - width) / 2; }

// Moves each edge out by `by`, so the width and height each grow by twice that.
TwipRect Grown(const TwipRect& r, double by) { return {r.Left - by, r.Top - by, r.Width + 2 * by, r.Height + 2 * by}; }

// Steps 1 to 4 of both panels: the pictures side by side, a check box and a
// caption under each.
template <typename Layout>
void PicturesChecksCaptions(Layout& layout, const Factors& f, double caption0Width, double caption1Width) {
    layout.Picture1 = At(0, 0, kPictureSide, kPictureSide);
    layout.Picture2 = At(layout.Picture1.Right() + 10 * f.X, 0, kPictureSide, kPictureSide);
    layout.Check1 = At(layout.Picture1.Left, layout.Picture1.Bottom() + 2 * f.Y, kCheckWidth, kCheckHeight);
    layout.Check2 = At(layout.Picture2.Left, layout.Picture2.Bottom() + 2 * f.Y, kCheckWidth, kCheckHeight);
    layout.Caption0 = At(CentredUnder(layout.Picture1, caption0Width), layout.Picture1.Bottom() + 5 * f.Y,
                         caption0Width, kCaptionHeight);
    layout.Caption1 = At(CentredUnder(layout.Picture2, caption1Width), layout.Picture2.Bottom() + 5 * f.Y,
                         caption1Width, kCaptionHeight);
    layout.Width = layout.Picture2.Right();
}

}  // namespace

QRect ToPixels(const TwipRect& rect, const Factors& factors) {
    // Position and size each on their own, so a control keeps its designed
    // size in pixels wherever it stands.
    return {RoundToInt32(rect.Left / factors.X), RoundToInt32(rect.Top / factors.Y),
            RoundToInt32(rect.Width / factors.X), RoundToInt32(rect.Height / factors.Y)};
}

// With 15 twips per pixel the instruction is centred across the 7950-twip panel at 2302.5. Its top
// is 15 pixels below the boxes, at 4215 + 225 = 4440. That makes the panel 5295 twips high.
BrightnessContrastLayout LayoutBrightnessContrastPanel(const Factors& f) {
    BrightnessContrastLayout layout;
    PicturesChecksCaptions(layout, f, kBrightnessCaptionWidth, kContrastCaptionWidth);
    layout.Label2 = At((layout.Width - kInstruction1.Width) / 2, layout.Check1.Bottom() + 15 * f.Y,
                       kInstruction1.Width, kInstruction1.Height);
    layout.Height = layout.Label2.Bottom();
    return layout;
}

// With 15 twips per pixel the excerpts start at 4245, 5 pixels under the captions. The key
// pictures start 5 pixels under the excerpts, at 5040. Keys0 is moved 25 pixels left, to 825, and
// Keys1 25 pixels right, to 5625. The instruction (2812.5 to 5137.5) sits level with them in the
// gap between them. The panel ends at the keys' bottom, 6090.
SteppingLayout LayoutSteppingPanel(const Factors& f) {
    SteppingLayout layout;
    PicturesChecksCaptions(layout, f, kImageCaptionWidth, kStudyCaptionWidth);
    layout.Image1 = At(CentredUnder(layout.Picture1, kExcerptWidth), layout.Caption0.Bottom() + 5 * f.Y,
                       kExcerptWidth, kExcerptHeight);
    layout.Image2 = At(CentredUnder(layout.Picture2, kExcerptWidth), layout.Caption1.Bottom() + 5 * f.Y,
                       kExcerptWidth, kExcerptHeight);
    layout.Keys0 = At(CentredUnder(layout.Picture1, kKeysWidth) - 25 * f.X, layout.Image1.Bottom() + 5 * f.X,
                      kKeysWidth, kKeysHeight);
    layout.Keys1 = At(CentredUnder(layout.Picture2, kKeysWidth) + 25 * f.X, layout.Image2.Bottom() + 5 * f.X,
                      kKeysWidth, kKeysHeight);
    layout.Label2 = At((layout.Width - kInstruction2.Width) / 2, layout.Keys0.Top, kInstruction2.Width,
                       kInstruction2.Height);
    layout.Height = layout.Keys0.Bottom();
    return layout;
}

// With 15 twips per pixel, a strip at 60 that is 5535 high gives a first top of 165 and a pitch of
// 330. The tops run 495, 825, 1155. Before label 4 the 37.5-twip extra takes y to 1192.5, which
// rounds to 1192, and the pitch then gives 1522. Because each step is rounded as it goes, the
// rounding of the extras adds up down the legend.
std::array<int16_t, kLegendLabels> LegendTops(double stripTop, double stripHeight, double twipsPerPixelX) {
    std::array<int16_t, kLegendLabels> tops{};
    int16_t y = RoundToInt16(stripTop + 7 * twipsPerPixelX);
    tops[0] = y;
    const int16_t pitch = RoundToInt16((stripHeight - 17 * twipsPerPixelX) / 16);
    for (int i = 1; i < kLegendLabels; ++i) {
        if (i == 4 || i == 7 || i == 9 || i == 11) y = RoundToInt16(y + 2.5 * twipsPerPixelX);
        y = Numbers::SaturateToInt16(static_cast<double>(y) + pitch);
        tops[static_cast<size_t>(i)] = y;
    }
    return tops;
}

// Both panels share the same top and are centred on the same width. With 15 twips per pixel the
// first panel's 7950-twip width gives it a left of 217.5.
IntroLayout LayoutIntro(const Factors& f) {
    IntroLayout layout;
    const double scaleWidth = kIntroWidth;
    const BrightnessContrastLayout panel1 = LayoutBrightnessContrastPanel(f);
    const SteppingLayout panel2 = LayoutSteppingPanel(f);
    layout.BrightnessContrastPanel = At((scaleWidth - panel1.Width) / 2, 10 * f.X, panel1.Width, panel1.Height);
    layout.SteppingPanel = At((scaleWidth - panel2.Width) / 2, 10 * f.X, panel2.Width, panel2.Height);

    // The first two buttons sit either side of the centre with 10 pixels between them. The third
    // is 10 pixels in from the right edge. With 15 twips per pixel their lefts are 3067.5, 4342.5
    // and 7260.
    layout.Command1 = At(scaleWidth / 2 - 5 * f.X - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    layout.Command2 = At(scaleWidth / 2 + 5 * f.X, kButtonTop, kButtonWidth, kButtonHeight);
    layout.Command3 = At(scaleWidth - 10 * f.X - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    layout.Check3 = At(10 * f.X, kCheck3.Top, kCheck3.Width, kCheck3.Height);
    layout.LineX1 = 10 * f.X;
    layout.LineX2 = scaleWidth - 10 * f.X;
    // The rule is 10 pixels above the buttons, counted in horizontal pixels like the panels' top
    // gap.
    layout.LineY = layout.Command1.Top - 10 * f.X;

    layout.Picture1 = At((scaleWidth - kPage2.Width) / 2, 10 * f.X, kPage2.Width, kPage2.Height);
    // The pictures' positions are inside Picture1 and their sizes are their natural pixel sizes
    // turned back into twips. The menu picture is 195 × 15 = 2925 twips across.
    layout.Image1 = At(kImage1Left, kImage1Top, kMenuPictureSize.width() * f.X, kMenuPictureSize.height() * f.Y);
    layout.Image2 =
        At(kImage2Left, kImage2Top, kToolbarPictureSize.width() * f.X, kToolbarPictureSize.height() * f.Y);
    layout.Image3 = At(kImage3Left, kImage3Top, kStripPictureSize.width() * f.X, kStripPictureSize.height() * f.Y);
    layout.Shape1 = Grown(layout.Image1, 2 * f.X);
    layout.Shape2 = Grown(layout.Image2, 2 * f.X);
    layout.Label1 = kLabel1;
    // With 15 twips per pixel the strip is 435 twips wide and ends at 5595. Label3 starts at 5700,
    // and the legend's left edge is at 4830 + 435 + 75 = 5340.
    layout.Label3 = At(kLabel3.Left, layout.Image3.Bottom() + 7 * f.Y, kLabel3.Width, kLabel3.Height);
    layout.LegendLeft = layout.Image3.Right() + 5 * f.X;
    layout.LegendTop = LegendTops(layout.Image3.Top, layout.Image3.Height, f.X);
    return layout;
}

// Only four turns exist: Next 0 to 1 and 1 to 2, Prev 1 to 0 and 2 to 1. The flags give the button
// states on the new page, so Next goes dark on page 2 and Prev on page 0.
std::optional<PageTurn> TurnPage(int16_t page, PageButton button) {
    if (button == PageButton::Next) {
        if (page == 0) return PageTurn{0, 1, true, true};
        if (page == 1) return PageTurn{1, 2, true, false};
    } else {
        if (page == 1) return PageTurn{1, 0, false, true};
        if (page == 2) return PageTurn{2, 1, true, true};
    }
    return std::nullopt;
}

int ToolStripTextNumber(int button, const ToggleState& state) {
    // The option texts x28 to x39 stand in the main window's option-text
    // store at index 39 - number; each state shows one of a pair.
    switch (button) {
        case 1: return state.FourWindows ? 33 : 32;   // "EnlargeImage" / "Reduce Image"
        case 2: return state.ImagesFixed ? 35 : 34;   // "Images Serial" / "Images Fixed"
        case 3: return state.MouseSlow ? 31 : 30;     // "Mouse Speed Fast" / "Mouse Speed Slow"
        case 4: return state.TextOnImages ? 29 : 28;  // "Text on Images Off" / "... On"
        default: break;
    }
    // The other buttons' own tooltip keys, x7 to x18 in button order.
    constexpr std::array<int, 21> kTooltipNumber{0, 0, 0, 0, 0, 0, 7, 8, 9, 0, 10, 11, 0, 12, 13, 0, 14, 15, 16, 17, 18};
    return button >= 0 && button < static_cast<int>(kTooltipNumber.size()) ? kTooltipNumber[static_cast<size_t>(button)]
                                                                            : 0;
}

}  // namespace QuickGuideGeometry

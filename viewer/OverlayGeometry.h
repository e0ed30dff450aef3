// Where the overlays of an image window go: header texts, scale bar and
// pixel spacing, orientation letters, the hidden text picture's lines, and
// the marker and readout of the brightness/contrast pad. Pure decisions in
// the window's own units (pixels for image windows, the pad's units for the
// pad); the widgets measure their texts and draw what comes back.
#pragma once

#include "viewer/OverlaySegment.h"
#include "viewer/WindowRec.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct RgbColour {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    bool operator==(const RgbColour&) const = default;
};

constexpr RgbColour kScaleBarColour{255, 255, 0};
constexpr RgbColour kOrientationLetterColour{255, 255, 100};
constexpr RgbColour kWhite{255, 255, 255};

// --- Header texts on the image -------------------------------------------

// Point size of the header texts: 10 on a window wider than 400 pixels
// (outer width), else 8.
int HeaderFontSize(double outerWidthPx);

// Top of header line `headerLine` (1-based). Lines 1 to 12 count from the
// top; lines 13 to 23 from the bottom, line 23 starting lineHeight + 2 above
// it. lineHeight is the font's height of "XXX" less 2.
double HeaderTextTop(int headerLine, double lineHeight, double scaleHeight);

// Left edge of a header text: 2 for the left column (side 0); the right
// column (side 1) ends 2 pixels inside the window's outer width.
double HeaderTextLeft(int headerSide, double outerWidthPx, double textWidth);

// --- Scale bar and pixel spacing ------------------------------------------

// The two extents in millimetres of a field-of-view text such as
// "FoV  75*150": the part after the first blank, split at the first "*",
// each side's leading number. nullopt when there is no "*" or an extent is
// not a positive finite number: such an image has no usable spacing.
struct FieldOfView {
    double Horizontal = 0;
    double Vertical = 0;
};
std::optional<FieldOfView> ParseFieldOfView(const QString& text);

// Window units per millimetre (the same both ways: the smaller of the two
// directions) and the 10 cm bar at the right edge with a tick every
// centimetre. Without a usable field of view both spacings are 0 and there
// is no bar.
struct ScaleBar {
    double PixPerMmX = 0;
    double PixPerMmY = 0;
    bool Visible = false;
    OverlaySegment Bar;
    std::array<OverlaySegment, 11> Ticks{};
};
ScaleBar ComputeScaleBar(const QString& fieldOfViewText, double scaleWidth, double scaleHeight);

// --- Orientation letters ----------------------------------------------------

// The letters at the top edge and the left edge, in drawing order. Each
// plane name found in the orientation text adds a pair: the first pair in
// kOrientationLetterColour, every later pair in white (a tilted plane such as
// "Cor>Sag" draws both, the second over the first). ForeColourAfter is the
// colour the sequence ends in; the window itself keeps its own text colour.
struct OrientationLetter {
    QString Text;
    double X = 0;
    double Y = 0;
    RgbColour Colour;
};
struct OrientationLetters {
    std::vector<OrientationLetter> Letters;
    RgbColour ForeColourAfter = kOrientationLetterColour;
};
// firstLineWidth and firstLineHeight: the size of header text 0 in the
// window's current font (used only with the header texts on).
OrientationLetters PlaceOrientationLetters(double scaleWidth, double scaleHeight, bool textOnImages,
                                           double firstLineWidth, double firstLineHeight,
                                           const QString& orientationText, const QString& patientPositionText);

// --- The hidden text picture ------------------------------------------------

// One header text in the text picture, in pixels: lines 1 to 11 keep their
// place, higher lines move up by 9. Left-column texts start at x 5;
// right-column texts stand right-aligned in a field of 12 characters at
// x 140 (a longer text is cut to its first 12 characters).
struct TextPictureLine {
    int X = 0;
    int Y = 0;
    QString Text;
};
constexpr int kTextPictureLineHeightPx = 12;
TextPictureLine PlaceTextPictureLine(int headerLine, int headerSide, const QString& text);

// --- The brightness/contrast pad's marker and readout ---------------------

// Marker position on the pad for the record's offset and divisor: the
// offset runs from 512 at the left edge to -512 at the right edge; the
// divisor on a logarithmic scale up to 128 at the top edge. Top is nullopt
// when it cannot be computed (the marker then keeps its height): largest
// pixel value 0, divisor 0 or less, or divisor equal to the largest pixel
// value. Left is nullopt only for an offset that is not finite.
struct PadMarkerPosition {
    std::optional<double> Left;
    std::optional<double> Top;
};
PadMarkerPosition PlacePadMarker(const WindowRec& rec, double padScaleWidth, double padScaleHeight,
                                 double markerWidth, double markerHeight);

// The readout "M:<largest pixel>  S:<divisor>  O:<offset>", divisor and
// offset cut down to the integer below them.
QString ColorLabelText(const WindowRec& rec);

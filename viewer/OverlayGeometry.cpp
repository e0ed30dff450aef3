#include "viewer/OverlayGeometry.h"

#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace {

// Header lines below this count from the top of the window.
constexpr int kLinesFromTop = 12;
constexpr int kHeaderLines = 23;
constexpr double kTextPictureRightColumnPx = 140;
constexpr double kTextPictureLeftColumnPx = 5;
constexpr int kTextPictureFieldChars = 12;

double LeadingNumberOf(const QString& text) { return Numbers::LeadingNumber(text.toStdString()); }

// LeadingNumber saturates a number too large for a double to the largest
// double; such an extent counts as not finite.
bool IsPositiveFinite(double value) { return value > 0 && value < std::numeric_limits<double>::max(); }

// An integral value as plain decimal text; -0 shows as 0.
QString WholeNumberText(double value) { return QString::fromStdString(Numbers::FormatDouble(value + 0.0)); }

}  // namespace

int HeaderFontSize(double outerWidthPx) { return outerWidthPx > 400 ? 10 : 8; }

double HeaderTextTop(int headerLine, double lineHeight, double scaleHeight) {
    const int above = headerLine - 1;
    if (above < kLinesFromTop) return above * lineHeight + 1;
    return scaleHeight - kHeaderLines * lineHeight - 2 + above * lineHeight;
}

double HeaderTextLeft(int headerSide, double outerWidthPx, double textWidth) {
    return headerSide == 0 ? 2 : outerWidthPx - textWidth - 2;
}

std::optional<FieldOfView> ParseFieldOfView(const QString& text) {
    const QString extents = text.mid(text.indexOf(QLatin1Char(' ')) + 1);  // all of it without a blank
    const qsizetype star = extents.indexOf(QLatin1Char('*'));
    if (star < 0) return std::nullopt;
    const FieldOfView fov{LeadingNumberOf(extents.left(star)), LeadingNumberOf(extents.mid(star + 1))};
    if (!IsPositiveFinite(fov.Horizontal) || !IsPositiveFinite(fov.Vertical)) return std::nullopt;
    return fov;
}

ScaleBar ComputeScaleBar(const QString& fieldOfViewText, double scaleWidth, double scaleHeight) {
    ScaleBar bar;
    const std::optional<FieldOfView> fov = ParseFieldOfView(fieldOfViewText);
    if (!fov) return bar;
    // Units per centimetre; the smaller direction rules both, so a bar
    // drawn vertically measures the horizontal extent too.
    double unitsX = scaleWidth * 10 / fov->Horizontal;
    double unitsY = scaleHeight * 10 / fov->Vertical;
    if (unitsX <= unitsY) unitsY = unitsX;
    else unitsX = unitsY;
    if (!std::isfinite(unitsX)) return bar;
    bar.PixPerMmX = unitsX / 10;
    bar.PixPerMmY = unitsY / 10;

    bar.Visible = true;
    const double x = scaleWidth - 3;
    const double top = scaleHeight / 2 - 5 * unitsY;
    bar.Bar = {x, top, x, top + 10 * unitsY + 1};
    for (int i = 0; i < static_cast<int>(bar.Ticks.size()); ++i) {
        const double y = top + i * unitsY;
        bar.Ticks[i] = {scaleWidth - 6, y, x, y};
    }
    return bar;
}

OrientationLetters PlaceOrientationLetters(double scaleWidth, double scaleHeight, bool textOnImages,
                                           double firstLineWidth, double firstLineHeight,
                                           const QString& orientationText, const QString& patientPositionText) {
    const double x = scaleWidth / 2;
    double y = 1;
    // Keep the top letter clear of a long first header line.
    if (textOnImages && firstLineWidth + 5 > x) y = firstLineHeight;
    const double yMid = Numbers::RoundHalfEven(scaleHeight / 2);

    OrientationLetters out;
    out.ForeColourAfter = kOrientationLetterColour;
    auto addPair = [&](const QString& top, const QString& left) {
        out.Letters.push_back({top, x, y, out.ForeColourAfter});
        out.Letters.push_back({left, 1, yMid, out.ForeColourAfter});
        out.ForeColourAfter = kWhite;
    };
    // Independent tests, case-sensitive, in this order.
    if (orientationText.contains(QLatin1String("Sag"))) addPair(QStringLiteral("H"), QStringLiteral("A"));
    if (orientationText.contains(QLatin1String("Cor"))) addPair(QStringLiteral("H"), QStringLiteral("R"));
    if (orientationText.contains(QLatin1String("Tra"))) {
        // A patient position with "CR" swaps the side shown at the left edge.
        const bool mirrored = patientPositionText.contains(QLatin1String("CR"));
        addPair(QStringLiteral("A"), mirrored ? QStringLiteral("R") : QStringLiteral("L"));
    }
    return out;
}

TextPictureLine PlaceTextPictureLine(int headerLine, int headerSide, const QString& text) {
    int line = headerLine - 1;
    if (line > 10) line -= 9;  // the bottom block follows the top block directly
    TextPictureLine out;
    out.Y = line * kTextPictureLineHeightPx;
    if (headerSide == 0) {
        out.X = static_cast<int>(kTextPictureLeftColumnPx);
        out.Text = text;
    } else {
        out.X = static_cast<int>(kTextPictureRightColumnPx);
        out.Text = text.left(kTextPictureFieldChars).rightJustified(kTextPictureFieldChars, QLatin1Char(' '));
    }
    return out;
}

PadMarkerPosition PlacePadMarker(const WindowRec& rec, double padScaleWidth, double padScaleHeight,
                                 double markerWidth, double markerHeight) {
    PadMarkerPosition out;
    const double offset = rec.DispOffset;
    const double left = padScaleWidth - padScaleWidth * (offset + 512) / 1024 - markerWidth / 2;
    if (std::isfinite(left)) out.Left = left;

    const double largest = UnsignedMaxPixel(rec);
    const double divisor = rec.DispScale > 128 ? 128.0 : static_cast<double>(rec.DispScale);
    if (!(divisor > 0) || !(largest > 0)) return out;  // no logarithm of 0 or less
    const double ratio = largest / divisor;
    if (ratio == 1) return out;                        // the scale's denominator would be 0
    const double top = padScaleHeight - padScaleHeight * std::log(largest / 128) / std::log(ratio) - markerHeight / 2;
    if (std::isfinite(top)) out.Top = top;
    return out;
}

QString ColorLabelText(const WindowRec& rec) {
    return QStringLiteral("M:") + QString::number(UnsignedMaxPixel(rec)) + QStringLiteral("  S:") +
           WholeNumberText(Numbers::Floor(rec.DispScale)) + QStringLiteral("  O:") +
           WholeNumberText(Numbers::Floor(rec.DispOffset));
}

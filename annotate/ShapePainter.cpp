#include "annotate/ShapePainter.h"

#include "annotate/ArrowPictures.h"
#include "annotate/Shapes.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>

namespace {

// Shapes keep their colour as 0x00BBGGRR; anything above 24 bits is ignored.
QColor ColourOf(int32_t bbggrr) {
    const auto value = static_cast<uint32_t>(bbggrr);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QFont LabelFont(const clsLine& shape, double pointSize) {
    QFont font(shape.FontName);
    font.setPointSizeF(pointSize);
    font.setBold(shape.FontBold);
    font.setItalic(shape.FontItalic);
    font.setUnderline(shape.FontUnderline);
    return font;
}

// The arrow picture is not scaled: only its tip moves with the window.
void DrawArrow(PictureBox& window, const Shapes::ScaledShape& scaled) {
    const double size = window.ToUnits(ArrowPictures::kSize);
    const Shapes::PointF corner = Shapes::ArrowTopLeft(scaled.arrowDirection, scaled.X2, scaled.Y2, size, size);
    const QPoint topLeft(Numbers::RoundToInt32(window.ToPixels(corner.x)),
                         Numbers::RoundToInt32(window.ToPixels(corner.y)));
    window.Paint([&](QPainter& painter) { ArrowPictures::Combine(painter, scaled.arrowDirection, topLeft); });
    window.Refresh();
}

// A label draws at most this many characters of its text: laying out a
// text of megabytes takes seconds on every redraw, and no window shows more
// than a few hundred characters of one line anyway. The stored text stays
// whole.
constexpr qsizetype kMaxDrawnCharacters = 2000;

QString DrawnText(const QString& text) {
    if (text.size() <= kMaxDrawnCharacters) return text;
    QString drawn = text.left(kMaxDrawnCharacters);
    if (drawn.back().isHighSurrogate()) drawn.chop(1);  // never half a character
    return drawn;
}

// The label is printed as one line, its top-left corner placed so that it is
// centred on the label centre at the reference width. An opaque label is
// printed on the window's background colour.
void PrintLabel(PictureBox& window, const clsLine& shape, const Shapes::ScaledShape& scaled, const QColor& colour) {
    const QFont savedFont = window.Font();
    const QColor savedForeColor = window.ForeColor;
    window.SetFont(LabelFont(shape, scaled.fontSize));
    window.ForeColor = colour;
    const QString text = DrawnText(shape.txt);
    const double width = window.TextWidth(text);
    const double height = window.TextHeight(text);
    const Shapes::PointF topLeft = Shapes::LabelTopLeft(scaled, width, height);
    if (shape.Transparent != 0 && width > 0) {
        const double pixel = window.ToUnits(1);
        window.FilledBox(topLeft.x, topLeft.y, topLeft.x + width - pixel, topLeft.y + height - pixel,
                         window.BackColor());
    }
    window.CurrentX = topLeft.x;
    window.CurrentY = topLeft.y;
    window.Print(text);
    window.SetFont(savedFont);
    window.ForeColor = savedForeColor;
}

}  // namespace

void DispShape(PictureBox& window, const clsLine& shape) {
    const std::optional<Shapes::ScaledShape> scaled =
        Shapes::ScaleToWindow(shape, window.ScaleWidth(), window.ScaleHeight());
    if (!scaled) return;
    const QColor colour = ColourOf(shape.FontColor);
    const int savedDrawWidth = window.DrawWidth;
    if (shape.objType != ShapeKind::Arrow) window.DrawWidth = scaled->penWidth;
    switch (shape.objType) {
        case ShapeKind::Line:
        case ShapeKind::Freehand:
            window.Line(scaled->X1, scaled->Y1, scaled->X2, scaled->Y2, colour);
            break;
        case ShapeKind::Circle: {
            const double centreX = (scaled->X2 - scaled->X1) / 2 + scaled->X1;
            const double centreY = (scaled->Y2 - scaled->Y1) / 2 + scaled->Y1;
            window.Circle(centreX, centreY, (scaled->X2 - scaled->X1) / 2, colour);
            break;
        }
        case ShapeKind::Arrow:
            DrawArrow(window, *scaled);
            break;
        default:
            break;  // texts have only their label; unknown kinds draw nothing
    }
    window.DrawWidth = savedDrawWidth;
    if (Shapes::HasDrawnLabel(shape.objType)) PrintLabel(window, shape, *scaled, colour);
}

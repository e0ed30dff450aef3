/*
 * Draws the panel's pictures in code with QPainter, producing a new image on each call. The
 * palette is copied pixel by pixel from ToolsSettings' colour function, so a pick reads back
 * exactly the colour that function gives. The lock pictures combine two numbered window frames, a
 * padlock and, when locked, a red bar. Toolbar icons are either a single styled letter or
 * horizontal lines of given widths.
 */
#include "annotate/ToolsPanelPictures.h"

#include "annotate/ToolsSettings.h"

#include <QPainter>
#include <QPainterPath>

namespace ToolsPanelPictures {

QImage PalettePicture() {
    using namespace ToolsSettings;
    QImage picture(kPaletteWidth, kPaletteHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPaletteHeight; ++y) {
        for (int x = 0; x < kPaletteWidth; ++x) {
            // Each colour is split into its red, green and blue parts by the ToolsSettings
            // helpers; RGB32 makes every pixel opaque.
            const auto colour = static_cast<int32_t>(PaletteColourAt(x, y));
            picture.setPixel(x, y, qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)));
        }
    }
    return picture;
}

namespace {

// One numbered window frame: a dark image area in a grey border.
void DrawWindowFrame(QPainter& p, const QRect& frame, int number) {
    // The rectangle is shrunk by one pixel on the right and bottom because a one-pixel outline of
    // width w covers w + 1 columns; this keeps the border inside the frame.
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.setBrush(QColor(16, 16, 16));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(frame, Qt::AlignCenter, QString::number(number));
}

// A padlock centred on x = 20 with its body on rows 20 to 28; an open one
// has its shackle lifted and its right leg free.
void DrawPadlock(QPainter& p, bool closed) {
    // An open padlock raises the shackle by 4; its right leg then ends at y 14, above the body
    // that starts at 20.5, leaving a visible gap.
    const double lift = closed ? 0 : 4;
    QPainterPath shackle;
    shackle.moveTo(16.5, 21);
    shackle.lineTo(16.5, 16 - lift);
    // The arc runs from 180 to 0 degrees through the top, joining the legs at x 16.5 and 23.5.
    shackle.arcTo(QRectF(16.5, 12 - lift, 7, 8), 180, -180);
    shackle.lineTo(23.5, closed ? 21 : 18 - lift);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 70, 70), 2));
    p.drawPath(shackle);
    p.setPen(QPen(QColor(110, 80, 0), 1));
    p.setBrush(QColor(230, 180, 30));
    p.drawRect(QRectF(14.5, 20.5, 11, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 0));
    p.drawRect(QRectF(19.5, 23, 1, 3));
}

}  // namespace

QPixmap LockPicture(int index) {
    if (index < 0 || index > 3) return {};
    // Odd indexes are the locked pictures, and indexes 0 and 1 number their frames 1 and 2,
    // indexes 2 and 3 number them 3 and 4.
    const bool locked = index % 2 == 1;
    const int first = index < 2 ? 1 : 3;
    QImage picture(kLockPictureSize, kLockPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing keeps to rows 9 to 30, so a button lower than the
    // picture still shows all of it.
    if (locked) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 0, 0));
        // The bar is drawn first, spanning x 12 to 28 so that it runs into both frames (1 to 13
        // and 26 to 38), which are then painted over its ends.
        p.drawRect(QRect(12, 17, 16, 4));
    }
    DrawWindowFrame(p, QRect(1, 9, 13, 22), first);
    DrawWindowFrame(p, QRect(26, 9, 13, 22), first + 1);
    DrawPadlock(p, locked);
    p.end();
    return QPixmap::fromImage(picture);
}

namespace {

QPixmap LetterIcon(const QString& letter, bool bold, bool italic, bool underline) {
    QImage icon(kToolbarIconSize, kToolbarIconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::TextAntialiasing);
    // "Serif" is a family request; font matching chooses the actual face.
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(14);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, kToolbarIconSize, kToolbarIconSize), Qt::AlignCenter, letter);
    p.end();
    return QPixmap::fromImage(icon);
}

// Horizontal lines of the given widths, spread over the icon's height.
QPixmap LinesIcon(std::initializer_list<int> widths) {
    QImage icon(kToolbarIconSize, kToolbarIconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    const int count = static_cast<int>(widths.size());
    int row = 0;
    for (int width : widths) {
        // Centres divide the height evenly: three lines sit at 4, 8 and 12 and a single line at 8;
        // a width-3 line at 12 covers rows 11 to 13.
        const int centre = (row + 1) * kToolbarIconSize / (count + 1);
        p.fillRect(QRect(2, centre - width / 2, kToolbarIconSize - 4, width), Qt::black);
        ++row;
    }
    p.end();
    return QPixmap::fromImage(icon);
}

}  // namespace

QIcon ToolbarIcon(const QString& key) {
    if (key == QLatin1String("Bold")) return QIcon(LetterIcon(QStringLiteral("B"), true, false, false));
    if (key == QLatin1String("Italic")) return QIcon(LetterIcon(QStringLiteral("I"), false, true, false));
    if (key == QLatin1String("Underline")) return QIcon(LetterIcon(QStringLiteral("U"), false, false, true));
    if (key == QLatin1String("Line Style")) return QIcon(LinesIcon({1, 2, 3}));
    if (key == QLatin1String("IMG5")) return QIcon(LinesIcon({1}));
    if (key == QLatin1String("IMG6")) return QIcon(LinesIcon({2}));
    if (key == QLatin1String("IMG7")) return QIcon(LinesIcon({3}));
    return {};
}

}  // namespace ToolsPanelPictures

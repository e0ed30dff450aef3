/*
 * Paints the guide's pictures with QPainter onto new images of fixed sizes, using a few shared
 * helpers. ToolbarRow lays out raised buttons holding toolbar icons and returns their rectangles,
 * and the toolbar pictures circle some of those rectangles with RedRing. MenuText takes the menu
 * labels from the current text collection. Mosaic works on any image by averaging square blocks.
 * Every picture function paints a fresh image and returns it, and no state is kept between calls.
 */
#include "texts/GuidePictures.h"

#include "shell/ToolbarPictures.h"
#include "texts/TextCollection.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <vector>

namespace GuidePictures {

namespace {

const QColor kFace(0xf0, 0xf0, 0xf0);       // toolbar and menu background
const QColor kShadow(0xa0, 0xa0, 0xa0);
const QColor kHighlight(0x33, 0x66, 0xcc);  // the highlighted menu entry
const QColor kCircle(0xe0, 0x10, 0x10);     // the red marks

// The size is set in pixels rather than points, so text in these fixed-size pictures keeps its
// size in pixels on any screen.
QFont PixelFont(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The current text of a key without its access-key marks, or the designed
// text before any texts are applied.
QString MenuText(int number, const QString& designed) {
    // The text starts as the designed text, which TryGetText may replace. The ampersands are
    // removed in either case, so "&File" shows as "File".
    QString text = designed;
    colLangText.TryGetText(number, text);
    return text.remove(QLatin1Char('&'));
}

void DrawIcon(QPainter& p, const QString& name, const QRect& place) {
    p.drawPixmap(place, ToolbarPicture(name).pixmap(place.size()));
}

// A raised toolbar button behind place.
void RaisedButton(QPainter& p, const QRect& place) {
    // Light top and left edges with shadowed bottom and right edges make the button look raised.
    // Only the outline is drawn, so the face colour beneath shows through.
    p.setPen(Qt::white);
    p.drawLine(place.topLeft(), place.topRight());
    p.drawLine(place.topLeft(), place.bottomLeft());
    p.setPen(kShadow);
    p.drawLine(place.bottomLeft(), place.bottomRight());
    p.drawLine(place.topRight(), place.bottomRight());
}

// With no brush the ring stays hollow, and what it circles stays visible.
void RedRing(QPainter& p, const QRectF& around, double width = 2.5) {
    p.setPen(QPen(kCircle, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(around);
}

QImage Blank(int width, int height, const QColor& colour) {
    // The premultiplied ARGB format allows a transparent fill, as the logo uses.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Toolbar buttons of size side in a row from left, with a separator gap
// where a name is empty; the rectangles of the buttons.
std::vector<QRect> ToolbarRow(QPainter& p, const std::vector<QString>& names, int left, int top, int side, int gap) {
    std::vector<QRect> places;
    // x walks to the right: a button moves it on by side plus 2 pixels of spacing, and a separator
    // moves it on by gap. Only buttons get rectangles, so indices into the result skip the
    // separators.
    int x = left;
    for (const QString& name : names) {
        if (name.isEmpty()) {
            p.setPen(kShadow);
            // A separator is a shadow line with a white line one pixel to its right, centred in
            // the gap and inset 2 pixels from the buttons' top and 3 from their bottom.
            p.drawLine(x + gap / 2, top + 2, x + gap / 2, top + side - 3);
            p.setPen(Qt::white);
            p.drawLine(x + gap / 2 + 1, top + 2, x + gap / 2 + 1, top + side - 3);
            x += gap;
            continue;
        }
        const QRect button(x, top, side, side);
        RaisedButton(p, button);
        // The icon is inset by an eighth of the side on every edge: a 34-pixel button gets a
        // 4-pixel inset and a 26-pixel icon.
        const int inset = side / 8;
        DrawIcon(p, name, button.adjusted(inset, inset, -inset, -inset));
        places.push_back(button);
        x += side + 2;
    }
    return places;
}

}  // namespace

QPixmap PointerPicture() {
    QPixmap pixmap(32, 32);
    // A new QPixmap's content is undefined, so it is cleared to transparent first and only the
    // arrow ends up opaque.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The usual arrow: tip at the top left, a tail to the lower right.
    const QPointF arrow[] = {{1.5, 1.5}, {1.5, 22}, {7, 17}, {11, 26.5}, {14.5, 25}, {10.5, 16}, {17.5, 16}};
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow, static_cast<int>(std::size(arrow)));
    return pixmap;
}

QImage FileMenuPicture() {
    QImage image = Blank(195, 131, kFace);
    QPainter p(&image);
    p.setFont(PixelFont(11));
    // The menu bar, File pressed.
    const QString bar[] = {MenuText(40, QStringLiteral("&File")), MenuText(45, QStringLiteral("&View")),
                           MenuText(61, QStringLiteral("&Tools")), MenuText(76, QStringLiteral("F&avorites")),
                           MenuText(79, QStringLiteral("&Help"))};
    int x = 4;
    for (size_t i = 0; i < std::size(bar); ++i) {
        // Each bar entry is as wide as its text plus 10 pixels of padding, and follows the
        // previous entry directly, starting from x 4.
        const int width = p.fontMetrics().horizontalAdvance(bar[i]) + 10;
        const QRect place(x, 2, width, 15);
        // Only the first entry, File, is drawn pressed, with a darker fill and a shadow frame.
        if (i == 0) {
            p.fillRect(place, QColor(0xd8, 0xd8, 0xd8));
            p.setPen(kShadow);
            // The -1 adjustments keep the outline inside place, because drawRect with a one-pixel
            // pen reaches one pixel further at the right and bottom.
            p.drawRect(place.adjusted(0, 0, -1, -1));
        }
        p.setPen(Qt::black);
        p.drawText(place, Qt::AlignCenter, bar[i]);
        x += width;
    }
    p.setPen(kShadow);
    // The line under the bar lies at y 18, the same row where the menu's top edge starts.
    p.drawLine(0, 18, 194, 18);

    // The menu: Load Patient highlighted, the separators, Exit.
    const QRect menu(4, 18, 150, 106);
    p.fillRect(menu, Qt::white);
    p.setPen(kShadow);
    p.drawRect(menu.adjusted(0, 0, -1, -1));
    struct Entry {
        QString Text;
        QString Shortcut;
    };
    // Entries with empty text are the separators, and the loop below tests for them.
    const Entry entries[] = {{MenuText(41, QStringLiteral("Load Patient")), QStringLiteral("Ctrl+O")},
                             {},
                             {MenuText(42, QStringLiteral("Save Image as BMP")), {}},
                             {},
                             {MenuText(43, QStringLiteral("Print Setup")), {}},
                             {},
                             {MenuText(44, QStringLiteral("E&xit")), {}}};
    // A separator row is 9 pixels high and a text row 18. Starting 3 pixels below the menu's top
    // at 21, the four rows and three separators end at 21 + 72 + 27 = 120, inside the menu's
    // bottom edge at 123.
    int y = menu.top() + 3;
    for (size_t i = 0; i < std::size(entries); ++i) {
        const Entry& entry = entries[i];
        if (entry.Text.isEmpty()) {
            p.setPen(kShadow);
            p.drawLine(menu.left() + 4, y + 4, menu.right() - 4, y + 4);
            y += 9;
            continue;
        }
        const QRect row(menu.left() + 2, y, menu.width() - 4, 18);
        // Only row 0, Load Patient, is highlighted, with white text on the highlight colour. Its
        // shortcut is drawn right-aligned in the same row, and the other entries have an empty
        // shortcut.
        if (i == 0) p.fillRect(row, kHighlight);
        p.setPen(i == 0 ? Qt::white : Qt::black);
        p.drawText(row.adjusted(8, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, entry.Text);
        p.drawText(row.adjusted(8, 0, -6, 0), Qt::AlignVCenter | Qt::AlignRight, entry.Shortcut);
        y += 18;
    }
    return image;
}

QImage MainToolbarPicture() {
    QImage image = Blank(228, 113, kFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The toolbar enlarged: 34-pixel buttons.
    const std::vector<QString> names{QStringLiteral("PrevImage"), QStringLiteral("NextImage"), QString(),
                                     QStringLiteral("PrevStudy"), QStringLiteral("NextStudy"), QString(),
                                     QStringLiteral("LoadPatient")};
    p.setPen(kShadow);
    // These two lines frame the band the buttons stand in: buttons with top 39 and height 34 end
    // at row 72.
    p.drawLine(0, 30, 227, 30);
    p.drawLine(0, 82, 227, 82);
    // With 34-pixel buttons, 2 pixels between them and 8-pixel separator gaps, the buttons start
    // at x 6, 42, 86, 122 and 166. The last rectangle is the LoadPatient button.
    const std::vector<QRect> buttons = ToolbarRow(p, names, 6, 39, 34, 8);
    // The ring reaches 10 pixels beyond the button on either side and 12 above and below it, and
    // is drawn with a 3-pixel pen.
    RedRing(p, QRectF(buttons.back()).adjusted(-10, -12, 10, 12), 3);
    return image;
}

QImage ToolStripPicture() {
    constexpr int kWidth = 29;
    constexpr int kHeight = 369;
    QImage image = Blank(kWidth, kHeight, kFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The sixteen names are in strip order, and a separator comes before indices 4, 7, 9 and 11.
    const char* const names[16] = {"FourWindows", "ImagesFixed", "MouseFast", "TextOnImages", "Reload",
                                   "ClearWindow", "ClearAllWindows", "SendImageToPrintForm", "SaveMeasurements",
                                   "UndoLine", "ClearAllLines", "Line", "Circle", "Text", "Freehand", "Arrow"};
    // Each picture's middle where its legend label's middle stands: the
    // labels are 13 pixels high, the first 7 pixels below the strip's top,
    // 22 apart, with 2.5 more after each separator.
    constexpr int kIcon = 20;
    std::array<double, 16> middles{};
    int separators = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 7 || i == 9 || i == 11) {
            ++separators;
            // The separator line lies halfway between the previous icon's middle and this one's.
            // For i 4 these are 79.5 and 104, which gives 91.75, since the spacing across a
            // separator is 22 + 2.5 and half of that is the 12.25 subtracted.
            const double gapMiddle = 7 + 6.5 + 22 * i + 2.5 * separators - 12.25;
            p.setPen(kShadow);
            p.drawLine(QPointF(4, gapMiddle), QPointF(kWidth - 5, gapMiddle));
        }
        middles[static_cast<size_t>(i)] = 7 + 6.5 + 22 * i + 2.5 * separators;
        // The 20-pixel icons are centred across the strip at x 4, and their top is rounded to a
        // whole pixel: the first middle, 13.5, gives lround(3.5) = 4.
        const QRect place((kWidth - kIcon) / 2, static_cast<int>(std::lround(middles[static_cast<size_t>(i)] - kIcon / 2.0)),
                          kIcon, kIcon);
        DrawIcon(p, QLatin1String(names[i]), place);
    }
    // The red frame round the drawing tools.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kCircle, 2));
    p.setBrush(Qt::NoBrush);
    // The frame runs from 2 pixels above the Line icon (index 11) to 2 pixels below the Arrow icon
    // (index 15), that is from y 253.5 to 365.5.
    const double top = middles[11] - kIcon / 2.0 - 2;
    const double bottom = middles[15] + kIcon / 2.0 + 2;
    p.drawRect(QRectF(1, top, kWidth - 2, bottom - top));
    return image;
}

QImage SteppingToolbarPicture(bool studyButtons) {
    QImage image = Blank(181, 48, kFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<QString> names{QStringLiteral("PrevImage"), QStringLiteral("NextImage"), QString(),
                                     QStringLiteral("PrevStudy"), QStringLiteral("NextStudy")};
    // The 32-pixel buttons start at x 20 with a 12-pixel gap. The gap yields no rectangle, so
    // indices 2 and 3 are the study buttons.
    const std::vector<QRect> buttons = ToolbarRow(p, names, 20, 8, 32, 12);
    // The ring goes round the united rectangle of the chosen pair, with 8 pixels more on each side
    // and 6 above and below.
    const QRect pair = studyButtons ? buttons[2].united(buttons[3]) : buttons[0].united(buttons[1]);
    RedRing(p, QRectF(pair).adjusted(-8, -6, 8, 6));
    return image;
}

QImage ArrowKeysPicture(bool upAndDown) {
    QImage image = Blank(100, 70, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    constexpr int kKey = 26;
    // Up above Down; Left, Down and Right in a row.
    const QRect up(37, 6, kKey, kKey);
    // The 26-pixel keys stand 4 pixels apart: Left at x 7, Down at 37 and Right at 67.
    const QRect left(7, 37, kKey, kKey);
    const QRect down(37, 37, kKey, kKey);
    const QRect right(67, 37, kKey, kKey);
    const auto key = [&](const QRect& place, double degrees) {
        p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
        p.setBrush(QColor(0xe8, 0xe8, 0xe8));
        p.drawRoundedRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        // Saving and restoring the painter keeps each translate and rotate to one key's arrow, so
        // the next key starts from the untransformed painter.
        p.save();
        p.translate(QRectF(place).center());
        p.rotate(degrees);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x26, 0x26, 0x26));
        // The arrow points up in its own coordinates, and the rotations 0, -90, 180 and 90 turn it
        // toward each key's direction.
        const QPointF arrow[] = {{0, -7}, {6, 1}, {2, 1}, {2, 7}, {-2, 7}, {-2, 1}, {-6, 1}};
        p.drawPolygon(arrow, static_cast<int>(std::size(arrow)));
        p.restore();
    };
    key(up, 0);
    key(left, -90);
    key(down, 180);
    key(right, 90);
    // Only the pair chosen by upAndDown gets rings, each 4 pixels larger than its key on every
    // side.
    for (const QRect& marked : upAndDown ? std::array{up, down} : std::array{left, right}) {
        RedRing(p, QRectF(marked).adjusted(-4, -4, 4, 4), 2);
    }
    return image;
}

QImage LogoPicture() {
    QImage image = Blank(128, 128, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A dark tile with an axial head: skull ring, brain, two ventricles.
    QLinearGradient tile(0, 0, 0, 128);
    tile.setColorAt(0, QColor(0x2a, 0x3a, 0x50));
    tile.setColorAt(1, QColor(0x10, 0x18, 0x24));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(4, 4, 120, 120), 18, 18);
    // Drawn from back to front: a light skull oval, a dark band inside it 5 pixels narrower on
    // each side, the shaded brain 3 pixels inside that, and the two dark ventricles on top.
    p.setBrush(QColor(0xe8, 0xe8, 0xe8));
    p.drawEllipse(QRectF(26, 16, 76, 96));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QRectF(31, 21, 66, 86));
    QRadialGradient brain(64, 64, 40);
    brain.setColorAt(0, QColor(0xc8, 0xc8, 0xc8));
    brain.setColorAt(1, QColor(0x80, 0x80, 0x80));
    p.setBrush(brain);
    p.drawEllipse(QRectF(34, 24, 60, 80));
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(QRectF(52, 46, 9, 30));
    p.drawEllipse(QRectF(67, 46, 9, 30));
    // The slice line of a second plane across it, as the viewer draws one.
    p.setPen(QPen(QColor(0xff, 0xc8, 0x00), 3));
    p.drawLine(QPointF(14, 90), QPointF(114, 90));
    return image;
}

QImage CreditsPicture() {
    // RGB32 has no alpha channel. The sky fills the whole rectangle, so none of the new image's
    // undefined content remains.
    QImage image(300, 215, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // An evening over hills: a sky from deep blue to orange, a low sun, three
    // ranges of hills and a lake with the sun's reflection.
    QLinearGradient sky(0, 0, 0, 140);
    sky.setColorAt(0, QColor(0x1a, 0x23, 0x5c));
    sky.setColorAt(0.6, QColor(0xc8, 0x5a, 0x5a));
    sky.setColorAt(1, QColor(0xf5, 0xb0, 0x4a));
    p.fillRect(image.rect(), sky);
    // The sun fades from pale yellow to full transparency at its 34-pixel radius, so its edge
    // blends into the sky.
    QRadialGradient sun(205, 118, 34);
    sun.setColorAt(0, QColor(0xff, 0xf4, 0xc0));
    sun.setColorAt(0.55, QColor(0xff, 0xd0, 0x60));
    sun.setColorAt(1, QColor(0xff, 0xb0, 0x40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(205, 118), 34, 34);
    const QColor ranges[3] = {QColor(0x6a, 0x4a, 0x72), QColor(0x3e, 0x33, 0x5a), QColor(0x1e, 0x2a, 0x3a)};
    // There are three ranges, each 16 pixels lower and darker than the one before. They are drawn
    // back to front, so nearer hills hide farther ones.
    for (int r = 0; r < 3; ++r) {
        // The path starts at the bottom-left corner and is closed along the bottom, so each hill
        // is filled down to the foot of the image.
        QPainterPath hill(QPointF(0, 215));
        const double base = 118 + 16 * r;
        for (int x = 0; x <= 300; x += 10) {
            // Each ridge is the sum of two sines sampled every 10 pixels. The slower sine's period
            // grows with the range (divisors 37, 48 and 59), and each range has its own phase.
            const double y = base - 14 * std::sin(x / (37.0 + 11 * r) + r * 1.7) - 6 * std::sin(x / 13.0 + r);
            hill.lineTo(x, y);
        }
        hill.lineTo(300, 215);
        hill.closeSubpath();
        p.setBrush(ranges[r]);
        p.drawPath(hill);
    }
    QLinearGradient lake(0, 168, 0, 215);
    lake.setColorAt(0, QColor(0x2c, 0x3c, 0x6a));
    lake.setColorAt(1, QColor(0x12, 0x18, 0x30));
    p.setBrush(lake);
    // The lake covers the bottom 45 rows and hides the hills below y 170.
    p.drawRect(QRectF(0, 170, 300, 45));
    p.setPen(QPen(QColor(0xff, 0xd8, 0x80), 2));
    // Five reflection strokes sit under the sun, 8 pixels apart from y 176, with half-widths from
    // 22 down to 6.
    for (int k = 0; k < 5; ++k) {
        const double y = 176 + 8 * k;
        const double half = 22 - 4 * k;
        p.drawLine(QPointF(205 - half, y), QPointF(205 + half, y));
    }
    return image;
}

QImage Mosaic(const QImage& picture, int block) {
    // The conversion gives scan lines that can be read as QRgb. For a block of 1 or less, the
    // converted copy itself is the result.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    if (block <= 1) return source;
    QImage mosaic(source.size(), QImage::Format_RGB32);
    for (int top = 0; top < source.height(); top += block) {
        for (int left = 0; left < source.width(); left += block) {
            // Edge squares are clipped to the image, so a 300-wide picture in blocks of 8 ends
            // with a column 4 pixels wide, and count stays the true pixel count of each square.
            const QRect square = QRect(left, top, block, block).intersected(source.rect());
            long long red = 0, green = 0, blue = 0;
            for (int y = square.top(); y <= square.bottom(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
                for (int x = square.left(); x <= square.right(); ++x) {
                    red += qRed(row[x]);
                    green += qGreen(row[x]);
                    blue += qBlue(row[x]);
                }
            }
            const long long count = static_cast<long long>(square.width()) * square.height();
            // Integer division truncates each channel's average.
            const QRgb average = qRgb(static_cast<int>(red / count), static_cast<int>(green / count),
                                      static_cast<int>(blue / count));
            for (int y = square.top(); y <= square.bottom(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(mosaic.scanLine(y));
                for (int x = square.left(); x <= square.right(); ++x) row[x] = average;
            }
        }
    }
    return mosaic;
}

}  // namespace GuidePictures

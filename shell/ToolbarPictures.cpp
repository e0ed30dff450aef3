/*
 * Draws the toolbar button pictures in code: each picture is a function painting plain shapes on a
 * 32 x 32 grid. Each function is listed with its name in one of two static tables whose order
 * gives the 1-based image-list indexes. The public functions find a picture by name or by list and
 * index and wrap it in a DrawnPicture icon engine. That engine scales the painter so the grid
 * fills whatever rectangle Qt asks for, and fades disabled buttons. The engines keep references to
 * the table entries, which live for the whole run.
 */
#include "shell/ToolbarPictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <span>
#include <vector>

namespace {

// Every picture is drawn on a 32 x 32 grid. Strokes of 2 units on odd
// coordinates fall on whole pixels at 16 and at 32 pixels.
constexpr double kGrid = 32;

// The shared palette. kGreen and kYellow frame the same cell in ImagesFixed and ImagesSerial, so
// the two paging modes differ by colour and by the serial arrow.
const QColor kInk(0x26, 0x26, 0x26);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kScreen(0x3a, 0x40, 0x48);   // an image window, dark as the program's
const QColor kBlue(0x1f, 0x66, 0xcc);
const QColor kRed(0xd0, 0x2a, 0x2a);
const QColor kGreen(0x1f, 0xa0, 0x3c);    // the frame of the active window, fixed mode
const QColor kYellow(0xe6, 0xb4, 0x00);   // the same frame, serial mode
const QColor kFolder(0xe8, 0xc1, 0x5a);
const QColor kGrey(0xc8, 0xcc, 0xd2);

// Square caps and mitre joins keep box corners sharp; RoundStroke is used for lines meant to look
// drawn by hand, digits and arrows.
QPen Stroke(const QColor& colour, double width = 2) {
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}
QPen RoundStroke(const QColor& colour, double width = 2) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The points go through a vector to get the pointer and count that drawPolygon takes; the shape is
// filled and outlined with a 2-unit stroke.
void Polygon(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill, const QColor& outline) {
    p.setPen(Stroke(outline));
    p.setBrush(fill);
    const std::vector<QPointF> corners(points);
    p.drawPolygon(corners.data(), static_cast<int>(corners.size()));
}

// The brush is cleared because QPainter keeps its state, and a brush left from an earlier Box or
// Polygon would otherwise fill the open polyline.
void Polyline(QPainter& p, std::initializer_list<QPointF> points, const QPen& pen) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const std::vector<QPointF> corners(points);
    p.drawPolyline(corners.data(), static_cast<int>(corners.size()));
}

void Box(QPainter& p, const QRectF& r, const QColor& fill, const QPen& outline) {
    p.setPen(outline);
    p.setBrush(fill);
    p.drawRect(r);
}

// A red cross from corner to corner of r: "clear".
void Cross(QPainter& p, const QRectF& r) {
    // Round caps, 3 units wide, drawn with whatever brush is set, since lines ignore it.
    p.setPen(RoundStroke(kRed, 3));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// The 2 x 2 grid of image windows.
constexpr QRectF kCells[4] = {{3, 3, 12, 12}, {17, 3, 12, 12}, {3, 17, 12, 12}, {17, 17, 12, 12}};

// Dark cells stand for windows with images; GridOutline draws the same four cells white.
void FourScreens(QPainter& p) {
    for (const QRectF& cell : kCells) Box(p, cell, kScreen, Stroke(kInk));
}

// A triangle pointing left (direction -1) or right (+1) across x0 to x1.
void Triangle(QPainter& p, double x0, double x1, int direction) {
    // With +1 the base sits at x0 and the tip at x1, so Triangle(p, 7, 25, +1) has its base at x 7
    // and its tip at x 25, at mid-height 16; -1 swaps the two. The height always runs from y 6 to
    // 26.
    const double base = direction > 0 ? x0 : x1;
    const double tip = direction > 0 ? x1 : x0;
    Polygon(p, {{base, 6}, {base, 26}, {tip, 16}}, kBlue, kInk);
}

// A digit 1 to 5 of strokes in a box of 4 x 8 units times scale, from left, top.
void Digit(QPainter& p, int digit, double left, double top, double scale) {
    // at() maps the 4 x 8 digit box onto the grid. With the preset's left 18.5, top 5 and scale
    // 2.5, the point (4, 8) lands at (28.5, 25). A digit outside 1 to 5 draws nothing.
    auto at = [&](double x, double y) { return QPointF(left + scale * x, top + scale * y); };
    const QPen pen = RoundStroke(kInk, 2.5);
    switch (digit) {
    case 1: Polyline(p, {at(1, 1.5), at(2.5, 0), at(2.5, 8)}, pen); break;
    case 2: Polyline(p, {at(0, 0), at(4, 0), at(4, 4), at(0, 4), at(0, 8), at(4, 8)}, pen); break;
    case 3:
        Polyline(p, {at(0, 0), at(4, 0), at(4, 8), at(0, 8)}, pen);
        Polyline(p, {at(1, 4), at(4, 4)}, pen);
        break;
    case 4:
        Polyline(p, {at(0, 0), at(0, 4.5), at(4, 4.5)}, pen);
        Polyline(p, {at(3.5, 0), at(3.5, 8)}, pen);
        break;
    case 5: Polyline(p, {at(4, 0), at(0, 0), at(0, 4), at(4, 4), at(4, 8), at(0, 8)}, pen); break;
    default: break;
    }
}

// --- the pictures ----------------------------------------------------------

void PrevImage(QPainter& p) { Triangle(p, 7, 25, -1); }
void NextImage(QPainter& p) { Triangle(p, 7, 25, +1); }

void PrevStudy(QPainter& p) {
    // Two triangles, each about half as wide as the single-image one, meet at x 16.
    Triangle(p, 3, 16, -1);
    Triangle(p, 16, 29, -1);
}
void NextStudy(QPainter& p) {
    Triangle(p, 3, 16, +1);
    Triangle(p, 16, 29, +1);
}

void LoadPatient(QPainter& p) {
    Polygon(p, {{3, 7}, {12, 7}, {15, 11}, {29, 11}, {29, 27}, {3, 27}}, kFolder, kInk);
    Polyline(p, {{3, 15}, {29, 15}}, Stroke(kInk));
}

void FourWindows(QPainter& p) { FourScreens(p); }

void OneWindow(QPainter& p) { Box(p, {3, 3, 26, 26}, kScreen, Stroke(kInk)); }

void GridOutline(QPainter& p) {
    for (const QRectF& cell : kCells) Box(p, cell, kPaper, Stroke(kInk));
}

// The grid is drawn first, and cell 0 is then drawn again on top with a 4-unit frame, so its thick
// border covers the thin one.
void ImagesFixed(QPainter& p) {
    GridOutline(p);
    Box(p, kCells[0], kPaper, Stroke(kGreen, 4));
}

void ImagesSerial(QPainter& p) {
    GridOutline(p);
    Box(p, kCells[0], kPaper, Stroke(kYellow, 4));
    // The next image goes on to the next window.
    Polyline(p, {{19, 9}, {26, 9}}, Stroke(kInk));
    // The filled arrowhead at the short line's end points right, to the next cell.
    Polygon(p, {{23, 6}, {27, 9}, {23, 12}}, kInk, kInk);
}

void TextOnImages(QPainter& p) {
    Box(p, {3, 3, 26, 26}, kScreen, Stroke(kInk));
    const QPen text = Stroke(kPaper);
    Polyline(p, {{7, 8}, {15, 8}}, text);
    Polyline(p, {{7, 12}, {12, 12}}, text);
    Polyline(p, {{19, 8}, {25, 8}}, text);
    Polyline(p, {{21, 12}, {25, 12}}, text);
    Polyline(p, {{7, 24}, {14, 24}}, text);
}

void MouseBody(QPainter& p) {
    p.setPen(Stroke(kInk));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(3, 6, 13, 21), 6, 6);
    Polyline(p, {{9.5, 6}, {9.5, 13}}, Stroke(kInk));
    Polyline(p, {{3, 13}, {16, 13}}, Stroke(kInk));
}

void Chevron(QPainter& p, double x) { Polyline(p, {{x, 10}, {x + 5, 16}, {x, 22}}, RoundStroke(kBlue, 2.5)); }

// Two chevrons mean fast and one means slow; they all sit right of the body, which ends at x 16.
void MouseFast(QPainter& p) {
    MouseBody(p);
    Chevron(p, 19);
    Chevron(p, 25);
}

void MouseSlow(QPainter& p) {
    MouseBody(p);
    Chevron(p, 22);
}

void Reload(QPainter& p) {
    constexpr double kPi = 3.14159265358979;
    const QPointF centre(16, 16);
    constexpr double radius = 10;
    constexpr double startDegrees = 60;
    constexpr double spanDegrees = 270;
    p.setPen(RoundStroke(kBlue, 3));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, counter-clockwise from three o'clock, so the
    // ring runs from 60° round to 330°, leaving a gap at the upper right.
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
              static_cast<int>(startDegrees * 16), static_cast<int>(spanDegrees * 16));
    // The head at the arc's end, pointing on along it (counter-clockwise).
    const double end = (startDegrees + spanDegrees) * kPi / 180;
    // At 330° the tip is (16 + 10 cos, 16 - 10 sin), about (24.7, 21); sin is negated because
    // screen y grows downward.
    const QPointF tip = centre + QPointF(radius * std::cos(end), -radius * std::sin(end));
    // along is the counter-clockwise tangent in screen coordinates and across is the outward
    // radius. The head's point lies 5 units ahead of the tip, and its base lies 2 units behind it,
    // 10 units wide.
    const QPointF along(-std::sin(end), -std::cos(end));
    const QPointF across(std::cos(end), -std::sin(end));
    Polygon(p, {tip + 5 * along, tip - 2 * along + 5 * across, tip - 2 * along - 5 * across}, kBlue, kBlue);
}

void ClearWindow(QPainter& p) {
    Box(p, {5, 5, 22, 22}, kScreen, Stroke(kInk));
    Cross(p, {9, 9, 14, 14});
}

void ClearAllWindows(QPainter& p) {
    FourScreens(p);
    Cross(p, {7, 7, 18, 18});
}

// A printer: a sheet going in at the top, the grey body, and a printed sheet with one line coming
// out at the bottom.
void SendImageToPrintForm(QPainter& p) {
    Box(p, {9, 3, 14, 9}, kPaper, Stroke(kInk));
    Box(p, {3, 11, 26, 11}, kGrey, Stroke(kInk));
    Box(p, {9, 18, 14, 11}, kPaper, Stroke(kInk));
    Polyline(p, {{12, 23}, {20, 23}}, Stroke(kInk));
}

void SaveMeasurements(QPainter& p) {
    Polygon(p, {{3, 3}, {25, 3}, {29, 7}, {29, 29}, {3, 29}}, kBlue, kInk);
    Box(p, {9, 3, 12, 8}, kGrey, Stroke(kInk));
    Box(p, {7, 16, 18, 13}, kPaper, Stroke(kInk));
    // A measured line on the label.
    Polyline(p, {{11, 23}, {21, 23}}, Stroke(kInk));
    Polyline(p, {{11, 20}, {11, 26}}, Stroke(kInk));
    Polyline(p, {{21, 20}, {21, 26}}, Stroke(kInk));
}

void UndoLine(QPainter& p) {
    // The curve sweeps from the lower right up to (9, 11), where the filled head from x 3 to 10
    // points left.
    QPainterPath path(QPointF(26, 26));
    path.cubicTo(28, 14, 20, 11, 9, 11);
    p.setPen(RoundStroke(kBlue, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    Polygon(p, {{3, 11}, {10, 5}, {10, 17}}, kBlue, kBlue);
}

// A measured line: the segment with a tick across each end.
void MeasuredLine(QPainter& p, QPointF from, QPointF to, double tick) {
    // across is d turned a quarter turn and scaled to tick / 2, so each tick is tick units long
    // and centred on its end. A zero-length segment gets a zero offset instead of a division by
    // zero. For (7, 25) to (25, 7) with tick 10: d = (18, -18), length is about 25.46 and across
    // is about (3.54, 3.54).
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF across = length > 0 ? QPointF(-d.y(), d.x()) * (tick / 2 / length) : QPointF();
    const QPen pen = RoundStroke(kInk);
    Polyline(p, {from, to}, pen);
    Polyline(p, {from - across, from + across}, pen);
    Polyline(p, {to - across, to + across}, pen);
}

void ClearAllLines(QPainter& p) {
    // The line stays in the upper left so that the small cross at the lower right does not cover
    // it.
    MeasuredLine(p, {5, 19}, {19, 5}, 9);
    Cross(p, {18, 18, 10, 10});
}

void Line(QPainter& p) { MeasuredLine(p, {7, 25}, {25, 7}, 10); }

void Circle(QPainter& p) {
    p.setPen(RoundStroke(kInk));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 12, 12);
}

void Text(QPainter& p) {
    const QPen pen = RoundStroke(kInk, 3);
    Polyline(p, {{7, 28}, {16, 4}, {25, 28}}, pen);
    Polyline(p, {{10.5, 19}, {21.5, 19}}, pen);
}

void Freehand(QPainter& p) {
    // An uneven closed outline, dented on one side, as a hand draws round a region.
    QPainterPath loop(QPointF(5, 16));
    loop.cubicTo(3, 6, 13, 2, 19, 5);
    loop.cubicTo(24, 8, 17, 13, 24, 15);
    loop.cubicTo(31, 17, 30, 27, 21, 28);
    loop.cubicTo(12, 29, 7, 25, 5, 16);
    p.setPen(RoundStroke(kInk));
    p.setBrush(Qt::NoBrush);
    p.drawPath(loop);
}

void Arrow(QPainter& p) {
    // The shaft starts on the head's base edge (where x + y = 24), so shaft and head meet without
    // a gap.
    Polyline(p, {{12, 12}, {27, 27}}, RoundStroke(kInk, 3));
    Polygon(p, {{4, 4}, {18, 6}, {6, 18}}, kInk, kInk);
}

// Preset n: the contrast sign (half dark, half light) and the number.
void Preset(QPainter& p, int n) {
    // The disc is painted white first, then its left half is filled dark with drawPie (from 90°
    // through 180°, counter-clockwise, from top through left to bottom). It is outlined last so
    // that the outline lies over both halves; the digit goes to the right, from x 18.5.
    const QRectF disc(2, 4, 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawEllipse(disc);
    p.setBrush(kInk);
    p.drawPie(disc, 90 * 16, 180 * 16);
    p.setPen(Stroke(kInk));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    Digit(p, n, 18.5, 5, 2.5);
}
void Preset1(QPainter& p) { Preset(p, 1); }
void Preset2(QPainter& p) { Preset(p, 2); }
void Preset3(QPainter& p) { Preset(p, 3); }
void Preset4(QPainter& p) { Preset(p, 4); }
void Preset5(QPainter& p) { Preset(p, 5); }

// --- the image lists ---------------------------------------------------------

using Draw = void (*)(QPainter&);

struct Picture {
    const char* name;
    Draw draw;
};

// Element i - 1 is index i of the list the toolbars use. PictureNamed searches list 1 first and
// returns the first match, so a name that appeared twice would only ever find its first entry.
constexpr Picture kImageList1[] = {
    {"PrevImage", PrevImage}, {"NextImage", NextImage}, {"PrevStudy", PrevStudy},
    {"NextStudy", NextStudy}, {"LoadPatient", LoadPatient},
};

constexpr Picture kImageList2[] = {
    {"FourWindows", FourWindows},
    {"OneWindow", OneWindow},
    {"ImagesFixed", ImagesFixed},
    {"ImagesSerial", ImagesSerial},
    {"TextOnImages", TextOnImages},
    {"MouseFast", MouseFast},
    {"MouseSlow", MouseSlow},
    {"Reload", Reload},
    {"ClearWindow", ClearWindow},
    {"ClearAllWindows", ClearAllWindows},
    {"SendImageToPrintForm", SendImageToPrintForm},
    {"SaveMeasurements", SaveMeasurements},
    {"UndoLine", UndoLine},
    {"ClearAllLines", ClearAllLines},
    {"Line", Line},
    {"Circle", Circle},
    {"Text", Text},
    {"Freehand", Freehand},
    {"Arrow", Arrow},
    {"Preset1", Preset1},
    {"Preset2", Preset2},
    {"Preset3", Preset3},
    {"Preset4", Preset4},
    {"Preset5", Preset5},
};

// Any list number other than 1 or 2 gives an empty span, so PictureAt returns null and the name
// loops skip it.
std::span<const Picture> ImageList(int imageList) {
    if (imageList == 1) return kImageList1;
    if (imageList == 2) return kImageList2;
    return {};
}

// Index 1 maps to element 0. Zero, negatives and anything past the end give nullptr: list 2 index
// 25 is null because that list holds 24.
const Picture* PictureAt(int imageList, int index) {
    const std::span<const Picture> list = ImageList(imageList);
    if (index < 1 || index > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index - 1)];
}

const Picture* PictureNamed(const QString& name) {
    for (int list = 1; list <= 2; ++list) {
        for (const Picture& picture : ImageList(list)) {
            if (name == QLatin1String(picture.name)) return &picture;
        }
    }
    return nullptr;
}

// Draws a picture at whatever size the toolbar asks for; a disabled button
// gets it faded.
class DrawnPicture : public QIconEngine {
public:
    explicit DrawnPicture(const Picture& picture) : picture_(picture) {}

    // The painter moves to the rectangle's corner and scales by width / 32 and height / 32, so a
    // 16-pixel icon draws the grid at half size, and a rectangle that is not square stretches it.
    // save and restore keep the transform, opacity and hints out of the caller's painter. An empty
    // rectangle returns before any scaling, so it is never scaled to zero.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        if (rect.isEmpty()) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / kGrid, rect.height() / kGrid);
        picture_.draw(*painter);
        painter->restore();
    }

    // The pixmap starts transparent so that only the drawn shapes show; an empty size returns it
    // without painting.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        if (size.isEmpty()) return pixmap;
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // The clone refers to the same static table entry, because picture_ is a reference.
    QIconEngine* clone() const override { return new DrawnPicture(picture_); }
    QString key() const override { return QStringLiteral("DrawnPicture"); }
    QString iconName() override { return QLatin1String(picture_.name); }

private:
    // A reference into kImageList1 or kImageList2, static tables that outlive every icon.
    const Picture& picture_;
};

// The QIcon takes ownership of the new engine; a null picture gives a null icon.
QIcon IconOf(const Picture* picture) { return picture ? QIcon(new DrawnPicture(*picture)) : QIcon(); }

}  // namespace

QIcon ToolbarPicture(const QString& name) { return IconOf(PictureNamed(name)); }

QIcon ImageListPicture(int imageList, int index) { return IconOf(PictureAt(imageList, index)); }

QString ImageListPictureName(int imageList, int index) {
    const Picture* picture = PictureAt(imageList, index);
    return picture ? QLatin1String(picture->name) : QString();
}

// List 1's names come first, then list 2's, each in index order, matching ImageListPictureName's
// indexes.
QStringList ToolbarPictureNames() {
    QStringList names;
    for (int list = 1; list <= 2; ++list) {
        for (const Picture& picture : ImageList(list)) names << QLatin1String(picture.name);
    }
    return names;
}

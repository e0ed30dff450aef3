#include "platform/PictureBox.h"

#include "platform/FreedMemory.h"
#include "platform/PixelCopy.h"
#include "platform/StrokeSpans.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

int ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int ButtonsHeld(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

// Pixel coordinates never reach an int cast when they are not finite or far
// outside any image.
int ClampCoordinate(double value) {
    if (!std::isfinite(value)) return -1000000;
    if (value < -1000000.0) return -1000000;
    if (value > 1000000.0) return 1000000;
    return static_cast<int>(std::floor(value));
}

// A buffer of the given size and format whose pixels are about to be
// overwritten: the spare when it fits (taken out of it), else a new one.
// A window that is switched between two sizes thus draws into the same two
// buffers again instead of having multi-megabyte ones mapped, faulted in
// and returned to the system on every switch.
QImage TakeBuffer(QImage& spare, const QSize& size, QImage::Format format) {
    if (spare.size() == size && spare.format() == format) return std::exchange(spare, QImage());
    return QImage(size, format);
}

// Texts whose widths are kept per font; a window shows a few dozen header
// texts and letters and at most some thousands of labels.
constexpr size_t kMeasuredTexts = 4096;

// A spare at least this large is worth handing back to the system (a few
// hundred pixels square); smaller ones the C library reuses anyway.
constexpr qint64 kReturnedBufferBytes = 1 << 20;
// How long a larger spare outlives the last switch of size.
constexpr int kSpareKeptMs = 1000;

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), strokes_(std::make_unique<StrokeSpans::Cache>()) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(backColor_);
    spareRelease_ = new QTimer(this);
    spareRelease_->setSingleShot(true);
    spareRelease_->setInterval(kSpareKeptMs);
    connect(spareRelease_, &QTimer::timeout, this, &PictureBox::ReleaseLargerSpare);
}

PictureBox::~PictureBox() { EndPainting(); }

void PictureBox::SetScaleUnitsPerPixel(double unitsPerPixel) {
    if (unitsPerPixel > 0 && std::isfinite(unitsPerPixel)) unitsPerPixel_ = unitsPerPixel;
}

double PictureBox::ScaleWidth() const { return ToUnits(width()); }
double PictureBox::ScaleHeight() const { return ToUnits(height()); }

void PictureBox::SetPictureFromImage() {
    const QImage& image = Image();
    // A picture still shared with its maker is not written into.
    if (picture_.size() != image.size() || picture_.format() != image.format() || !picture_.isDetached()) {
        picture_ = QImage();
        picture_ = QImage(image.size(), image.format());
    }
    hasPicture_ = !picture_.isNull();  // none when out of memory
    if (hasPicture_) PixelCopy::CopyInto(image, picture_);
}

void PictureBox::ShowPicture(const QImage& picture) {
    QImage& image = Image();
    if (picture.isNull() || picture.size() != image.size() || picture.format() != image.format()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
        painter.end();
        SetPictureFromImage();
    } else {
        picture_ = picture;
        hasPicture_ = true;
        PixelCopy::CopyInto(picture_, image);
    }
    update();
}

// The buffer stays for the next picture of this size.
void PictureBox::ClearPicture() { hasPicture_ = false; }

void PictureBox::Cls() {
    Image().fill(backColor_);
    if (hasPicture_) Paint([this](QPainter& painter) { painter.drawImage(0, 0, picture_); });
    CurrentX = 0;
    CurrentY = 0;
    update();
}

void PictureBox::Refresh() { update(); }

void PictureBox::SetBackColor(const QColor& color) {
    backColor_ = color;
    Cls();
}

void PictureBox::SetFont(const QFont& font) { font_ = font; }

void PictureBox::SetFontName(const QString& family) { font_.setFamily(family); }

void PictureBox::SetFontSize(double points) {
    if (points > 0 && std::isfinite(points)) font_.setPointSizeF(points);
}

PictureBox::FontMeasures& PictureBox::Measures() const {
    for (auto& entry : measures_) {
        if (entry && entry->font == font_) return *entry;
    }
    auto& entry = measures_[measuresNext_];
    measuresNext_ = (measuresNext_ + 1) % measures_.size();
    entry.emplace(FontMeasures{font_, QFontMetricsF(font_, this), {}, {}});
    return *entry;
}

double PictureBox::TextWidth(const QString& text) const {
    FontMeasures& measures = Measures();
    const auto known = measures.widths.find(text);
    if (known != measures.widths.end()) return ToUnits(known->second);
    const double width = measures.metrics.horizontalAdvance(text);
    if (measures.widths.size() >= kMeasuredTexts) measures.widths.clear();
    measures.widths.emplace(text, width);
    return ToUnits(width);
}

// Text laid out once and drawn again as it is: every redraw prints the
// same labels and header texts in the same fonts.
const QStaticText& PictureBox::Layout(const QString& text) const {
    FontMeasures& measures = Measures();
    const auto known = measures.layouts.find(text);
    if (known != measures.layouts.end()) return known->second;
    if (measures.layouts.size() >= kMeasuredTexts) measures.layouts.clear();
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), font_);
    return measures.layouts.emplace(text, std::move(layout)).first->second;
}

double PictureBox::TextHeight(const QString&) const { return ToUnits(Metrics().height()); }

void PictureBox::BeginPainting() {
    EndPainting();
    pass_ = std::make_unique<QPainter>(&Image());
    passFont_ = pass_->font();
}

void PictureBox::EndPainting() {
    if (pass_) pass_->end();
    pass_.reset();
}

void PictureBox::Paint(const std::function<void(QPainter&)>& draw) {
    if (pass_) {
        pass_->save();
        draw(*pass_);
        pass_->restore();
        return;
    }
    QPainter painter(&Image());
    draw(painter);
}

void PictureBox::Print(const QString& text) {
    const double x = ToPixels(CurrentX);
    const double y = ToPixels(CurrentY);
    if (std::isfinite(x) && std::isfinite(y)) {
        const QPointF baseline(x, y + Metrics().ascent());
        if (pass_) {
            if (!(passFont_ == font_)) {
                pass_->setFont(font_);
                passFont_ = font_;
            }
            pass_->setPen(ForeColor);
            // A decorated text's lines land a pixel apart when laid out
            // ahead; such texts are laid out as they are drawn.
            const bool decorated = font_.underline() || font_.strikeOut() || font_.overline();
            if (decorated) pass_->drawText(baseline, text);
            else pass_->drawStaticText(QPointF(x, y), Layout(text));
        } else {
            QPainter painter(&Image());
            painter.setFont(font_);
            painter.setPen(ForeColor);
            painter.drawText(baseline, text);
        }
    }
    CurrentX = 0;
    CurrentY += TextHeight(text);
    update();
}

void PictureBox::PlotLineWithoutEnd(int x1, int y1, int x2, int y2, QRgb color) {
    // Bresenham, stopping one step before the end point.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    const QRect bounds = Image().rect();
    while (!(x1 == x2 && y1 == y2)) {
        if (bounds.contains(x1, y1)) image_.setPixel(x1, y1, color);
        const int e2 = 2 * error;
        if (e2 >= dy) { error += dy; x1 += sx; }
        if (e2 <= dx) { error += dx; y1 += sy; }
    }
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color) {
    const int px1 = ClampCoordinate(ToPixels(x1)), py1 = ClampCoordinate(ToPixels(y1));
    const int px2 = ClampCoordinate(ToPixels(x2)), py2 = ClampCoordinate(ToPixels(y2));
    if (DrawWidth <= 1) {
        PlotLineWithoutEnd(px1, py1, px2, py2, color.rgb());
    } else {
        const int width = DrawWidth;
        const auto stroke = [&](QPainter& painter, QColor penColour, QPoint origin) {
            painter.setPen(QPen(penColour, width, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(px1 - origin.x(), py1 - origin.y(), px2 - origin.x(), py2 - origin.y());
        };
        const QRect area = QRect(QPoint(std::min(px1, px2), std::min(py1, py2)),
                                 QPoint(std::max(px1, px2), std::max(py1, py2)))
                               .adjusted(-width - 2, -width - 2, width + 2, width + 2);
        if (!FillKeptStroke({1, double(px1), double(py1), double(px2), double(py2), width}, area, color, stroke))
            Paint([&](QPainter& painter) { stroke(painter, color, QPoint()); });
    }
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void PictureBox::Box(double x1, double y1, double x2, double y2, const QColor& color) {
    Line(x1, y1, x2, y1, color);
    Line(x2, y1, x2, y2, color);
    Line(x2, y2, x1, y2, color);
    Line(x1, y2, x1, y1, color);
}

void PictureBox::FilledBox(double x1, double y1, double x2, double y2, const QColor& color) {
    const int px1 = ClampCoordinate(ToPixels(std::min(x1, x2)));
    const int py1 = ClampCoordinate(ToPixels(std::min(y1, y2)));
    const int px2 = ClampCoordinate(ToPixels(std::max(x1, x2)));
    const int py2 = ClampCoordinate(ToPixels(std::max(y1, y2)));
    Paint([&](QPainter& painter) { painter.fillRect(QRect(QPoint(px1, py1), QPoint(px2, py2)), color); });
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void PictureBox::Circle(double cx, double cy, double radius, const QColor& color) {
    const double x = ToPixels(cx), y = ToPixels(cy), r = ToPixels(radius);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r) || r < 0 || r > 1e6) return;
    const int width = std::max(1, DrawWidth);
    const auto stroke = [&](QPainter& painter, QColor penColour, QPoint origin) {
        painter.setPen(QPen(penColour, width));
        painter.drawEllipse(QPointF(x - origin.x(), y - origin.y()), r, r);
    };
    const QRect area = QRect(QPoint(int(std::floor(x - r)), int(std::floor(y - r))),
                             QPoint(int(std::ceil(x + r)), int(std::ceil(y + r))))
                           .adjusted(-width - 2, -width - 2, width + 2, width + 2);
    if (!FillKeptStroke({2, x, y, r, 0, width}, area, color, stroke))
        Paint([&](QPainter& painter) { stroke(painter, color, QPoint()); });
    CurrentX = cx;
    CurrentY = cy;
    update();
}

// Overlays are redrawn at the same places on every redraw: an opaque stroke
// that lies wholly inside the image fills the pixel runs traced the first
// time it was drawn. A stroke reaching the image's edge is stroked as it is,
// as clipping there may move its pixels.
bool PictureBox::FillKeptStroke(const StrokeSpans::Key& key, const QRect& area, const QColor& colour,
                                const std::function<void(QPainter&, QColor, QPoint)>& stroke) {
    QImage& image = Image();
    if (colour.alpha() != 255 || image.format() != QImage::Format_RGB32 || !image.rect().contains(area))
        return false;
    const StrokeSpans::Spans* spans = strokes_->Find(
        key, area, [&](QPainter& painter) { stroke(painter, Qt::white, area.topLeft()); });
    if (!spans) return false;
    StrokeSpans::Fill(image, *spans, colour.rgb());
    return true;
}

qint64 PictureBox::Point(double x, double y) const {
    const int px = ClampCoordinate(ToPixels(x)), py = ClampCoordinate(ToPixels(y));
    const QImage& image = Image();
    if (!image.rect().contains(px, py)) return -1;
    return image.pixel(px, py) & 0xFFFFFF;
}

LineControl* PictureBox::AddLineControl() {
    lines_.push_back(std::make_unique<LineControl>());
    return lines_.back().get();
}

ShapeControl* PictureBox::AddShapeControl() {
    shapes_.push_back(std::make_unique<ShapeControl>());
    return shapes_.back().get();
}

QImage& PictureBox::Image() {
    ResizeImage(size());
    return image_;
}

const QImage& PictureBox::Image() const {
    ResizeImage(size());
    return image_;
}

void PictureBox::ResizeImage(const QSize& size) const {
    const QSize wanted(std::max(1, size.width()), std::max(1, size.height()));
    if (image_.size() == wanted) return;
    QImage resized = TakeBuffer(imageSpare_, wanted, QImage::Format_RGB32);
    resized.fill(backColor_);
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
    painter.end();
    KeepAsSpare(std::exchange(image_, std::move(resized)));
}

// A spare larger than the image (an enlarged window's buffer after going
// back) is kept only while the sizes are switched to and fro: once the
// window has stayed at its size for a while, it is freed and the memory
// handed back, so a window enlarged once does not hold its enlarged buffer
// for the rest of the run.
void PictureBox::KeepAsSpare(QImage&& previous) const {
    imageSpare_ = std::move(previous);
    if (imageSpare_.sizeInBytes() > image_.sizeInBytes() && imageSpare_.sizeInBytes() >= kReturnedBufferBytes)
        spareRelease_->start();
}

void PictureBox::ReleaseLargerSpare() {
    if (imageSpare_.sizeInBytes() <= image_.sizeInBytes()) return;
    imageSpare_ = QImage();
    FreedMemory::ReturnNow();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    ResizeImage(size());
    QWidget::resizeEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Image());
    for (const auto& shape : shapes_) {
        if (!shape->Visible) continue;
        if (!std::isfinite(shape->Left) || !std::isfinite(shape->Top) || !std::isfinite(shape->Width) ||
            !std::isfinite(shape->Height)) {
            continue;
        }
        const QRectF rect(ToPixels(shape->Left), ToPixels(shape->Top), ToPixels(shape->Width),
                          ToPixels(shape->Height));
        if (!rect.isValid() && !(rect.width() == 0 || rect.height() == 0)) continue;
        painter.setPen(QPen(shape->BorderColor, shape->BorderWidth));
        painter.setBrush(Qt::NoBrush);
        if (shape->Shape == ShapeControl::Kind::Circle) {
            // A circle shape draws the largest circle centred in its box.
            const double d = std::min(rect.width(), rect.height());
            painter.drawEllipse(QRectF(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d));
        } else {
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
    for (const auto& line : lines_) {
        if (!line->Visible) continue;
        const double x1 = ToPixels(line->X1), y1 = ToPixels(line->Y1);
        const double x2 = ToPixels(line->X2), y2 = ToPixels(line->Y2);
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) continue;
        painter.setPen(QPen(line->BorderColor, line->BorderWidth));
        painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                   ToUnits(event->position().x()), ToUnits(event->position().y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(ButtonsHeld(event->buttons()), ShiftCode(event->modifiers()),
                   ToUnits(event->position().x()), ToUnits(event->position().y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                 ToUnits(event->position().x()), ToUnits(event->position().y()));
    if (rect().contains(event->position().toPoint())) emit Click();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*) {
    // Deliberately not the base class: that would repeat the press.
    emit DblClick();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit GotFocus();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit LostFocus();
}

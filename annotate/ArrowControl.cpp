/*
 * Shows one arrow picture, made see-through where white, and repaints on a change of direction;
 * SetImage skips repeats and directions outside 0 to 7 before ShowDirection converts and keeps the
 * picture.
 */
#include "annotate/ArrowControl.h"

#include "annotate/ArrowDirection.h"
#include "annotate/ArrowPictures.h"

#include <QPainter>

namespace {

// White is the see-through colour of the control's picture.
QImage WithSeeThroughWhite(const QImage& picture) {
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    // A pixel whose colour is pure white becomes fully transparent, whatever its alpha was.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) shown.setPixel(x, y, qRgba(0, 0, 0, 0));
    return shown;
}

}  // namespace

ctlArrow::ctlArrow(QWidget* parent) : QWidget(parent) {
    setFixedSize(ArrowPictures::kSize, ArrowPictures::kSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Called directly because curState_ already starts at 0, so SetImage(0) would skip it and
    // leave no picture.
    ShowDirection(0);
}

void ctlArrow::SetImage(int16_t index) {
    if (index == curState_ || !ArrowDirection::IsDirection(index)) return;
    ShowDirection(index);
}

void ctlArrow::ShowDirection(int16_t direction) {
    shown_ = WithSeeThroughWhite(ArrowPictures::Picture(direction));
    curState_ = direction;
    update();
}

void ctlArrow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

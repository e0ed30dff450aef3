/*
 * A mouse-transparent, unfocusable widget that paints only a rectangle outline in borderColor_.
 */
#include "platform/FrameShape.h"

#include <QPainter>

FrameShape::FrameShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void FrameShape::SetBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}

void FrameShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(borderColor_);
    painter.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

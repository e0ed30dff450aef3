// Real mouse events on a widget for the GUI tests: presses and releases go
// through QTest (so a press moves the focus as a click does), moves with or
// without a button held, and the event sequence of a double click.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace mouse {

// QTest takes the point (0, 0) for the widget's centre: that one point is
// sent as a plain event (which moves no focus).
inline void SendAtOrigin(QWidget* widget, QEvent::Type type, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(0, 0), widget->mapToGlobal(QPointF(0, 0)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, Qt::MouseButton button, QPoint at) {
    if (at.isNull()) return SendAtOrigin(widget, QEvent::MouseButtonPress, button);
    QTest::mousePress(widget, button, {}, at);
}

inline void Release(QWidget* widget, Qt::MouseButton button, QPoint at) {
    if (at.isNull()) return SendAtOrigin(widget, QEvent::MouseButtonRelease, button);
    QTest::mouseRelease(widget, button, {}, at);
}

inline void Click(QWidget* widget, Qt::MouseButton button, QPoint at) {
    Press(widget, button, at);
    Release(widget, button, at);
}

// A move while the pressed button is held.
inline void Drag(QWidget* widget, QPoint to) { QTest::mouseMove(widget, to); }

// A move with no button held.
inline void Hover(QWidget* widget, QPoint to) {
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Press, release, double click, release: the events of a double click
// (QTest's double click sends only the third).
inline void DoubleClick(QWidget* widget, Qt::MouseButton button, QPoint at) {
    Click(widget, button, at);
    QTest::mouseDClick(widget, button, {}, at);
    Release(widget, button, at);
}

}  // namespace mouse

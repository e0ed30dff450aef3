/*
 * Watches one window through a Qt event filter. Each wheel event on it becomes a WheelScroll of +1
 * or -1 with the button and key flags, and the event is consumed. Enter and Leave events on the
 * window track whether the pointer is inside, and that state decides whether TakeKeyDown hands
 * keys on. Connecting replaces any earlier window.
 */
#include "shell/MouseWheel.h"

#include <QEvent>
#include <QWheelEvent>

MouseWheel::MouseWheel(QObject* parent) : QObject(parent) {}

MouseWheel::~MouseWheel() { StopListening(); }

// For example, the left button held with Ctrl gives 1 | 8 = 9.
int MouseWheel::ShiftFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    int flags = 0;
    if (buttons & Qt::LeftButton) flags |= 1;
    if (buttons & Qt::RightButton) flags |= 2;
    if (modifiers & Qt::ShiftModifier) flags |= 4;
    if (modifiers & Qt::ControlModifier) flags |= 8;
    if (buttons & Qt::MiddleButton) flags |= 16;
    return flags;
}

// Connecting follows the pointer onto the window, so the pointer is over it.
void MouseWheel::WheelConnect(QWidget* window) {
    // The filter comes off the old window before connected_ changes; otherwise the old window
    // would go on feeding this filter.
    StopListening();
    connected_ = window;
    pointerInside_ = window != nullptr;
    if (enabled_ && window) {
        window->installEventFilter(this);
        listening_ = true;
    }
}

void MouseWheel::WheelDisconnect() {
    StopListening();
    connected_ = nullptr;
}

void MouseWheel::StopListening() {
    // connected_ is a QPointer, so a window destroyed meanwhile reads as null here and only the
    // flag is cleared.
    if (listening_ && connected_) connected_->removeEventFilter(this);
    listening_ = false;
}

bool MouseWheel::TakesKeys() const {
    return listening_ && connected_ && pointerInside_ && connected_->isVisible();
}

bool MouseWheel::TakeKeyDown(int keyCode, int shift) {
    if (!TakesKeys()) return false;
    emit KeyDown(keyCode, shift);
    return true;
}

bool MouseWheel::eventFilter(QObject* watched, QEvent* event) {
    // Events of any other object pass through untouched.
    if (watched != connected_.data()) return false;
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->angleDelta().y();
        if (delta != 0) {
            emit WheelScroll(connected_.data(), delta > 0 ? 1 : -1,
                             ShiftFlags(wheel->buttons(), wheel->modifiers()));
        }
        // A wheel event is swallowed even when its vertical delta is 0, as with a purely
        // horizontal turn, so the watched window never scrolls by itself.
        return true;
    }
    if (event->type() == QEvent::Enter) pointerInside_ = true;
    if (event->type() == QEvent::Leave) {
        pointerInside_ = false;
        // Disconnecting from inside the filter removes the filter from this same window.
        if (autoDisconnect_) WheelDisconnect();
    }
    return false;
}

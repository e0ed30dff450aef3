/*
 * Tests MouseWheel, which, once connected to a widget, emits WheelScroll for wheel events on that
 * widget and ignores events on other widgets. Each emission carries the widget, a direction sign
 * and a flags value. A Leave event clears the connection only after SetAutoDisconnect(true). A
 * disabled wheel still records the window but never listens. TakeKeyDown emits KeyDown and returns
 * true only while the wheel is connected and the pointer is over the shown window.
 */
#include "shell/MouseWheel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>

namespace {

// Sends a vertical wheel event at local point (5, 5), with the global point mapped from it. By Qt
// convention, 120 is one notch.
void TurnWheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

TEST(MouseWheel, ReportsTheDirectionAndTheCtrlFlagOfTheConnectedWindow) {
    QWidget window, other;
    MouseWheel wheel;
    QSignalSpy scrolls(&wheel, &MouseWheel::WheelScroll);
    wheel.WheelConnect(&window);
    EXPECT_TRUE(wheel.IsConnected());
    TurnWheel(&window, -120, Qt::ControlModifier);
    TurnWheel(&window, 120);
    TurnWheel(&other, 120);  // not connected: ignored
    ASSERT_EQ(scrolls.count(), 2);
    EXPECT_EQ(scrolls.at(0).at(0).value<QWidget*>(), &window);
    // The -120 turn is reported as -1, so only the sign of the delta reaches the signal.
    EXPECT_EQ(scrolls.at(0).at(1).toInt(), -1);
    // Ctrl held on that first turn sets the 8 bit of the third argument.
    EXPECT_EQ(scrolls.at(0).at(2).toInt() & 8, 8);
    EXPECT_EQ(scrolls.at(1).at(1).toInt(), 1);
}

TEST(MouseWheel, LeavingTheWindowDisconnectsOnlyWithAutoDisconnect) {
    QWidget window;
    MouseWheel wheel;
    wheel.WheelConnect(&window);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &leave);
    // Without auto-disconnect, the Leave event keeps the recorded window.
    EXPECT_EQ(wheel.hWndConnected(), &window);
    wheel.SetAutoDisconnect(true);
    QApplication::sendEvent(&window, &leave);
    EXPECT_EQ(wheel.hWndConnected(), nullptr);
    EXPECT_FALSE(wheel.IsConnected());
}

TEST(MouseWheel, ADisabledWheelRecordsTheWindowButDoesNotListen) {
    QWidget window;
    MouseWheel wheel;
    QSignalSpy scrolls(&wheel, &MouseWheel::WheelScroll);
    wheel.SetEnabled(false);
    wheel.WheelConnect(&window);
    EXPECT_EQ(wheel.hWndConnected(), &window);
    // The window is recorded, yet the wheel counts as not connected while disabled.
    EXPECT_FALSE(wheel.IsConnected());
    TurnWheel(&window, 120);
    EXPECT_EQ(scrolls.count(), 0);
    wheel.WheelDisconnect();
    EXPECT_EQ(wheel.hWndConnected(), nullptr);
}

}  // namespace

namespace {

// Key presses are handed on only while connected with the pointer over the
// connected window.
TEST(MouseWheel, HandsOnKeyPressesOnlyWhileThePointerIsOverTheConnectedWindow) {
    QWidget window;
    // The window is shown because TakeKeyDown refuses keys once it is hidden.
    window.show();
    MouseWheel wheel;
    QSignalSpy keys(&wheel, &MouseWheel::KeyDown);
    QEvent leave(QEvent::Leave), enter(QEvent::Enter);

    EXPECT_FALSE(wheel.TakeKeyDown(Qt::Key_F1, 0));  // idle
    wheel.WheelConnect(&window);
    EXPECT_TRUE(wheel.TakeKeyDown(Qt::Key_Tab, 1));
    QApplication::sendEvent(&window, &leave);  // stays connected: AutoDisconnect is off
    EXPECT_TRUE(wheel.IsConnected());
    // After the Leave, the wheel is still connected but refuses the key.
    EXPECT_FALSE(wheel.TakeKeyDown(Qt::Key_F1, 0));
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(wheel.TakeKeyDown(Qt::Key_F2, 0));
    window.hide();
    EXPECT_FALSE(wheel.TakeKeyDown(Qt::Key_F3, 0));

    // Only the accepted Tab and F2 presses are emitted; the refused ones emit nothing.
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.at(0).at(0).toInt(), int(Qt::Key_Tab));
    EXPECT_EQ(keys.at(0).at(1).toInt(), 1);
    EXPECT_EQ(keys.at(1).at(0).toInt(), int(Qt::Key_F2));

    MouseWheel disabled;
    disabled.SetEnabled(false);
    disabled.WheelConnect(&window);
    // The window is shown again, so the refusal below comes from the disabled state alone.
    window.show();
    EXPECT_FALSE(disabled.TakeKeyDown(Qt::Key_F1, 0));
}

}  // namespace

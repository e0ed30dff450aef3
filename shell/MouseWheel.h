// Turns rotation of the mouse wheel over one chosen child window (an image
// window or the study list) into the event WheelScroll.
//
// Qt already delivers wheel events to the widget under the pointer, so no
// message pump is needed: while connected, the control watches its window's
// events. Direction is +1 when the wheel turned away from the user and -1
// towards the user; Shift carries the button and key state with the
// classic flags (1 left, 2 right, 4 Shift, 8 Ctrl, 16 middle).
//
// While it is connected and the pointer is over the connected window, the
// control also takes the main window's key presses (TakeKeyDown) and hands
// them on as KeyDown, which the main window handles as MFormFormKeyUp: Tab
// moves between the image windows, F1 to F5 run their commands.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class MouseWheel : public QObject {
    Q_OBJECT
public:
    explicit MouseWheel(QObject* parent = nullptr);
    ~MouseWheel() override;

    // The window the wheel is connected to; nullptr = none.
    QWidget* hWndConnected() const { return connected_; }

    // Disconnect by itself when the pointer leaves the connected window.
    bool AutoDisconnect() const { return autoDisconnect_; }
    void SetAutoDisconnect(bool value) { autoDisconnect_ = value; }

    // Reacts to the wheel only when enabled and a wheel is present.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value && WheelPresent(); }

    bool IsConnected() const { return listening_; }
    bool WheelPresent() const { return true; }

    // Connects to window; it listens only while Enabled.
    void WheelConnect(QWidget* window);
    void WheelDisconnect();

    // A key press aimed at the main window: handed on as KeyDown, and true
    // returned, only while connected with the pointer over the connected
    // window. keyCode is a Qt::Key, shift the caller's modifier flags.
    bool TakeKeyDown(int keyCode, int shift);
    // True while TakeKeyDown would hand a key on.
    bool TakesKeys() const;

    // The classic key and button flags of a wheel event's state.
    static int ShiftFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

signals:
    void WheelScroll(QWidget* connectedTo, int direction, int shift);
    void KeyDown(int keyCode, int shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StopListening();

    QPointer<QWidget> connected_;
    bool autoDisconnect_ = false;
    bool enabled_ = true;
    bool listening_ = false;
    bool pointerInside_ = false;  // the pointer is over the connected window
};

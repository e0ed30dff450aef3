// The main window's keyboard. KeyPreview sees every key aimed at the main
// window before its controls do, so the keys work whichever control has the
// focus; keys typed into other windows (dialogs, the slice-coordinates
// window) never reach it.
//
// - Typed characters collect in TypedKeys; three typed codes switch the
//   expert mode, open the credits window and the slice-coordinates window
//   (Form_KeyPress).
// - Released keys: "1" to "4" of the main keyboard select an image window
//   while four are shown; arrows and page keys step through images,
//   studies and patients (Form_KeyUp).
// - Pressed keys: with the wheel connected to the window under the pointer
//   the press is handed to MFormFormKeyUp (Tab, Shift+Tab, F1 to F5);
//   otherwise F1 to F5 still run, in place of the menu shortcuts, on the
//   same path: the command, then DoText.
// Every key acts once per stroke (auto-repeat is ignored, also where the
// platform does not flag it: see KeyCommands::HeldKeys), and none acts
// while a text box, the notes or another text field is being typed in; a
// key kept from acting goes on to the control being typed in.
// The pure decisions are in shell/KeyCommands.
#pragma once

#include "shell/KeyCommands.h"

#include <QChar>
#include <QObject>
#include <QTimer>

class MForm;
class QKeyEvent;

class KeyPreview : public QObject {
    Q_OBJECT
public:
    explicit KeyPreview(MForm& form);
    ~KeyPreview() override;

    // How long a released key waits for the press that would make the
    // release part of a held key's repeat: enough for the platform to hand
    // over a pair it sent together, too short for a hand to notice.
    static constexpr int kRepeatWaitMs = 30;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPressed(const QKeyEvent& key);
    void KeyReleased(const QKeyEvent& key);
    void ActOnPendingRelease();
    bool AimedAtMainWindow(const QObject* watched) const;

    // A released key that acts on release, waiting out kRepeatWaitMs.
    struct PendingRelease {
        int key = 0;
        bool keypad = false;
    };

    MForm& form_;
    KeyCommands::HeldKeys heldKeys_;
    PendingRelease pending_;
    QTimer pendingTimer_;
};

namespace Keyboard {

// The character handler: the typed codes.
void Form_KeyPress(MForm& form, QChar c);

// The release handler: digit keys and navigation keys. keypad is true for a
// key of the numeric keypad.
void Form_KeyUp(MForm& form, int key, bool keypad);

// True while the main window's keys may act (nothing is being typed).
bool KeysMayAct(const MForm& form);

}  // namespace Keyboard

#include "shell/Keyboard.h"

#include "platform/PictureBox.h"
#include "shell/Commands.h"
#include "shell/KeyCommands.h"
#include "shell/MForm.h"
#include "shell/MouseWheel.h"
#include "shell/Readout.h"
#include "shell/ShellState.h"
#include "texts/CreditsWindow.h"
#include "viewer/ViewerState.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace {

constexpr int kShiftFlag = 1;  // the classic Shift flag of a key handler

// A control the user types text into, where keys must stay with the text.
bool IsTextField(const QWidget* widget) {
    if (!widget) return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
    if (qobject_cast<const QAbstractSpinBox*>(widget)) return true;
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
    return false;
}

// The classic modifier flags of a key handler: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftFlags(Qt::KeyboardModifiers modifiers) {
    int flags = 0;
    if (modifiers & Qt::ShiftModifier) flags |= kShiftFlag;
    if (modifiers & Qt::ControlModifier) flags |= 2;
    if (modifiers & Qt::AltModifier) flags |= 4;
    return flags;
}

void FocusImageWindow(MForm& form, int window) {
    if (InRange(window, kImageWindows)) form.Slika[window]->setFocus();
}

// F1 to F5, whichever way they come: the command, then the captions that
// name the options' states.
void RunFunctionKey(MForm& form, int key) {
    using KeyCommands::FunctionKey;
    if (!Keyboard::KeysMayAct(form)) return;
    switch (KeyCommands::FunctionKeyCommand(key)) {
        case FunctionKey::None: return;
        case FunctionKey::ToggleLayout: form.ToggleLayout(); break;
        case FunctionKey::ToggleFixedWindow: form.ToggleFixedWindow(); break;
        case FunctionKey::ToggleMouseSpeed: form.ToggleMouseSpeed(); break;
        case FunctionKey::ToggleTextOverlay: form.ToggleTextOverlay(); break;
        case FunctionKey::ReloadImage: form.ReloadImage(); break;
    }
    form.DoText();
}

bool IsFunctionKey(int key) { return KeyCommands::FunctionKeyCommand(key) != KeyCommands::FunctionKey::None; }

}  // namespace

// ---- the key preview ------------------------------------------------------------

KeyPreview::KeyPreview(MForm& form) : QObject(&form), form_(form) {
    pendingTimer_.setSingleShot(true);
    pendingTimer_.setInterval(kRepeatWaitMs);
    connect(&pendingTimer_, &QTimer::timeout, this,
            [this] { Keyboard::Form_KeyUp(form_, pending_.key, pending_.keypad); });
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

// Key events reach the main window's platform window once per stroke,
// before Qt hands them to the focused control (and, unless taken there, to
// its parents) or uses Tab to move the focus.
bool KeyPreview::AimedAtMainWindow(const QObject* watched) const {
    return watched && watched == form_.windowHandle();
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // F1 to F5 run on the key preview's path alone, so a menu entry
            // with the same shortcut must not run a second time.
            const auto* widget = qobject_cast<const QWidget*>(watched);
            if (!widget || widget->window() != &form_) return false;
            if (!IsFunctionKey(static_cast<const QKeyEvent*>(event)->key())) return false;
            event->accept();
            return true;
        }
        case QEvent::KeyPress:
            if (!AimedAtMainWindow(watched)) return false;
            return KeyPressed(*static_cast<const QKeyEvent*>(event));
        case QEvent::KeyRelease:
            if (AimedAtMainWindow(watched)) KeyReleased(*static_cast<const QKeyEvent*>(event));
            return false;
        default: return false;
    }
}

// True when the press is used up here: F1 to F5 always, Tab when the wheel
// takes it (also while held down, so Qt does not move the focus instead).
// While something is being typed no key acts, and every key goes on to the
// control being typed in.
bool KeyPreview::KeyPressed(const QKeyEvent& key) {
    const int code = key.key();
    const bool repeat = key.isAutoRepeat() || heldKeys_.IsRepeat(code, key.timestamp());
    // A held key's repeat takes back the release just before it; any other
    // press lets a waiting release act first, so keys act in their order.
    if (repeat && pending_.key == code) pendingTimer_.stop();
    else ActOnPendingRelease();

    if (!Keyboard::KeysMayAct(form_)) return false;
    MouseWheel& wheel = *form_.MouseWheel1;
    if (repeat) return IsFunctionKey(code) || (KeyCommands::IsTabKey(code) && wheel.TakesKeys());
    for (const QChar c : key.text()) Keyboard::Form_KeyPress(form_, c);
    if (wheel.TakeKeyDown(code, ShiftFlags(key.modifiers()))) return IsFunctionKey(code) || KeyCommands::IsTabKey(code);
    if (!IsFunctionKey(code)) return false;
    RunFunctionKey(form_, code);
    return true;
}

// Digits and navigation keys act on release, once per stroke: the release
// waits a moment for a press that would show it to be a held key's repeat.
void KeyPreview::KeyReleased(const QKeyEvent& key) {
    if (key.isAutoRepeat()) return;
    const int code = key.key();
    heldKeys_.Released(code, key.timestamp());
    ActOnPendingRelease();
    const bool keypad = key.modifiers().testFlag(Qt::KeypadModifier);
    if (!KeyCommands::ActsOnRelease(code, keypad)) return;
    pending_ = {code, keypad};
    pendingTimer_.start();
}

void KeyPreview::ActOnPendingRelease() {
    if (!pendingTimer_.isActive()) return;
    pendingTimer_.stop();
    Keyboard::Form_KeyUp(form_, pending_.key, pending_.keypad);
}

// ---- handlers -------------------------------------------------------------------------

namespace Keyboard {

bool KeysMayAct(const MForm& form) {
    return KeyCommands::KeysMayAct(TextEditWindow, NotesFocused, IsTextField(form.focusWidget()));
}

void Form_KeyPress(MForm& form, QChar c) {
    using KeyCommands::TypedCode;
    if (!KeysMayAct(form)) return;
    switch (KeyCommands::AddTypedKey(TypedKeys, c)) {
        case TypedCode::None: return;
        case TypedCode::ExpertMode:
            ExpertMode = !ExpertMode;
            form.SetExpertMode();
            break;
        case TypedCode::Credits: {
            frmGame7 credits(&form);
            credits.exec();
            break;
        }
        case TypedCode::Readout:
            ReadoutOpen = true;
            frmReadout::ShowOver(form);
            break;
    }
    TypedKeys.clear();
}

void Form_KeyUp(MForm& form, int key, bool keypad) {
    if (!KeysMayAct(form)) return;
    if (const std::optional<int16_t> window = KeyCommands::DigitWindow(key, keypad)) {
        if (WindowCount > 1) FocusImageWindow(form, *window);
        return;
    }
    const std::optional<int16_t> step = KeyCommands::NavigationStep(key);
    const WindowRec* active = RecordOf(CurWindow);
    if (step && active && active->Content == 1) form.CF1_Click(*step);
}

}  // namespace Keyboard

// ---- the keys the wheel control hands on ------------------------------------------

namespace modTools {

void MFormFormKeyUp(MForm& form, int keyCode, int shift) {
    if (!Keyboard::KeysMayAct(form)) return;
    if (KeyCommands::IsTabKey(keyCode)) {
        const bool backwards = KeyCommands::IsBackwardTab(keyCode, shift != 0);
        FocusImageWindow(form, KeyCommands::TabTarget(CurWindow, WindowCount, backwards));
        return;
    }
    RunFunctionKey(form, keyCode);
}

}  // namespace modTools

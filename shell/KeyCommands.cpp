/*
 * Turns typed characters and key codes into the main window's decisions without touching any
 * widget. A rolling, lower-cased buffer is matched against the table of typed codes. Single keys
 * map to a window index, a stepping index, a Tab target or a function-key command. The only state
 * is the buffer the caller passes in.
 */
#include "shell/KeyCommands.h"

#include <Qt>

#include <array>

namespace KeyCommands {

namespace {

struct CodeText {
    TypedCode code;
    const char* text;
};

// Matched in table order, so when the buffer holds more than one code the earliest entry wins.
constexpr std::array<CodeText, 3> kTypedCodes = {{
    {TypedCode::ExpertMode, "kestrafol"},
    {TypedCode::Credits, "womplaxter"},
    {TypedCode::Readout, "hazem"},
}};

}  // namespace

TypedCode AddTypedKey(QString& typedKeys, QChar c) {
    // A full buffer of 11 keeps its newest 10 characters before c is appended, so it never grows
    // past 11.
    if (typedKeys.size() >= kTypedKeysLength) typedKeys = typedKeys.right(kTypedKeysLength - 1);
    typedKeys.append(c.toLower());
    for (const CodeText& code : kTypedCodes) {
        // The code may sit anywhere in the buffer, so stray earlier keystrokes do not prevent a
        // match.
        if (typedKeys.contains(QLatin1String(code.text))) return code.code;
    }
    return TypedCode::None;
}

bool ActsOnRelease(int key, bool keypad) { return DigitWindow(key, keypad) || NavigationStep(key); }

std::optional<int16_t> DigitWindow(int key, bool keypad) {
    if (keypad || key < Qt::Key_1 || key > Qt::Key_4) return std::nullopt;
    // Key_1 to Key_4 are consecutive, so "3" gives window 2.
    return static_cast<int16_t>(key - Qt::Key_1);
}

std::optional<int16_t> NavigationStep(int key) {
    switch (key) {
        case Qt::Key_Right: return 0;
        case Qt::Key_Left: return 1;
        case Qt::Key_Down: return 2;
        case Qt::Key_Up: return 3;
        case Qt::Key_PageUp: return 4;
        case Qt::Key_PageDown: return 5;
        default: return std::nullopt;
    }
}

int16_t TabTarget(int current, int windowCount, bool backwards) {
    // A count below 1 is treated as one window, so the target is then always 0. With 4 windows,
    // forward from 3 wraps to 0 and backward from 0 goes to 3.
    const int count = windowCount < 1 ? 1 : windowCount;
    int target = current + (backwards ? -1 : 1);
    if (target > count - 1) target = 0;
    if (target < 0) target = count - 1;
    return static_cast<int16_t>(target);
}

bool IsTabKey(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

// Backtab counts as backward even without the Shift flag.
bool IsBackwardTab(int key, bool shiftHeld) { return key == Qt::Key_Backtab || (key == Qt::Key_Tab && shiftHeld); }

FunctionKey FunctionKeyCommand(int key) {
    switch (key) {
        case Qt::Key_F1: return FunctionKey::ToggleLayout;
        case Qt::Key_F2: return FunctionKey::ToggleFixedWindow;
        case Qt::Key_F3: return FunctionKey::ToggleMouseSpeed;
        case Qt::Key_F4: return FunctionKey::ToggleTextOverlay;
        case Qt::Key_F5: return FunctionKey::ReloadImage;
        default: return FunctionKey::None;
    }
}

}  // namespace KeyCommands

// The main window's key decisions, without widgets: which typed code the
// last characters spell, which image window a digit key selects, which step
// an arrow or page key makes, where Tab goes and what F1 to F5 do. Keys are
// Qt::Key values; the main keyboard's digits and Qt's key codes agree
// ("1" is 49).
#pragma once

#include <QChar>
#include <QString>

#include <QHash>

#include <cstdint>
#include <optional>

namespace KeyCommands {

// ---- typed codes -------------------------------------------------------------

// The three codes, tested in this order.
enum class TypedCode { None, ExpertMode, Credits, Readout };

// The typed-key buffer never holds more characters than this: enough for
// the longest code (10) and one more.
constexpr int kTypedKeysLength = 11;

// Appends c, lower-cased, to typedKeys (dropping the oldest character when
// the buffer is full) and returns the first code the buffer now contains.
// The buffer is left as it is: the caller empties it when the code acts.
TypedCode AddTypedKey(QString& typedKeys, QChar c);

// ---- keys ---------------------------------------------------------------------

// True for the keys that act when released: the digits "1" to "4" of the
// main keyboard and the navigation keys.
bool ActsOnRelease(int key, bool keypad);

// The image window (0 to 3) that a released digit key "1" to "4" of the main
// keyboard selects; nullopt for any other key and for the keypad's digits.
std::optional<int16_t> DigitWindow(int key, bool keypad);

// The stepping-button index (CF1_Click) of a navigation key: Right 0 (next
// image), Left 1, Down 2 (next study), Up 3, Page Up 4 (next patient),
// Page Down 5 (previous patient); nullopt for any other key.
std::optional<int16_t> NavigationStep(int key);

// The window Tab moves to from current among windowCount shown windows:
// the next one, or with backwards the previous one, wrapping at both ends.
int16_t TabTarget(int current, int windowCount, bool backwards);

// True for Tab and for Backtab (Shift+Tab as the platform reports it).
bool IsTabKey(int key);
bool IsBackwardTab(int key, bool shiftHeld);

// What F1 to F5 do.
enum class FunctionKey { None, ToggleLayout, ToggleFixedWindow, ToggleMouseSpeed, ToggleTextOverlay, ReloadImage };
FunctionKey FunctionKeyCommand(int key);

// ---- held keys ----------------------------------------------------------------

// Tells a held key's repeats from new strokes. The platform does not always
// flag a repeat: a held key arrives as release and press pairs, and when
// the press has not yet been read while the release is handled, both come
// unflagged. A repeat's release and its press carry the same timestamp,
// which two strokes of a hand never do; that is what is looked at here.
class HeldKeys {
public:
    // A release of key at timestamp (the platform's, in milliseconds).
    void Released(int key, quint64 timestamp) { lastRelease_.insert(key, timestamp); }
    // True when a press of key at timestamp repeats the key's last release.
    // A timestamp of 0 is unknown and tells nothing.
    bool IsRepeat(int key, quint64 timestamp) const {
        if (timestamp == 0) return false;
        const auto found = lastRelease_.constFind(key);
        return found != lastRelease_.constEnd() && *found == timestamp;
    }

private:
    QHash<int, quint64> lastRelease_;
};

// The main window's keys act only while nothing is being typed: no text
// annotation box open, the notes not focused and no other text field of the
// window holding the focus.
inline bool KeysMayAct(int16_t textEditWindow, bool notesFocused, bool textFieldFocused) {
    return textEditWindow < 0 && !notesFocused && !textFieldFocused;
}

}  // namespace KeyCommands

// The key decisions of the main window, without a display.
#include "shell/KeyCommands.h"

#include <gtest/gtest.h>

#include <Qt>

#include <optional>
#include <string>
#include <vector>

namespace {

using KeyCommands::TypedCode;

// Types text the way the key handler does: a code that matches empties the
// buffer. Returns every (position, code) that matched.
struct Typed {
    // Index in the typed text of the character that completed a code, paired with that code; the
    // test compares these pairs directly.
    std::vector<std::pair<int, TypedCode>> matches;
    // What AddTypedKey left after the last character; because TypeText clears it on a match, it
    // holds only what came after the last code.
    QString buffer;
};
Typed TypeText(const QString& text) {
    Typed typed;
    for (int i = 0; i < text.size(); ++i) {
        const TypedCode code = KeyCommands::AddTypedKey(typed.buffer, text[i]);
        if (code != TypedCode::None) {
            typed.matches.emplace_back(i, code);
            // Clearing means the characters of one code can never count toward the next: in
            // "kestrafolkestrafol" the second copy must be typed whole, and the matches fall at 8
            // and 17.
            typed.buffer.clear();
        }
    }
    return typed;
}

TEST(TypedCodes, MatchOnTheirLastCharacterInsideLongerTextAndInAnyCase) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, TypedCode>> matches;
        const char* bufferAfter;
    };
    // Worked case: in "xkestrafoly" the code ends with the 'l' at index 9, the buffer is cleared,
    // and only the trailing 'y' remains. In "abcdefghijkhazem" the eleven-character buffer has
    // dropped the leading letters well before the code ends at index 15. The space in "haz em"
    // keeps that code from matching, so all six characters stay.
    const Case cases[] = {
        {"xkestrafoly", {{9, TypedCode::ExpertMode}}, "y"},
        {"KESTRAFOL", {{8, TypedCode::ExpertMode}}, ""},
        {"kestrafolkestrafol", {{8, TypedCode::ExpertMode}, {17, TypedCode::ExpertMode}}, ""},
        {"WompLaxter", {{9, TypedCode::Credits}}, ""},
        {"abcdefghijkhazem", {{15, TypedCode::Readout}}, ""},
        {"abcdefghijkwomplaxter", {{20, TypedCode::Credits}}, ""},
        {"kestrafo", {}, "kestrafo"},
        {"haz em", {}, "haz em"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Typed typed = TypeText(QString::fromLatin1(c.text));
        EXPECT_EQ(typed.matches, c.matches);
        EXPECT_EQ(typed.buffer, QString::fromLatin1(c.bufferAfter));
    }
}

TEST(TypedCodes, TheBufferKeepsTheLastElevenCharactersLowerCased) {
    QString buffer;
    // Sixteen capitals with no code among them: the first five, A to E, fall out, and the rest
    // come back lower-cased, which is why codes typed in capitals still match.
    for (const QChar c : QStringLiteral("ABCDEFGHIJKLMNOP")) KeyCommands::AddTypedKey(buffer, c);
    EXPECT_EQ(buffer, QStringLiteral("fghijklmnop"));
}

TEST(Keys, DigitsOfTheMainKeyboardSelectWindowsOneToFour) {
    struct Case {
        int key;
        bool keypad;
        std::optional<int16_t> window;
    };
    // DigitWindow gives a zero-based window index: Key_1 gives 0 and Key_4 gives 3, while Key_5,
    // Key_0, any keypad digit and non-digit keys give no window.
    const Case cases[] = {
        {Qt::Key_1, false, 0}, {Qt::Key_2, false, 1},       {Qt::Key_3, false, 2},
        {Qt::Key_4, false, 3}, {Qt::Key_5, false, {}},      {Qt::Key_0, false, {}},
        {Qt::Key_3, true, {}}, {Qt::Key_Right, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(KeyCommands::DigitWindow(c.key, c.keypad), c.window);
    }
}

TEST(Keys, NavigationKeysStepAsTheSteppingButtons) {
    // Page Up goes to the next patient and Page Down to the previous one.
    const std::pair<int, std::optional<int16_t>> cases[] = {
        {Qt::Key_Right, 0},  {Qt::Key_Left, 1},     {Qt::Key_Down, 2},  {Qt::Key_Up, 3},
        {Qt::Key_PageUp, 4}, {Qt::Key_PageDown, 5}, {Qt::Key_Home, {}}, {Qt::Key_1, {}},
    };
    // NavigationStep numbers the six keys 0 to 5 in the order Right, Left, Down, Up, Page Up, Page
    // Down; Home and digits give no step.
    for (const auto& [key, step] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(KeyCommands::NavigationStep(key), step);
    }
}

TEST(Keys, TabWrapsAtBothEndsOfTheShownWindows) {
    struct Case {
        int current, count;
        bool backwards;
        int16_t target;
    };
    // TabTarget wraps at both ends: forward from 3 of 4 gives 0 and backward from 0 of 4 gives 3.
    // With a single window, both directions stay at 0.
    const Case cases[] = {
        {0, 4, false, 1}, {3, 4, false, 0}, {0, 4, true, 3}, {2, 4, true, 1}, {0, 1, false, 0}, {0, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.count << (c.backwards ? " back" : ""));
        EXPECT_EQ(KeyCommands::TabTarget(c.current, c.count, c.backwards), c.target);
    }
    // A backward Tab is either Qt's Backtab key or Tab with the second argument set; a plain Tab
    // is forward.
    EXPECT_TRUE(KeyCommands::IsBackwardTab(Qt::Key_Backtab, false));
    EXPECT_TRUE(KeyCommands::IsBackwardTab(Qt::Key_Tab, true));
    EXPECT_FALSE(KeyCommands::IsBackwardTab(Qt::Key_Tab, false));
}

TEST(Keys, FunctionKeysOneToFive) {
    using KeyCommands::FunctionKey;
    // F1 to F5 each map to one command, and F6 gives None.
    const std::pair<int, FunctionKey> cases[] = {
        {Qt::Key_F1, FunctionKey::ToggleLayout},     {Qt::Key_F2, FunctionKey::ToggleFixedWindow},
        {Qt::Key_F3, FunctionKey::ToggleMouseSpeed}, {Qt::Key_F4, FunctionKey::ToggleTextOverlay},
        {Qt::Key_F5, FunctionKey::ReloadImage},      {Qt::Key_F6, FunctionKey::None},
    };
    for (const auto& [key, command] : cases) EXPECT_EQ(KeyCommands::FunctionKeyCommand(key), command) << key;
}

// A press repeats only its own key's last release, at the very same time;
// an unknown timestamp (0) never makes a repeat, or every event without
// one would look like a held key.
TEST(HeldKeys, APressRepeatsOnlyItsOwnKeysReleaseAtTheSameTime) {
    KeyCommands::HeldKeys held;
    EXPECT_FALSE(held.IsRepeat(Qt::Key_Right, 500));  // nothing released yet
    // Key_Right is released at 500 and Key_0 at the unknown time 0, so the cases below test the
    // key, the time and the zero rule one at a time.
    held.Released(Qt::Key_Right, 500);
    held.Released(Qt::Key_0, 0);
    struct Case {
        int key;
        quint64 time;
        bool repeat;
    };
    // Only the first press is a repeat, because it has the same key and the same time. One
    // millisecond later, another key at 500, or Key_0 at 0 (though it was released at 0) are all
    // fresh presses.
    for (const Case press : {Case{Qt::Key_Right, 500, true}, Case{Qt::Key_Right, 501, false},
                             Case{Qt::Key_Left, 500, false}, Case{Qt::Key_0, 0, false}}) {
        EXPECT_EQ(held.IsRepeat(press.key, press.time), press.repeat) << press.key << " at " << press.time;
    }
}

}  // namespace

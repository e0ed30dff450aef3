// The commands and view options that the menus, the toolbars, the keyboard
// and start-up share (the module modTools), so that one command behaves the
// same whichever way the user gives it. Each takes the main window it acts
// on. MForm keeps one-line forwarders with the same names, because its own
// procedures (start-up, the double click on an image window) call them there.
#pragma once

class MForm;

namespace modTools {

// Option 0 to 4 (saved measurements, soft images, cross-reference lines,
// tooltips, black background). With applyOnly the current flag is only
// brought into effect.
void ToggleOption(MForm& form, int option, bool applyOnly);

// The command dispatcher: code 0 to 6 and 10 to 14 select an action on the
// active window or on all windows (undo, clear, save measurements, capture
// for printing, clear windows, reload, brightness and contrast preset 10 to
// 14); a drawing tool's code (annotate/ToolTable) makes it the current tool.
// Any other code does nothing.
void DoCommand(MForm& form, int code);

// Brightness and contrast presets: SavePreset stores the active window's
// offset and divisor in slot 0 to 4 and saves it; ResetPresets makes all
// five slots automatic. Both do nothing on an empty active window.
void SavePreset(MForm& form, int slot);
void ResetPresets(MForm& form);

// The three toggles of F3, F2 and F4: each flips its flag and shows it.
void ToggleMouseSpeed(MForm& form);
void ToggleFixedWindow(MForm& form);
void ToggleTextOverlay(MForm& form);

// Four image windows or one enlarged window (shell/LayoutSwitch.cpp).
void ToggleLayout(MForm& form);

// The keys the wheel control hands on while it is connected: Tab (with
// Shift the previous window) and F1 to F5. keyCode is a Qt::Key; shift
// holds the classic flags (1 Shift, 2 Ctrl, 4 Alt), 0 for none. With the
// rest of the keyboard in shell/Keyboard.cpp.
void MFormFormKeyUp(MForm& form, int keyCode, int shift);

// Not modTools procedures, but commands every input path runs after a
// switch: the captions and tooltips naming the options' states (they go
// to the menus' home when the menus come) and handing the expert flag on
// to the tools panel.
void DoText(MForm& form);
void SetExpertMode(MForm& form);

}  // namespace modTools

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

// The three toggles of F3, F2 and F4: each flips its flag and shows it.
void ToggleMouseSpeed(MForm& form);
void ToggleFixedWindow(MForm& form);
void ToggleTextOverlay(MForm& form);

// Four image windows or one enlarged window.
void ToggleLayout(MForm& form);

// The command dispatcher: one code (0 to 16) selects an action on the
// active image window. Codes 2 (save the measurements) and 7, 8, 9, 15, 16
// (the drawing tools line, circle, freehand, text, arrow) are built; the
// others come with the rest of the dispatcher. Other codes do nothing.
void DoCommand(MForm& form, int code);

// Not modTools procedures, but commands every input path runs after a
// switch: the captions and tooltips naming the options' states (they go
// to the menus' home when the menus come) and handing the expert flag on
// to the tools panel.
void DoText(MForm& form);
void SetExpertMode(MForm& form);

}  // namespace modTools

// The modal dialogs the start-up sequencer shows (language chooser, quick
// guide) and the hand-back through which a start-up dialog, however it is
// closed, lets the sequencer go on.
#pragma once

#include <cstdint>
#include <functional>

class MForm;

namespace StartupDialogs {

// A start-up dialog closing: when the sequencer still waits in the dialog's
// stage, it moves to the next stage and its timer runs again. Acts once:
// a second call for the same stage finds the sequencer moved on.
void HandBack(MForm* form, int16_t dialogStage);

// Shows the dialog modally, owned by form, and returns when it has closed.
void ShowLanguageChooser(MForm* form);  // stage 1
void ShowQuickGuide(MForm* form);       // stage 3

// Replaces how a dialog is shown (tests, and the dialogs once they exist);
// an empty function restores the default.
using Opener = std::function<void(MForm*)>;
void SetLanguageChooserOpener(Opener opener);
void SetQuickGuideOpener(Opener opener);

}  // namespace StartupDialogs

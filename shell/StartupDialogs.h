// The modal dialogs the start-up sequencer shows (language chooser, quick
// guide) and the hand-back through which a start-up dialog, however it is
// closed, lets the sequencer go on.
#pragma once

#include <cstdint>
#include <functional>

class MForm;

namespace StartupDialogs {

// The start-up stages (LoadState) that wait for a dialog.
constexpr int16_t kLanguageStage = 1;     // the language chooser
constexpr int16_t kCommandLineStage = 2;  // the hidden open-patient dialog
constexpr int16_t kQuickGuideStage = 3;   // the quick guide

// The one hand-back of every start-up dialog, called when it closes: when
// the sequencer still waits in the dialog's stage, it moves to the next
// stage and its timer runs again. Acts once: a second call for the same
// stage finds the sequencer moved on, so a dialog's own closing and the
// sequencer's safety call after it never advance two stages.
void HandBack(MForm* form, int16_t dialogStage);

// Shows the dialog modally, owned by form, and returns when it has closed.
void ShowLanguageChooser(MForm* form);  // kLanguageStage
void ShowQuickGuide(MForm* form);       // kQuickGuideStage

// Replaces how a dialog is shown (tests, and the dialogs once they exist);
// an empty function restores the default.
using Opener = std::function<void(MForm*)>;
void SetLanguageChooserOpener(Opener opener);
void SetQuickGuideOpener(Opener opener);

}  // namespace StartupDialogs

// The open-patient dialog: a folder tree, the patients of the chosen folder,
// and "Show all studies". Taking a patient fills the active window (or all
// windows) from the folder.
#pragma once

class MForm;

namespace OpenFormEntry {

// Load Patient: shows the dialog modally, owned by the main window.
void ShowModal(MForm* owner);

// Start-up with a folder on the command line: the dialog is loaded without
// being shown; it scans the saved CurrentFolder, takes its first patient
// into all windows and unloads, which hands control back to the start-up
// sequencer.
void LoadHidden(MForm* owner);

}  // namespace OpenFormEntry

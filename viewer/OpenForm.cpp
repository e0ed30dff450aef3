#include "viewer/OpenForm.h"

#include "shell/MForm.h"
#include "viewer/OpenFormDialog.h"

#include <QPointer>

namespace OpenFormEntry {

void ShowModal(MForm* owner) {
    QPointer<OpenForm> dialog = new OpenForm(owner);
    dialog->Form_Load();
    if (dialog && !dialog->IsUnloaded()) dialog->exec();
    delete dialog.data();
}

void LoadHidden(MForm* owner) {
    QPointer<OpenForm> dialog = new OpenForm(owner);
    // Presetting the folder scans it; with AutoOpen set the dialog takes the
    // first patient and unloads itself, which hands back to the sequencer.
    dialog->Form_Load();
    // Should it still be loaded (AutoOpen was not set), unloading it now
    // hands back all the same, so the start-up always goes on.
    if (dialog && !dialog->IsUnloaded()) dialog->Unload();
    delete dialog.data();
}

}  // namespace OpenFormEntry

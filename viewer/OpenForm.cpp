#include "viewer/OpenForm.h"

#include "shell/MForm.h"

#include <QTimer>

namespace OpenFormEntry {

void ShowModal(MForm*) {}

void LoadHidden(MForm* owner) {
    // Until the dialog exists its unload still hands back to the sequencer.
    if (owner && owner->LoadState == 2) {
        owner->LoadState = 3;
        owner->Timer2->start();
    }
}

}  // namespace OpenFormEntry

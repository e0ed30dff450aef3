// The main window's part of the notes: naming the active patient's notes file.
#include "shell/MForm.h"

#include "annotate/NotesFile.h"
#include "annotate/NotesPanel.h"
#include "viewer/ViewerState.h"

void MForm::LoadActiveText() {
    const WindowRec* rec = InRange(CurWindow, static_cast<int>(Slika.size())) ? RecordOf(CurWindow) : nullptr;
    ctlNotes1->LoadNotes(rec ? NotesFile::PathFor(*rec) : QString());
}

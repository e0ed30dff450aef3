// Procedures of the main window whose behaviour comes with later features
// (menus, languages). Each has the least body that keeps its callers whole.
#include "shell/MForm.h"

#include "annotate/NotesPanel.h"
#include "annotate/PrintPanel.h"
#include "shell/MFormFocus.h"

#include <QAction>
#include <QMenu>

void MForm::PrintPanelGetImage() { ctlPrint1->GetImage(); }
void MForm::ShowOptionCheck(int, bool) {}

// The Favorites menu: the note is saved and the active image window takes
// the keys before any entry runs; an entry from index 3 on loads the
// favourite it names. Add and Delete (entries 0 and 1) come with the menus.
void MForm::mnuFav_Click(int index) {
    ctlNotes1->SaveNotes();
    FocusActiveImageWindow(*this);
    const QList<QAction*> entries = mnuFav ? mnuFav->actions() : QList<QAction*>();
    if (index >= 3 && index < entries.size()) LoadFavorites(entries[index]->text() + QStringLiteral(".fav"));
}

void MForm::LangMakeMenu() {}
void MForm::LangInitTextEng() {}
void MForm::LangLoadFile(const QString&) {}
void MForm::SetToolbar2Picture(int, int) {}

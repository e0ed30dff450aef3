// The main window's part of the favourites: saving the active window's
// record, loading one into it, and the Favorites menu's entries.
#include "shell/MForm.h"

#include "annotate/FavoritesFile.h"
#include "platform/FileNames.h"
#include "platform/MsgBox.h"
#include "shell/ShellState.h"
#include "viewer/MFormStudyList.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTreeWidget>

namespace {

constexpr int kFixedEntries = 3;  // Add to Favorites, Delete Favorites, a separator line

// The study rows the record cached for its current patient, as the study
// list shows them, with the current study's row selected.
void ListCachedStudyRows(MForm& form, const WindowRec& rec) {
    form.ListView->clear();
    const QString patientKey =
        InRange(rec.CurPatient, WindowRecLimits::kPatientSlots) ? rec.PatientKeys[rec.CurPatient] : QString();
    for (int s = 0; s < FavoritesFile::kFileStudies; ++s) {
        if (rec.StudyDescription[s].isEmpty() || rec.StudyInfoKey[s] != patientKey) continue;
        const QString number = QString::number(s);
        form.StudyListRows.AddRow(QStringLiteral("x") + number, number, rec.StudyDescription[s],
                                  rec.StudyImagesText[s], rec.StudyOrientation[s]);
    }
    MFormStudyList::SelectCurrentStudyRow(*form.ListView, rec);
}

}  // namespace

FavoritesFile::SaveResult MForm::SaveFavorites(const QString& Fname) {
    const QString path = FavoritesFolder + Fname;
    const WindowRec* rec = InRange(CurWindow, static_cast<int>(Slika.size())) ? RecordOf(CurWindow) : nullptr;
    if (!rec || FavoritesFolder.isEmpty() || !QFileInfo(FavoritesFolder).isDir()) {
        return {false, QStringLiteral("The favourite could not be saved in %1 (the folder is missing).")
                           .arg(QDir::toNativeSeparators(path))};
    }
    return FavoritesFile::Save(path, *rec);
}

bool MForm::LoadFavorites(const QString& Fname) {
    WindowRec* rec = InRange(CurWindow, static_cast<int>(Slika.size())) ? RecordOf(CurWindow) : nullptr;
    if (!rec || FavoritesFolder.isEmpty() || !QFileInfo(FavoritesFolder).isDir()) return false;
    // The window stays as it was unless the whole file is good.
    const FavoritesFile::ReadStatus status = FavoritesFile::LoadFile(FavoritesFolder + Fname, *rec);
    if (!status.ok) {
        const QString name = Fname.endsWith(QStringLiteral(".fav"), Qt::CaseInsensitive) ? Fname.chopped(4) : Fname;
        MsgBox::Show({this, QStringLiteral("The favourite \"%1\" was not loaded: %2.").arg(name, status.problem),
                      MsgBox::Buttons::OkOnly, MsgBox::Icon::Exclamation, QStringLiteral("Vantorel")});
        return false;
    }

    ClearShape(CurWindow);
    LoadActiveText();
    LoadSlika(CurWindow, false);  // brightness and contrast as saved
    ListCachedStudyRows(*this, WinRecs[CurWindow]);
    ResizeListView();
    // Another image in the active window: the other windows' lines follow it.
    DispCurrSlice();
    return true;
}

void MForm::MakeFavMenu() {
    if (!mnuFav) return;
    const QList<QAction*> entries = mnuFav->actions();
    for (qsizetype i = kFixedEntries; i < entries.size(); ++i) {
        // Unnamed at once, so a lookup by name finds only the new entry; deleted
        // later, as it may be the entry whose click is running.
        mnuFav->removeAction(entries[i]);
        entries[i]->setObjectName(QString());
        entries[i]->deleteLater();
    }
    if (FavoritesFolder.isEmpty()) return;
    for (const QString& file : FavoritesFile::FileNames(FavoritesFolder)) {
        const int index = static_cast<int>(mnuFav->actions().size());
        QAction* entry = mnuFav->addAction(NameWithoutExtension(file));
        entry->setObjectName(QStringLiteral("mnuFav_%1").arg(index));
        // The entry loads the file it was listed from: its caption with
        // ".fav" would miss "X.FAV" on a disc that tells letter case apart.
        entry->setData(file);
        connect(entry, &QAction::triggered, this, [this, index] { mnuFav_Click(index); });
    }
}

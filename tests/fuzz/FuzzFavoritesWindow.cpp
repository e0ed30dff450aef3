// A favourites file on fuzzed contents, loaded the way the Favorites menu
// loads one (LoadFavorites) into the active window, which then shows its
// patient, note and image; a favourite that loads is saved by the program
// (SaveFavorites) and loaded again.
//
// The input picks the file as tests/fuzz/FuzzFavoriteInput.h says; the good
// file is window 0 showing the fuzz patient folder's patient ABC.
//
// Findings besides crashes and sanitizer reports: a refused favourite that
// changed the window; a loaded window with a count or current index out of
// range; a favourite saved by the program that does not load again to the
// same window.
#include "annotate/FavoritesFile.h"
#include "tests/fuzz/FuzzFavoriteInput.h"
#include "tests/fuzz/FuzzMainWindow.h"

#include <QDir>

namespace {

const QString& Favorites() {
    static const QString folder = [] {
        const QString path = QString::fromStdString(fuzz::ScratchFolder::Path().string()) + "/Favorites/";
        QDir().mkpath(path);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::MainWindow& window = fuzz::MainWindow::Get();
    MForm& form = window.Form();
    FavoritesFolder = Favorites();
    window.ShowPatientInWindowZero();
    static const QByteArray goodFile = FavoritesFile::Write(WinRecs[0]);

    const QByteArray file = fuzz::FavoriteInput(goodFile, data, size);
    fuzz::PutFile(FavoritesFolder + "fuzzed.fav", reinterpret_cast<const uint8_t*>(file.constData()),
                  static_cast<size_t>(file.size()));
    const QByteArray before = FavoritesFile::Write(WinRecs[0]);
    if (!form.LoadFavorites("fuzzed.fav")) {
        fuzz::Check(FavoritesFile::Write(WinRecs[0]) == before, "a refused favourite changed the window");
        return 0;
    }
    fuzz::Check(CurWindow == 0 && FavoritesFile::RangeProblem(WinRecs[0]).isEmpty(),
                "a loaded favourite left the window out of range");

    // What the program saves, it loads again to the same window.
    const QByteArray loaded = FavoritesFile::Write(WinRecs[0]);
    fuzz::Check(form.SaveFavorites("again.fav").saved, "a loaded favourite cannot be saved");
    fuzz::Check(form.LoadFavorites("again.fav"), "a favourite saved by the program does not load again");
    fuzz::Check(FavoritesFile::Write(WinRecs[0]) == loaded, "a favourite saved by the program loads changed");
    return 0;
}

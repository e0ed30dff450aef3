/*
 * Supplies the program's own implementation of each replaceable service and keeps the set in use
 * in one function-local static. Current builds that set from ProgramServices on its first call;
 * tests overwrite its members, and ResetServices rebuilds it to undo them. ProgramFolder reads the
 * set in use and falls back to the running program's folder when its folder is empty.
 */
#include "shell/MenuServices.h"

#include "annotate/FavoritesDialog.h"
#include "texts/AboutForm.h"
#include "texts/QuickGuide.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace MenuServices {

namespace {

// The platform's save dialog: default extension "bmp", the bitmap filter,
// opened in the suggested file's folder on its name. Overwriting is asked about by the caller,
// which also knows the files that must never be overwritten.
QString ChooseBmpFileInDialog(QWidget* owner, const QString& suggestedName) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    dialog.setNameFilter(QStringLiteral("Bitmap *.BMP (*.BMP *.bmp)"));
    // The dialog itself never asks about overwriting; MayWriteBmp asks after it closes and also
    // refuses protected names.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QFileInfo suggested(suggestedName);
    // A bare file name has path "." and leaves the dialog in its default folder; any other path
    // opens the dialog in the suggested file's folder.
    if (!suggested.path().isEmpty() && suggested.path() != QStringLiteral(".")) dialog.setDirectory(suggested.path());
    dialog.selectFile(suggested.fileName());
    // A cancel, or an accept with no file selected, returns an empty text, which the caller takes
    // as nothing chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void ExecPopup(QMenu& menu, const QPoint& globalPos) { menu.exec(globalPos); }

void ShowFavoritesDialog(MForm& owner, FavoritesMode mode, const QString& suggestedName, const QPoint& topLeft) {
    frmFavorites dialog(&owner);
    dialog.move(topLeft);
    if (mode == FavoritesMode::Add) {
        dialog.AddFav(suggestedName);
    } else {
        dialog.DelFav();
    }
    dialog.exec();
}

Services ProgramServices() {
    Services services;
    services.ChooseBmpFile = ChooseBmpFileInDialog;
    services.PopupMenu = ExecPopup;
    services.ShowQuickGuide = [](MForm& owner) { ::ShowQuickGuide(owner); };
    services.ShowAbout = ShowAboutBox;
    services.ShowFavorites = ShowFavoritesDialog;
    return services;
}

}  // namespace

Services& Current() {
    // Built on the first call only; later calls return the same object, so members replaced
    // through it stay in force until ResetServices.
    static Services services = ProgramServices();
    return services;
}

void ResetServices() { Current() = ProgramServices(); }

QString ProgramFolder() {
    const QString& folder = Current().ProgramFolder;
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

}  // namespace MenuServices

// What the menu and toolbar commands ask of the world outside the main
// window: the save dialog, a popup menu, the quick guide, the about box and
// the favourites dialog, and the program folder the help pages stand in.
// Each is one replaceable function, so tests can answer them without a
// modal loop. Pages are opened through platform/DocumentLauncher.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class MForm;
class QMenu;
class QWidget;

namespace MenuServices {

enum class FavoritesMode { Add, Delete };

struct Services {
    // The save dialog of Save Image as BMP, opened on suggestedName (a path:
    // the dialog opens in its folder); returns
    // the chosen path, or an empty text when the dialog was cancelled.
    std::function<QString(QWidget* owner, const QString& suggestedName)> ChooseBmpFile;
    // Shows menu as a popup at a screen position and returns when it closed.
    std::function<void(QMenu& menu, const QPoint& globalPos)> PopupMenu;
    // The quick guide, modal, owned by the main window; opened from the Help
    // menu it leaves the start-up sequencer alone once the start is over.
    std::function<void(MForm& owner)> ShowQuickGuide;
    // The about box, modal, owned by the main window.
    std::function<void(MForm& owner)> ShowAbout;
    // The favourites dialog, modal, owned by the main window, placed with its
    // top-left corner at topLeft; in Add mode it offers suggestedName.
    std::function<void(MForm& owner, FavoritesMode mode, const QString& suggestedName, const QPoint& topLeft)>
        ShowFavorites;
    // The program folder; empty: the folder of the running program.
    QString ProgramFolder;
};

// The services in use; tests replace members for their run.
Services& Current();

// Brings back the program's own services.
void ResetServices();

// The program folder the help pages and language packs are looked for in.
QString ProgramFolder();

}  // namespace MenuServices

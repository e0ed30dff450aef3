// Folders of a run: the private temporary folder and the favourites folder.
#pragma once

#include <QString>

// A temporary folder of this run only, with a trailing "/", removed with
// everything in it when the program ends; empty when none could be made.
QString PrivateTempFolder();

// The favourites folder, with a trailing "/": "Favorites" in the program
// folder, made when missing; when it cannot be made or written to there, the
// same folder under the per-user data folder (made when missing). Failing
// that too, the per-user path is still returned.
QString PrepareFavoritesFolder(const QString& programFolder, const QString& userDataFolder);

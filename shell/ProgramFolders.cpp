#include "shell/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

QString WithTrailingSlash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// Makes the folder when it is missing; true when it is there and writable.
bool UsableFolder(const QString& path) {
    if (!QDir().mkpath(path)) return false;
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

}  // namespace

QString PrivateTempFolder() {
    // Made on first use and kept for the whole run; its destructor at exit
    // removes it, so only this run's own files go.
    static const std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>();
    return folder->isValid() ? WithTrailingSlash(folder->path()) : QString();
}

QString PrepareFavoritesFolder(const QString& programFolder, const QString& userDataFolder) {
    const QString besideProgram = WithTrailingSlash(programFolder) + QStringLiteral("Favorites");
    if (UsableFolder(besideProgram)) return WithTrailingSlash(besideProgram);
    const QString perUser = WithTrailingSlash(userDataFolder) + QStringLiteral("Favorites");
    UsableFolder(perUser);
    return WithTrailingSlash(perUser);
}

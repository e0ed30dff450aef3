/*
 * Turns the single command-line argument into a folder to open, or a one-line reason for starting
 * without one. It also holds this run's command line in a global until the start-up sequencer
 * reads it.
 */
#include "shell/CommandLine.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString g_programCommandLine;

// The path as it was meant: without double quotes, without blanks around
// it, and without the "###" marker some launchers put in front.
QString CleanArgument(const QString& commandLine) {
    QString path = commandLine;
    // Every double quote is removed, not only those around the path.
    path.remove(QLatin1Char('"'));
    path = path.trimmed();
    // For example, "### /data/p1" becomes "/data/p1".
    if (path.startsWith(QLatin1String("###"))) path = path.mid(3).trimmed();
    return path;
}

bool IsImageFileName(const QString& path) {
    return path.endsWith(QLatin1String(".ima"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".ami"), Qt::CaseInsensitive);
}

}  // namespace

CommandLineFolder FolderFromCommandLine(const QString& commandLine, const QString& currentDirectory) {
    const QString path = CleanArgument(commandLine);
    if (path.isEmpty()) return {};

    // A relative path is resolved against currentDirectory; an absolute path is used as it is.
    const QFileInfo info(QDir(currentDirectory), path);
    if (info.isDir()) return {QDir::cleanPath(info.absoluteFilePath()), {}};
    // An image file gives the folder that contains it; other existing files are refused below.
    if (info.isFile() && IsImageFileName(path)) return {QDir::cleanPath(info.absolutePath()), {}};

    const QString why = info.exists() ? QStringLiteral("is neither a folder nor an image file")
                                      : QStringLiteral("does not exist");
    return {{}, QStringLiteral("\"%1\" %2; starting without a folder.").arg(path, why)};
}

QString JoinCommandLineArguments(const QStringList& argumentsAfterProgram) {
    return argumentsAfterProgram.join(QLatin1Char(' '));
}

void SetProgramCommandLine(const QString& commandLine) { g_programCommandLine = commandLine; }

QString ProgramCommandLine() { return g_programCommandLine; }

// Making and looking at the kinds of folder entries a patient folder can
// hold: regular files, symbolic links, pipes, folders and device nodes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platformtest {

inline QByteArray Native(const QString& path) { return QFile::encodeName(path); }

inline bool MakeFile(const QString& path, const QByteArray& bytes, mode_t mode = 0644) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    file.close();
    return ::chmod(Native(path).constData(), mode) == 0;
}

inline bool MakeLink(const QString& target, const QString& link) {
    return ::symlink(Native(target).constData(), Native(link).constData()) == 0;
}

inline bool MakePipe(const QString& path) { return ::mkfifo(Native(path).constData(), 0666) == 0; }

// A character device like /dev/null, inside the test's own folder. Needs
// the right to make device nodes, which a container's root may lack.
inline bool MakeDeviceNode(const QString& path) {
    return ::mknod(Native(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// The file's bytes, or "(unreadable)"; never opens anything but a regular file.
inline QByteArray BytesOf(const QString& path) {
    struct stat info {};
    if (::stat(Native(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return "(unreadable)";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// "file", "link -> target", "pipe", "folder", "device", "missing" or "other".
inline QString KindOf(const QString& path) {
    struct stat info {};
    if (::lstat(Native(path).constData(), &info) != 0) return QStringLiteral("missing");
    if (S_ISREG(info.st_mode)) return QStringLiteral("file");
    if (S_ISLNK(info.st_mode)) return QStringLiteral("link -> ") + QFile::symLinkTarget(path);
    if (S_ISFIFO(info.st_mode)) return QStringLiteral("pipe");
    if (S_ISDIR(info.st_mode)) return QStringLiteral("folder");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return QStringLiteral("device");
    return QStringLiteral("other");
}

// Every entry of a folder, hidden ones included, sorted.
inline QStringList EntriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace platformtest

#include "annotate/NotesFile.h"

#include "platform/AnsiText.h"
#include "viewer/ViewerState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace NotesFile {

QString PathFor(const WindowRec& rec) {
    if (!InRange(rec.CurPatient, WindowRecLimits::kPatientSlots)) return {};
    const QString& key = rec.PatientKeys[rec.CurPatient];
    if (rec.Folder.isEmpty() || key.isEmpty()) return {};
    return rec.Folder + key + QStringLiteral(".txt");
}

ReadResult Read(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return {ReadState::Missing, {}};
    // Only a regular file is opened: a folder, a pipe or a device named like
    // the notes file is no note.
    if (!info.isFile() || info.size() > kMaxFileBytes) return {ReadState::Unreadable, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {ReadState::Unreadable, {}};
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes || file.error() != QFileDevice::NoError) return {ReadState::Unreadable, {}};
    return {ReadState::Read, Decode(bytes)};
}

QString Decode(const QByteArray& bytes) { return AnsiText::FromFileBytes(bytes); }

WriteResult Write(const QString& path, const QString& text) {
    if (text.isEmpty() && !QFileInfo::exists(path)) return {true, {}};
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return {true, {}};
    return {false, QStringLiteral("The note could not be saved in %1 (%2). It stays in the Notes box.")
                       .arg(QDir::toNativeSeparators(path), file.errorString())};
}

}  // namespace NotesFile

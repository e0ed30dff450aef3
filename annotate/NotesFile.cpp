#include "annotate/NotesFile.h"

#include "platform/AnsiText.h"
#include "platform/AtomicFile.h"
#include "viewer/ViewerState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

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

ReadResult ForBox(ReadResult read) {
    read.text = WithNewlines(read.text);
    if (LongestLine(read.text) > kMaxLineChars) return {ReadState::Unreadable, {}};
    return read;
}

qsizetype LongestLine(QStringView text) {
    qsizetype longest = 0;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) end = text.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

QString WithNewlines(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

QString Decode(const QByteArray& bytes) {
    // A byte order mark stays part of the note, so a note that is saved
    // again leaves its file as it was.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return AnsiText::FromWindows1252(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QByteArray Encode(const QString& text) { return QString(text).replace(u'\n', QStringLiteral("\r\n")).toUtf8(); }

WriteResult Write(const QString& path, const QString& text) {
    if (text.isEmpty() && !QFileInfo::exists(path)) return {true, {}};
    const AtomicFile::Result saved = AtomicFile::Replace(path, Encode(text));
    if (saved.written) return {true, {}};
    return {false, QStringLiteral("The note could not be saved in %1 (%2).")
                       .arg(QDir::toNativeSeparators(path), saved.error)};
}

}  // namespace NotesFile

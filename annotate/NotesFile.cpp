#include "annotate/NotesFile.h"

#include "platform/AnsiText.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "viewer/ViewerState.h"

#include <QDir>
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
    // Only a regular file is read: a folder, a pipe or a device named like
    // the notes file is no note, and a pipe never blocks the reading.
    const RegularFile::Contents file = RegularFile::Read(path, kMaxFileBytes);
    switch (file.outcome) {
        case RegularFile::Outcome::Read: return {ReadState::Read, Decode(file.bytes)};
        case RegularFile::Outcome::Missing: return {ReadState::Missing, {}};
        default: return {ReadState::Unreadable, {}};
    }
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
    const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
    return AnsiText::FromCodePage(view, AnsiText::DetectCodePage(view));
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

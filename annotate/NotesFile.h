// Notes files: one plain text file per patient beside the patient's image
// files, named after the patient key ("ABC" in /scans/ has /scans/ABC.txt).
// The whole file is the note. Notes are written as UTF-8 with CR LF line
// ends, as a text box on Windows holds them, so a note on shared media reads
// the same there; CR LF, LF and a lone CR all read as line ends. A file that
// is not valid UTF-8 (written on the original Windows system) is read in the
// Windows code page it was most likely written in (platform/AnsiText).
#pragma once

#include "viewer/WindowRec.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace NotesFile {

// Notes files above this size are not read (nor written over): a note typed
// by hand stays far below it.
constexpr int64_t kMaxFileBytes = 1024 * 1024;

// A note with a longer line is not shown (nor written over): laying out a
// line costs the box time for every typed letter, and a line of a megabyte
// took minutes. The box shows lines this long unwrapped, a letter typed in
// one costing milliseconds.
constexpr qsizetype kMaxLineChars = 20000;

// The notes file of the record's current patient: Folder, the patient key
// and ".txt". Empty when the record names no patient (no folder, no key, or
// a current patient outside the record).
QString PathFor(const WindowRec& rec);

enum class ReadState {
    Missing,     // no file of that name: an empty note
    Read,        // text holds the note
    Unreadable,  // not a regular file, cannot be opened or read, too large
};

struct ReadResult {
    ReadState state = ReadState::Missing;
    QString text;
};

ReadResult Read(const QString& path);

inline bool operator==(const ReadResult& a, const ReadResult& b) { return a.state == b.state && a.text == b.text; }

// A note read as the box shows it: every line end as "\n". A note with a
// line longer than kMaxLineChars is Unreadable.
ReadResult ForBox(ReadResult read);

// The length of the longest line of text (lines separated by "\n").
qsizetype LongestLine(QStringView text);

// Text with CR LF, LF or a lone CR between lines, with "\n" between them.
QString WithNewlines(const QString& text);

// The note held by a file's bytes: UTF-8 (a byte order mark kept) when the
// bytes are valid UTF-8, else the detected Windows code page.
QString Decode(const QByteArray& bytes);

// The bytes a note is written as: UTF-8, each "\n" as CR LF.
QByteArray Encode(const QString& text);

struct WriteResult {
    bool written = false;
    QString error;  // one message naming the file; empty when written
};

// Makes the file hold exactly text, each "\n" written as CR LF. An empty
// note empties an existing file and makes no new one. The file is replaced
// only once the new content is completely written, so a failed write leaves
// the old note whole.
WriteResult Write(const QString& path, const QString& text);

}  // namespace NotesFile

// Reading a patient's notes file, on fuzzed file contents: the bytes are
// written as the notes file and read the way the notes panel reads it.
//
// Findings besides crashes and sanitizer reports: a small regular file that
// is not read as its decoded bytes; a note shown in the box with a CR or a
// line over the limit; a shown note that, written back as a save writes it,
// reads as another text.
#include "annotate/NotesFile.h"
#include "tests/fuzz/FuzzScratch.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path path = fuzz::ScratchFolder::Path() / "P0042.txt";
    if (!fuzz::WriteFile(path, data, size)) fuzz::Fail("cannot write the notes file");
    const QString notesPath = QString::fromStdString(path.string());
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const NotesFile::ReadResult read = NotesFile::Read(notesPath);
    fuzz::Check(read.state == NotesFile::ReadState::Read, "a small regular file was not read");
    fuzz::Check(read.text == NotesFile::Decode(bytes), "the note is not the file's decoded bytes");

    const NotesFile::ReadResult shown = NotesFile::ForBox(read);
    if (shown.state != NotesFile::ReadState::Read) return 0;
    fuzz::Check(!shown.text.contains(u'\r'), "a line end is shown as a CR");
    fuzz::Check(NotesFile::LongestLine(shown.text) <= NotesFile::kMaxLineChars, "too long a line is shown");

    // Written back as a save writes it, the note reads as itself.
    const QString writtenBack = NotesFile::Decode(NotesFile::Encode(shown.text));
    const NotesFile::ReadResult again = NotesFile::ForBox({NotesFile::ReadState::Read, writtenBack});
    fuzz::Check(again.state == NotesFile::ReadState::Read && again.text == shown.text,
                "a note written back reads as another text");
    return 0;
}

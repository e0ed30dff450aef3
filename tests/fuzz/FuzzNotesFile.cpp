// Reading a patient's notes file, on fuzzed file contents: the bytes are
// written as the notes file and read the way the notes panel reads it.
//
// Findings besides crashes and sanitizer reports: a small regular file that
// is not read as its decoded bytes; a note that, written back as a save
// writes it, reads as another text.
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

    // Written back (the bytes a save writes), the note reads as itself.
    fuzz::Check(NotesFile::Decode(read.text.toUtf8()) == read.text, "a note written back reads as another text");
    return 0;
}

/*
 * Tests NotesFile's static helpers against real files in a fresh temporary folder. PathFor builds
 * a notes path from a window record. Write stores a note with CR LF line ends, and Read tells a
 * missing file from an unreadable one. ForBox also turns away a note whose line is too long for
 * the box. Round trips check that Read and ForBox give back exactly what Write stored. Failure
 * cases check that a failed write names the file and leaves the old bytes, with no stray file
 * beside them.
 */
#include "annotate/NotesFile.h"

#include "tests/support/TestFolders.h"

#include "tests/annotate/TestFiles.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using annotatetest::Content;
using annotatetest::Put;

// Each test gets its own QTemporaryDir, removed with the fixture, so files from one test never
// reach another.
class NotesFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Most tests use the single default name, so each Write replaces the file the previous case
    // left.
    QString Path(const QString& name = "ABC.txt") const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// Before CurPatient is set, PathFor already uses slot 0, giving folder plus key plus ".txt".
TEST(NotesPath, IsThePatientFolderAndKeyWhenAPatientIsNamed) {
    WindowRec rec;
    rec.Folder = "/scans/";
    rec.PatientKeys[0] = "P0042";
    rec.PatientKeys[3] = "Q";
    EXPECT_EQ(NotesFile::PathFor(rec), "/scans/P0042.txt");
    // Key "Q" shows that no minimum key length or padding is applied.
    rec.CurPatient = 3;
    EXPECT_EQ(NotesFile::PathFor(rec), "/scans/Q.txt");  // shorter than 10 characters
    // Slot 1 holds no key, so there is no file to name and the result is empty.
    rec.CurPatient = 1;
    EXPECT_EQ(NotesFile::PathFor(rec), "");  // no key
    // Indexes outside the key slots, above or below, give an empty path.
    rec.CurPatient = 101;
    EXPECT_EQ(NotesFile::PathFor(rec), "");
    rec.CurPatient = -1;
    EXPECT_EQ(NotesFile::PathFor(rec), "");
    EXPECT_EQ(NotesFile::PathFor(WindowRec{}), "");  // a window that never held a patient
}

// Every "\n" in the note becomes "\r\n" on disc, and other text, including blanks and non-ASCII
// characters, is stored as its UTF-8 bytes.
TEST_F(NotesFiles, HoldExactlyTheNoteWrittenWithWindowsLineEnds) {
    const struct { QString note; QByteArray bytes; } cases[] = {
        {"short", "short"},
        {"Two lines\nand a third\n\nafter a blank one\n", "Two lines\r\nand a third\r\n\r\nafter a blank one\r\n"},
        {"Größe 40 mm – Kontrolle ✓, no-break\u00A0space, 日本", "Größe 40 mm – Kontrolle ✓, no-break\u00A0space, 日本"},
        {"  leading and trailing blanks  ", "  leading and trailing blanks  "},
        {"\n", "\r\n"},
    };
    for (const auto& c : cases) {
        const NotesFile::WriteResult written = NotesFile::Write(Path(), c.note);
        ASSERT_TRUE(written.written) << written.error.toStdString();
        EXPECT_EQ(Content(Path()), c.bytes);
        const NotesFile::ReadResult read = NotesFile::ForBox(NotesFile::Read(Path()));
        EXPECT_EQ(read.state, NotesFile::ReadState::Read);
        EXPECT_EQ(read.text, c.note);
    }
}

// Read followed by ForBox gives "\n" for CR LF, a lone LF and a lone CR alike, and an empty line
// stays an empty line.
TEST_F(NotesFiles, EveryLineEndReadsAsALineBreak) {
    const struct { const char* what; QByteArray bytes; } cases[] = {
        {"CR LF", "one\r\ntwo\r\n\r\nfour"},
        {"LF", "one\ntwo\n\nfour"},
        {"CR", "one\rtwo\r\rfour"},
        {"mixed", "one\r\ntwo\r\nfour"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Put(Path(), c.bytes));
        const NotesFile::ReadResult read = NotesFile::ForBox(NotesFile::Read(Path()));
        EXPECT_EQ(read.state, NotesFile::ReadState::Read) << c.what;
        // The "mixed" bytes hold no empty line, so three lines are expected instead of four.
        EXPECT_EQ(read.text, std::string(c.what) == "mixed" ? "one\ntwo\nfour" : "one\ntwo\n\nfour") << c.what;
    }
}

// A line the box would take long to lay out is not shown, however short the
// file is; many short lines are.
TEST_F(NotesFiles, ANoteWithAVeryLongLineIsNotReadForTheBox) {
    // The limit is per line and counts characters. A line of exactly kMaxLineChars passes, one
    // more fails even after a short first line, and one megabyte of 9-character lines passes.
    // kMaxLineChars copies of the two-byte "ä" span twice as many bytes yet still pass.
    const struct { const char* what; QByteArray bytes; NotesFile::ReadState state; } cases[] = {
        {"the longest line shown", QByteArray(NotesFile::kMaxLineChars, 'a') + "\r\nb", NotesFile::ReadState::Read},
        {"one character more", "b\n" + QByteArray(NotesFile::kMaxLineChars + 1, 'a'), NotesFile::ReadState::Unreadable},
        {"a megabyte on one line", QByteArray(1000000, 'a'), NotesFile::ReadState::Unreadable},
        {"a megabyte of short lines", QByteArray(1000000 / 10, 'x').replace("x", "a short l\n"),
         NotesFile::ReadState::Read},
        {"multi-byte characters counted as characters",
         QByteArray("\xC3\xA4").repeated(NotesFile::kMaxLineChars), NotesFile::ReadState::Read},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Put(Path(), c.bytes));
        const NotesFile::ReadResult read = NotesFile::ForBox(NotesFile::Read(Path()));
        EXPECT_EQ(read.state, c.state) << c.what;
        // An Unreadable result never carries partial text.
        if (c.state == NotesFile::ReadState::Unreadable) EXPECT_TRUE(read.text.isEmpty()) << c.what;
    }
}

// 50 bytes then 20 bytes leave a 20-byte file, so a write replaces the whole content.
TEST_F(NotesFiles, AShorterNoteLeavesNoOldTail) {
    ASSERT_TRUE(NotesFile::Write(Path(), QString(50, 'a')).written);
    ASSERT_TRUE(NotesFile::Write(Path(), QString(20, 'b')).written);
    EXPECT_EQ(Content(Path()), QByteArray(20, 'b'));
}

// With no file, an empty note creates nothing. With a file, an empty note leaves a zero-byte file
// rather than deleting it.
TEST_F(NotesFiles, AnEmptyNoteEmptiesItsFileAndMakesNoNewOne) {
    ASSERT_TRUE(NotesFile::Write(Path(), "").written);
    EXPECT_FALSE(QFile::exists(Path()));
    ASSERT_TRUE(NotesFile::Write(Path(), "old note").written);
    ASSERT_TRUE(NotesFile::Write(Path(), "").written);
    EXPECT_TRUE(QFile::exists(Path()));
    EXPECT_EQ(Content(Path()), QByteArray());
}

TEST_F(NotesFiles, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
    EXPECT_EQ(NotesFile::Read(Path()).state, NotesFile::ReadState::Missing);

    // Bytes that are not valid UTF-8 are still read: 0xF6, 0xDF and 0x80 come back as ö, ß and €.
    ASSERT_TRUE(Put(Path("latin.txt"), "Gr\xF6\xDF" "e \x80 5"));
    const NotesFile::ReadResult latin = NotesFile::Read(Path("latin.txt"));
    EXPECT_EQ(latin.state, NotesFile::ReadState::Read);
    EXPECT_EQ(latin.text, "Größe € 5");

    // A byte order mark stays with the note, so saving it again changes nothing.
    const QByteArray marked = "\xEF\xBB\xBFnote";
    ASSERT_TRUE(Put(Path("marked.txt"), marked));
    const NotesFile::ReadResult withMark = NotesFile::Read(Path("marked.txt"));
    // Writing back the text Read returned restores the mark byte for byte, so Read keeps the mark
    // in its text.
    ASSERT_TRUE(NotesFile::Write(Path("marked.txt"), withMark.text).written);
    EXPECT_EQ(Content(Path("marked.txt")), marked);

    // A folder, a FIFO, a dangling link, a 50 MiB sparse file and an unopenable file must each
    // read as Unreadable.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Path("nowhere"), Path("dangling.txt")));
    QFile large(Path("large.txt"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(50 * 1024 * 1024));
    large.close();
    const bool unopenable = testfolders::MakeUnopenable(Path("locked.txt"));

    for (const char* name : {"folder.txt", "pipe.txt", "dangling.txt", "large.txt", "locked.txt"}) {
        // The locked case is skipped only when the helper could not make the file unopenable.
        if (std::string(name) == "locked.txt" && !unopenable) continue;
        const NotesFile::ReadResult read = NotesFile::Read(Path(name));
        EXPECT_EQ(read.state, NotesFile::ReadState::Unreadable) << name;
        EXPECT_TRUE(read.text.isEmpty()) << name;
    }
}

TEST_F(NotesFiles, AWriteThatFailsNamesTheFileAndKeepsTheOldNote) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.txt"));
    // The cases are a folder at the file's path, a missing parent folder and a kernel folder where
    // files cannot be created.
    const struct { const char* what; QString path; } cases[] = {
        {"a folder named like the notes file", Path("folder.txt")},
        {"a folder that does not exist", Path("missing/ABC.txt")},
        {"a folder no file can be made in", "/proc/sys/vm/ABC.txt"},
    };
    for (const auto& c : cases) {
        const NotesFile::WriteResult written = NotesFile::Write(c.path, "note");
        EXPECT_FALSE(written.written) << c.what;
        // The message holds the path in native separators.
        EXPECT_TRUE(written.error.contains(QDir::toNativeSeparators(c.path))) << c.what;
    }
    EXPECT_TRUE(QFileInfo(Path("folder.txt")).isDir());

    // A root process can write a read-only file, so the refused write cannot be shown then.
    if (geteuid() == 0) GTEST_SKIP() << "this process runs as root, which may write over a read-only file, so the refused write "
                                     "cannot be shown here";
    ASSERT_TRUE(Put(Path(), "old note"));
    QFile::setPermissions(Path(), QFileDevice::ReadOwner);
    EXPECT_FALSE(NotesFile::Write(Path(), "new note").written);
    EXPECT_EQ(Content(Path()), "old note");
}

// The size limit lives only inside the braces, so the checks below read the file without it.
TEST_F(NotesFiles, AWriteCutShortByAFullDiscKeepsTheOldNote) {
    ASSERT_TRUE(Put(Path(), "old note"));
    NotesFile::WriteResult written;
    {
        const FileSizeLimit full(16);
        ASSERT_TRUE(full.Active());
        written = NotesFile::Write(Path(), "a new note longer than the disc has room for");
    }
    EXPECT_FALSE(written.written);
    EXPECT_TRUE(written.error.contains(QDir::toNativeSeparators(Path()))) << written.error.toStdString();
    EXPECT_EQ(Content(Path()), "old note");
    // After the failed write, no other file, hidden ones included, is left in the folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"ABC.txt"}));
}

}  // namespace

/*
 * Tests for writing a WindowRec as CRLF text with one value per line, reading such text back with
 * the failing line reported, and saving, loading, listing and naming favourites files in a folder.
 * Write turns a record into bytes, and Read parses those bytes into an existing record, filling
 * only the slots the file holds. RangeProblem checks counts against current indices, and
 * SettleLoadedRecord rebuilds image names and ends a drag or freehand. DistinctRecord gives each
 * line a value that differs from its neighbours', so a value written to the wrong line shows as a
 * failure.
 */
#include "annotate/FavoritesFile.h"

#include "tests/annotate/FavoriteFixtures.h"

#include "tests/annotate/TestFiles.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <memory>
#include <string_view>

namespace {

using annotatetest::Content;
using annotatetest::Put;

using favtest::DistinctRecord;
using favtest::FirstLines;
using favtest::Lines;
using favtest::WithLine;

// Wraps the bytes without copying them, so the view is good only while `bytes` lives and is
// unchanged.
std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

// A record whose every value differs from DistinctRecord's.
std::unique_ptr<WindowRec> SentinelRecord() {
    auto r = std::make_unique<WindowRec>();
    r->Content = -7;
    r->Folder = "sentinel";
    for (QString& text : r->PatientNumbers) text = "sentinel";
    for (QString& text : r->PatientKeys) text = "sentinel";
    for (QString& text : r->StudyKeys) text = "sentinel";
    for (QString& text : r->ImageNames) text = "sentinel";
    for (auto& study : r->Geometry) {
        for (ImageGeometry& g : study) {
            g.SlicePosition = -7;
            g.Orientation = "sentinel";
            g.PosZ = -7;
        }
    }
    r->StudyImageCount.fill(-7);
    for (QString& text : r->HeaderText) text = "sentinel";
    for (QString& text : r->FolderFiles) text = "sentinel";
    r->DispScale = -7;
    r->FreehandMaxY = -7;
    return r;
}

// The parsed record is thrown away; only the ok flag counts.
bool ReadsWhole(const QByteArray& file) {
    auto into = std::make_unique<WindowRec>();
    return FavoritesFile::Read(View(file), *into).ok;
}

TEST(FavoritesFile, HoldsEveryValueAtItsLine) {
    const std::unique_ptr<WindowRec> rec = std::make_unique<WindowRec>(DistinctRecord());
    const QByteArray file = FavoritesFile::Write(*rec);
    const QList<QByteArray> lines = Lines(file);
    // This is an ASSERT because the table below indexes `lines` up to 13223. The count is 231
    // leading lines, then 12 × 90 × 11 geometry lines ending at 12111, then the rest.
    ASSERT_EQ(lines.size(), 13223);
    // A count of CR LF pairs equal to the line count means every line, the last one included, ends
    // with CR LF.
    EXPECT_EQ(file.count("\r\n"), 13223);
    EXPECT_TRUE(file.endsWith("\r\n"));

    // Element (s, i) of the geometry starts at line 232 + 11 * (90 * s + i).
    const auto geometry = [](int s, int i) { return 232 + 11 * (90 * s + i); };
    // Pins the notation: texts in double quotes, fractions without a leading zero (".25", ".017"),
    // exponents as "3E-05" and "1E+20", and Booleans as #TRUE#/#FALSE#.
    const struct { int line; const char* text; } expected[] = {
        {1, "1"}, {2, "2"}, {3, "\"/scans/patients/\""}, {4, "\"N0\""}, {5, "\"K0\""}, {6, "\"N1\""},
        {202, "\"N99\""}, {203, "\"K99\""}, {204, "98"}, {205, "41"},
        {206, "\"K41-0-\""}, {217, "\"K41-11-\""}, {218, "12"}, {219, "7"},
        {220, "\"K41-7-1.ima\""}, {231, "\"K41-7-12.ima\""},
        {geometry(0, 0), "0"}, {geometry(0, 0) + 1, "0"}, {geometry(0, 0) + 2, "\"Tra\""},
        {geometry(3, 17), "317"}, {geometry(3, 17) + 1, "-20"}, {geometry(3, 17) + 2, "\"Sag\""},
        {geometry(3, 17) + 3, "\"COR\""}, {geometry(3, 17) + 4, "\"S3\""}, {geometry(3, 17) + 5, "17"},
        {geometry(3, 17) + 6, "-3"}, {geometry(3, 17) + 7, "\"R3.17\""}, {geometry(3, 17) + 8, "5.125"},
        {geometry(3, 17) + 9, "-1.5"}, {geometry(3, 17) + 10, ".017"},
        {geometry(11, 89), "1189"}, {12111, ".089"},
        {12112, "90"}, {12123, "79"}, {12124, "#TRUE#"},
        {12125, "\"K41\""}, {12126, "\"Desc 0\""}, {12127, "\"90\""}, {12128, "\"Ori 0\""},
        {12169, "\"K41\""}, {12170, "\"Desc 11\""}, {12171, "\"79\""}, {12172, "\"Ori 11\""},
        {12173, "90"}, {12174, "29"}, {12175, "-12.5"}, {12176, ".25"}, {12177, "3"}, {12178, "4"},
        {12179, "5"}, {12180, "6"}, {12181, "254"}, {12182, "253"},
        {12183, "\"H0\""}, {12203, "\"H20\""}, {12204, "256"}, {12205, "-1"}, {12206, "-1000"},
        {12207, "\"F0.ima\""}, {13206, "\"F999.ima\""}, {13207, "1000"},
        {13208, "100"}, {13209, "101"}, {13210, "102"}, {13211, "1.5"}, {13212, "-2.25"}, {13213, "#TRUE#"},
        {13214, "1.25"}, {13215, "3E-05"}, {13216, "#FALSE#"}, {13217, "2"},
        {13218, "10.5"}, {13219, "11.5"}, {13220, "12.5"}, {13221, "13.5"}, {13222, "14.5"}, {13223, "1E+20"},
    };
    // Streaming the line number names the line that failed among the roughly 80 checks.
    for (const auto& e : expected) EXPECT_EQ(lines[e.line - 1], e.text) << "line " << e.line;
}

TEST(FavoritesFile, ReadsBackIntoARecordAndLeavesWhatItDoesNotHold) {
    const std::unique_ptr<WindowRec> saved = std::make_unique<WindowRec>(DistinctRecord());
    const QByteArray file = FavoritesFile::Write(*saved);
    const std::unique_ptr<WindowRec> read = SentinelRecord();

    const FavoritesFile::ReadStatus status = FavoritesFile::Read(View(file), *read);

    ASSERT_TRUE(status.ok) << status.problem.toStdString();
    // Writing the filled record again gives identical bytes only if every value the file holds
    // landed in its own field.
    EXPECT_EQ(FavoritesFile::Write(*read), file);  // every value the file holds
    EXPECT_EQ(read->PatientNumbers[99], "N99");
    // 11 + 89/8 = 22.125 is exact in binary, so an exact comparison is sound.
    EXPECT_EQ(read->Geometry[11][89].PosX, 11 + 89 / 8.0);
    EXPECT_EQ(read->FreehandMaxY, 1e20f);
    // Elements beyond the file's counts keep what the record held.
    EXPECT_EQ(read->PatientNumbers[100], "sentinel");
    EXPECT_EQ(read->PatientKeys[100], "sentinel");
    EXPECT_EQ(read->StudyKeys[12], "sentinel");
    EXPECT_EQ(read->ImageNames[12], "sentinel");
    EXPECT_EQ(read->ImageNames[90], "sentinel");
    // The file holds 12 studies of 90 images, so study 12 and image 90 lie past its slots.
    EXPECT_EQ(read->Geometry[12][0].SlicePosition, -7);
    EXPECT_EQ(read->Geometry[0][90].Orientation, "sentinel");
    EXPECT_EQ(read->StudyImageCount[12], -7);
    EXPECT_EQ(read->HeaderText[21], "sentinel");
    EXPECT_EQ(read->FolderFiles[1000], "sentinel");
}

TEST(FavoritesFile, ReadsBothNotationsOfAFractionAndAnyLineEnd) {
    const QByteArray file = FavoritesFile::Write(DistinctRecord());
    auto read = std::make_unique<WindowRec>();
    ASSERT_TRUE(FavoritesFile::Read(View(WithLine(file, 12176, "0.5")), *read).ok);
    EXPECT_EQ(read->DispScale, 0.5f);
    ASSERT_TRUE(FavoritesFile::Read(View(WithLine(file, 12176, ".5")), *read).ok);
    EXPECT_EQ(read->DispScale, 0.5f);

    QByteArray unixEnds = file;
    // LF-only line ends must read as well as CR LF.
    unixEnds.replace("\r\n", "\n");
    EXPECT_TRUE(ReadsWhole(unixEnds));
    // Bytes after the 13223rd line are ignored.
    EXPECT_TRUE(ReadsWhole(file + "anything after the last value"));
}

TEST(FavoritesFile, TextsWithLineBreaksOrQuotesStayOnTheirLine) {
    auto rec = std::make_unique<WindowRec>(DistinctRecord());
    rec->HeaderText[0] = "two\r\nlines and a \"quote\"";
    rec->Folder = "/déjà vu/";
    const QByteArray file = FavoritesFile::Write(*rec);

    EXPECT_EQ(Lines(file).size(), 13223);
    EXPECT_EQ(Lines(file)[12182], "\"two lines and a 'quote'\"");
    auto read = std::make_unique<WindowRec>();
    ASSERT_TRUE(FavoritesFile::Read(View(file), *read).ok);
    // Non-ASCII text round-trips through Write and Read unchanged.
    EXPECT_EQ(read->Folder, "/déjà vu/");
}

TEST(FavoritesFile, AFileThatIsNotUtf8IsReadAsWindows1252) {
    const QByteArray file = WithLine(FavoritesFile::Write(DistinctRecord()), 3, "\"/d\xE9j\xE0 vu/\"");
    auto read = std::make_unique<WindowRec>();
    ASSERT_TRUE(FavoritesFile::Read(View(file), *read).ok);
    EXPECT_EQ(read->Folder, "/déjà vu/");
}

TEST(FavoritesFile, RefusesABadValueOrACountOutOfRange) {
    const QByteArray good = FavoritesFile::Write(DistinctRecord());
    const struct {
        const char* what;
        QByteArray file;
        // failingLine is the 1-based line where parsing stops; 0 means every line parsed and the
        // range check refused the record.
        int failingLine;  // 0: the range check
    } cases[] = {
        {"empty file", QByteArray(), 1},
        {"cut after line 1", FirstLines(good, 1), 2},
        {"cut after line 231", FirstLines(good, 231), 232},
        {"cut within the geometry", FirstLines(good, 5000), 5001},
        {"cut before the last line", FirstLines(good, 13222), 13223},
        {"cut within the last value", good.chopped(3), 13223},
        {"last line without its end", good.chopped(2), 13223},
        {"a word in a number field", WithLine(good, 204, "many"), 204},
        {"70000 in a 16-bit field", WithLine(good, 1, "70000"), 1},
        {"70000 in a geometry field", WithLine(good, 232, "70000"), 232},
        {"NaN in a single", WithLine(good, 12175, "NaN"), 12175},
        {"NaN in a double", WithLine(good, 240, "NaN"), 240},
        {"a single beyond its range", WithLine(good, 12176, "1E+39"), 12176},
        {"a double beyond its range", WithLine(good, 13214, "1E+309"), 13214},
        {"a missing closing quote", WithLine(good, 3, "\"/scans/patients/"), 3},
        {"a text without quotes", WithLine(good, 220, "K41-7-1.ima"), 220},
        {"a Boolean that is a word", WithLine(good, 12124, "yes"), 12124},
        {"500 patients", WithLine(good, 204, "500"), 0},
        {"a negative count", WithLine(good, 218, "-1"), 0},
        {"current patient beyond its count", WithLine(good, 205, "98"), 0},
        {"current study beyond its count", WithLine(good, 219, "12"), 0},
        {"current image beyond its count", WithLine(WithLine(good, 12173, "30"), 12174, "30"), 0},
        {"a negative current image", WithLine(good, 12174, "-1"), 0},
        {"13 studies", WithLine(good, 218, "13"), 0},
        {"91 images", WithLine(good, 12173, "91"), 0},
        {"91 images in a study", WithLine(good, 12115, "91"), 0},
        {"1001 files", WithLine(good, 13207, "1001"), 0},
    };
    for (const auto& c : cases) {
        // A fresh record per case keeps one case's partial read from affecting the next.
        auto into = std::make_unique<WindowRec>();
        const FavoritesFile::ReadStatus status = FavoritesFile::Read(View(c.file), *into);
        EXPECT_FALSE(status.ok) << c.what;
        EXPECT_EQ(status.line, c.failingLine) << c.what << ": " << status.problem.toStdString();
        EXPECT_FALSE(status.problem.isEmpty()) << c.what;
    }
}

TEST(FavoritesFile, ACutAtAnyLineOrWithinItFails) {
    const QByteArray good = FavoritesFile::Write(DistinctRecord());
    // The loop tests every 97th line, about 137 cuts in all, rather than all 13222.
    for (int line = 1; line < 13223; line += 97) {
        const QByteArray cut = FirstLines(good, line);
        EXPECT_FALSE(ReadsWhole(cut)) << "after line " << line;
        // chopped(1) removes only the LF, so the last line ends in a bare CR.
        EXPECT_FALSE(ReadsWhole(cut.chopped(1))) << "within line " << line;
    }
}

// A count of zero with index zero is in range, but index 1 with no images is not; an empty string
// means no problem.
TEST(FavoritesFile, EmptyCountsWithIndexZeroAreInRange) {
    auto rec = std::make_unique<WindowRec>();
    EXPECT_TRUE(FavoritesFile::RangeProblem(*rec).isEmpty());
    rec->CurImage = 1;
    EXPECT_FALSE(FavoritesFile::RangeProblem(*rec).isEmpty());
}

class FavoritesFolder : public ::testing::Test {
protected:
    // The ASSERT stops the test if no temporary folder could be made; QTemporaryDir deletes the
    // folder and its contents when the fixture is destroyed.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(FavoritesFolder, SavesAndReadsAFile) {
    const std::unique_ptr<WindowRec> rec = std::make_unique<WindowRec>(DistinctRecord());
    const FavoritesFile::SaveResult saved = FavoritesFile::Save(Path("one.fav"), *rec);
    ASSERT_TRUE(saved.saved) << saved.error.toStdString();
    // The file on disc holds exactly Write's bytes.
    EXPECT_EQ(Content(Path("one.fav")), FavoritesFile::Write(*rec));

    auto window = std::make_unique<WindowRec>();
    EXPECT_TRUE(FavoritesFile::LoadFile(Path("one.fav"), *window).ok);
    // LoadFile's result matches only after the saved record is settled too, and DistinctRecord's
    // DragActive true comes back false.
    FavoritesFile::SettleLoadedRecord(*rec);  // what a window makes of the saved record
    EXPECT_EQ(FavoritesFile::Write(*window), FavoritesFile::Write(*rec));
    EXPECT_FALSE(window->DragActive);
}

TEST_F(FavoritesFolder, LoadsNothingFromWhatIsNoFavouritesFile) {
    const std::unique_ptr<WindowRec> window = SentinelRecord();
    const QByteArray before = FavoritesFile::Write(*window);
    EXPECT_FALSE(FavoritesFile::LoadFile(Path("missing.fav"), *window).ok);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.fav"));
    EXPECT_FALSE(FavoritesFile::LoadFile(Path("folder.fav"), *window).ok);
    // A large file is not read at all (a good file with a long tail).
    QFile large(Path("large.fav"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    large.write(FavoritesFile::Write(DistinctRecord()));
    // Extends the good file one byte past kMaxFileBytes, so only its size can cause the refusal.
    ASSERT_TRUE(large.resize(FavoritesFile::kMaxFileBytes + 1));
    large.close();
    EXPECT_FALSE(FavoritesFile::LoadFile(Path("large.fav"), *window).ok);
    // None of the three failed loads changed any value the file format holds.
    EXPECT_EQ(FavoritesFile::Write(*window), before);
}

TEST_F(FavoritesFolder, AFailedSaveNamesTheFileAndLeavesTheOldOneWhole) {
    const std::unique_ptr<WindowRec> rec = std::make_unique<WindowRec>(DistinctRecord());
    const FavoritesFile::SaveResult missingFolder = FavoritesFile::Save(Path("no/such.fav"), *rec);
    EXPECT_FALSE(missingFolder.saved);
    // The error names the file in native separators, as shown to a user.
    EXPECT_TRUE(missingFolder.error.contains(QDir::toNativeSeparators(Path("no/such.fav"))));

    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.fav"));
    EXPECT_FALSE(FavoritesFile::Save(Path("folder.fav"), *rec).saved);
    // Saving onto a folder fails and leaves the folder in place.
    EXPECT_TRUE(QFileInfo(Path("folder.fav")).isDir());

    if (geteuid() == 0) GTEST_SKIP() << "this process runs as root, which may write into a read-only folder, so the refused save "
                                     "cannot be shown here";
    ASSERT_TRUE(FavoritesFile::Save(Path("old.fav"), *rec).saved);
    const QByteArray old = Content(Path("old.fav"));
    // With owner read and execute only, nothing can be created or renamed in the folder.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    auto changed = std::make_unique<WindowRec>(*rec);
    changed->CurImage = 3;
    EXPECT_FALSE(FavoritesFile::Save(Path("old.fav"), *changed).saved);
    // Write permission is restored so the old file can be read and the temporary folder removed.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Content(Path("old.fav")), old);
}

TEST_F(FavoritesFolder, ASaveCutShortByAFullDiscLeavesTheOldFileWhole) {
    const std::unique_ptr<WindowRec> rec = std::make_unique<WindowRec>(DistinctRecord());
    ASSERT_TRUE(FavoritesFile::Save(Path("old.fav"), *rec).saved);
    const QByteArray old = Content(Path("old.fav"));
    auto changed = std::make_unique<WindowRec>(*rec);
    changed->CurImage = 3;

    FavoritesFile::SaveResult result;
    {
        // Save runs under a 4096-byte FileSizeLimit, well below the 13223-line file; the block
        // ends before the checks below.
        const FileSizeLimit full(4096);
        ASSERT_TRUE(full.Active());
        result = FavoritesFile::Save(Path("old.fav"), *changed);
    }
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(Path("old.fav")))) << result.error.toStdString();
    EXPECT_EQ(Content(Path("old.fav")), old);
    // Apart from old.fav, no partial or temporary file, hidden ones included, is left in the
    // folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.fav"}));
}

TEST_F(FavoritesFolder, ListsTheFavouritesFilesInListOrder) {
    for (const char* name : {"b.fav", "A.fav", "c.FAV", "notes.txt", "d.fav.bak"}) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir_.path()).mkdir("e.fav"));
    // Only plain files ending in .fav in any case are listed, sorted without regard to case (A
    // before b); the folder e.fav, d.fav.bak and notes.txt are left out.
    EXPECT_EQ(FavoritesFile::FileNames(dir_.path()), QStringList({"A.fav", "b.fav", "c.FAV"}));
}

TEST(FavoriteNames, RefuseWhatCannotNameAFileInTheFolder) {
    // "x.." is usable while ".." is not: a name is refused only when its first character is a dot.
    for (const QString& good : {QString("MR 0042-3-29 ANNA"), QString("a.b"), QString("x.."), QString("é ü")}) {
        EXPECT_TRUE(FavoritesFile::IsUsableName(good)) << good.toStdString();
    }
    for (const QString& bad : {QString(), QString("a/b"), QString("a\\b"), QString("tab\there"), QString("nl\n"),
                               QString(QChar(0x7F)), QString(QChar(0x85)), QString(".hidden"), QString("."),
                               QString("..")}) {
        EXPECT_FALSE(FavoritesFile::IsUsableName(bad)) << bad.toStdString();
    }
}

TEST(SettleLoadedRecord, RebuildsTheImageNamesAndEndsADrag) {
    // Study 0 of patient ABC has 30 images; the file held only the first 12
    // names, and the record's later names belong to another patient.
    auto rec = std::make_unique<WindowRec>();
    rec->Content = 1;
    rec->PatientCount = 1;
    rec->PatientKeys[0] = "ABC";
    rec->StudyCount = 1;
    rec->StudyKeys[0] = "ABC-0-";
    // Folder files run backwards: i = 0 gives "ABC-0-30" and i = 29 gives "ABC-0-1".
    for (int i = 0; i < 30; ++i) rec->FolderFiles[i] = QStringLiteral("ABC-0-%1.ima").arg(30 - i);
    rec->FolderFileCount = 30;
    rec->ImageCount = 30;
    rec->CurImage = 29;
    for (QString& name : rec->ImageNames) name = "XY-1-1.ima";
    rec->DragActive = true;
    rec->FreehandActive = true;
    rec->FreehandState = 1;

    FavoritesFile::SettleLoadedRecord(*rec);

    EXPECT_EQ(rec->ImageCount, 30);
    EXPECT_EQ(rec->CurImage, 29);
    EXPECT_EQ(rec->ImageNames[0], "ABC-0-1.ima");
    // Names are rebuilt from the folder files that start with the study key, in ascending image
    // number, so the other patient's names are gone.
    EXPECT_EQ(rec->ImageNames[29], "ABC-0-30.ima");
    EXPECT_FALSE(rec->DragActive);
    EXPECT_FALSE(rec->FreehandActive);
    EXPECT_EQ(rec->FreehandState, 0);

    // A study that has fewer images now starts at its first: the first ten
    // folder files are images 30 down to 21.
    rec->FolderFileCount = 10;
    FavoritesFile::SettleLoadedRecord(*rec);
    EXPECT_EQ(rec->ImageCount, 10);
    EXPECT_EQ(rec->ImageNames[0], "ABC-0-21.ima");
    EXPECT_EQ(rec->CurImage, 0);
}

}  // namespace

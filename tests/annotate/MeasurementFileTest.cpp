/*
 * Checks where MeasurementFile puts an image's measurement file and how Save and Read use it. Each
 * test gets a fresh QTemporaryDir from the fixture and builds image paths inside it with Image. It
 * plants or inspects raw bytes with Put and Contents, then compares what Save or Read reports
 * against the bytes and file list left on disc. No test creates the image file; only its path is
 * handed over.
 */
#include "annotate/MeasurementFile.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Shapes are stored against OrgScala 300, so a Read at width 600 doubles their coordinates: a
// saved X2 of 4 comes back as 8.
clsLine LineShape(float x1, float x2) {
    clsLine shape;
    shape.FontName = QStringLiteral("Arial");
    shape.FontSize = 10;
    shape.X1 = x1;
    shape.X2 = x2;
    shape.Y1 = 5;
    shape.Y2 = 6;
    shape.txt = QStringLiteral("5.0 mm");
    shape.OrgScala = 300;
    shape.LineWidth = 1;
    return shape;
}

// A file that can't be opened gives a marker text, so the comparison fails visibly rather than
// passing as an empty file.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// ASSERT_TRUE returns only from this helper, so a failed open is reported but the calling test
// carries on.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class MeasurementFiles : public ::testing::Test {
protected:
    // Removed with its contents when the fixture is destroyed, so no test sees another test's
    // files.
    QTemporaryDir folder;
    QString Image(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

TEST_F(MeasurementFiles, NameIsTheImagePathWithItsLastFourCharactersReplaced) {
    EXPECT_EQ(MeasurementFile::ExpectedPath(QStringLiteral("/p/ABC-2-7.ima")), QStringLiteral("/p/ABC-2-7.lqm"));
    // The last four characters are cut from the whole path, so "/X.a" goes and "/p.lqm" is left.
    EXPECT_EQ(MeasurementFile::ExpectedPath(QStringLiteral("/p/X.a")), QStringLiteral("/p.lqm"));  // of the whole path
    // A path shorter than four characters has no measurement file name and gives an empty string.
    EXPECT_EQ(MeasurementFile::ExpectedPath(QStringLiteral("abc")), QString());
    EXPECT_FALSE(MeasurementFile::Read(Image("ABC-2-7.ima"), 300));  // no file, nothing read
}

TEST_F(MeasurementFiles, SavedShapesReadBackBesideTheImage) {
    const QString image = Image("ABC-2-7.ima");
    const auto empty = MeasurementFile::Save(image, 0, 40, {});
    ASSERT_TRUE(empty.saved) << empty.error.toStdString();
    EXPECT_EQ(empty.path, Image("ABC-2-7.lqm"));
    // Without shapes only the brightness line is written, offset first and then scale.
    EXPECT_EQ(Contents(empty.path), QByteArray("0,40\r\n"));

    const ShapeList shapes{LineShape(1, 2), LineShape(3, 4)};
    ASSERT_TRUE(MeasurementFile::Save(image, 2.5F, 40, shapes).saved);
    const auto read = MeasurementFile::Read(image, 600);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->shapes.size(), 2u);
    EXPECT_FLOAT_EQ(read->shapes[1].X2, 8);
    ASSERT_TRUE(read->brightness);
    EXPECT_FLOAT_EQ(read->brightness->DispOffset, 2.5F);
    // The measurement file is the only file left, so saving leaves no side file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("ABC-2-7.lqm")});
}

TEST_F(MeasurementFiles, FileWhoseNameDiffersInCaseIsReadAndSavedOver) {
    const QString image = Image("ABC-2-7.ima");
    Put(Image("abc-2-7.LQM"), "1,2\r\n");
    // A file whose name differs only in case counts as the image's file, and a later save writes
    // into it rather than beside it.
    EXPECT_EQ(MeasurementFile::ExistingPath(image), Image("abc-2-7.LQM"));
    const auto read = MeasurementFile::Read(image, 300);
    ASSERT_TRUE(read && read->brightness);
    EXPECT_FLOAT_EQ(read->brightness->DispScale, 2);

    const auto saved = MeasurementFile::Save(image, 3, 4, {});
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.path, Image("abc-2-7.LQM"));
    EXPECT_EQ(Contents(Image("abc-2-7.LQM")), QByteArray("3,4\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("abc-2-7.LQM")});
}

TEST_F(MeasurementFiles, OversizedFileReadsNothing) {
    const QString image = Image("big.ima");
    // A valid first line is followed by 10 MB of spaces. Read still returns a result because the
    // file exists, but with neither brightness nor shapes.
    Put(Image("big.lqm"), "1,2\r\n" + QByteArray(10 * 1024 * 1024, ' '));
    const auto read = MeasurementFile::Read(image, 300);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->brightness);
    EXPECT_TRUE(read->shapes.empty());
}

TEST_F(MeasurementFiles, SaveIntoAFolderThatCannotBeWrittenReportsTheFile) {
    // The "folder" is a regular file: no one, not even root, can write there.
    Put(Image("plain"), "x");
    // The image path lies under "plain", which is a file, so the measurement file can't be created
    // there.
    const QString image = Image("plain/ABC-2-7.ima");
    const auto result = MeasurementFile::Save(image, 0, 40, {LineShape(1, 2)});
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.path, Image("plain/ABC-2-7.lqm"));
    EXPECT_TRUE(result.error.contains(Image("plain/ABC-2-7.lqm"))) << result.error.toStdString();
    EXPECT_EQ(Contents(Image("plain")), QByteArray("x"));
}

TEST_F(MeasurementFiles, FailedSaveLeavesTheOldFileWhole) {
    const QString image = Image("ABC-2-7.ima");
    // mid(5) drops the first five bytes, the "1,2\r\n" brightness line, and the same line is
    // prepended by hand.
    const QByteArray old = "1,2\r\n" + MeasurementNotation::Write(1, 2, {LineShape(7, 8)}).mid(5);
    Put(Image("ABC-2-7.lqm"), old);
    // The write fails part-way, as on a full disc.
    const ShapeList many(20, LineShape(3, 4));
    MeasurementFile::SaveResult result;
    {
        // Writes beyond 64 bytes fail while fullDisc lives. Twenty records need more, so the save
        // fails part-way. The assert stops the test if the limit is not in force.
        const FileSizeLimit fullDisc(64);
        ASSERT_TRUE(fullDisc.Active());
        result = MeasurementFile::Save(image, 5, 6, many);
    }

    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.error.contains(Image("ABC-2-7.lqm"))) << result.error.toStdString();
    // The old file is intact byte for byte, and no partial or temporary file is left beside it.
    EXPECT_EQ(Contents(Image("ABC-2-7.lqm")), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("ABC-2-7.lqm")});
}

}  // namespace

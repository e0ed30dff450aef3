/*
 * Tests the viewer's procedures: InitViewerState's start values for the window records, the drag
 * and speed divisors and the header table, the big-endian byte order of BigEndianToDouble, and the
 * file and folder helpers against a temporary folder. Each test builds its own state or folder,
 * and the first one resets the shared viewer state before changing it.
 */
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <limits>

namespace {

TEST(InitViewerState, SetsTheStartStateOfWindowsDragAndHeaderTable) {
    // Start from the reset state, then set values that InitViewerState must overwrite, so each
    // check below shows that init wrote the value and did not just leave it there.
    ResetViewerState();
    WindowCount = 1;
    MouseBlocked = true;
    TextEditWindow = 2;
    DragMulX = 3;
    InitViewerState();

    EXPECT_EQ(WindowCount, 4);
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(WinRecs[w].PercentR, 100) << w;
        EXPECT_EQ(WinRecs[w].PercentG, 100) << w;
        EXPECT_EQ(WinRecs[w].PercentB, 100) << w;
    }
    EXPECT_EQ(WinRecs[4].PercentR, 0);  // the record that is never shown stays empty
    EXPECT_FALSE(MouseBlocked);
    EXPECT_EQ(TextEditWindow, -1);
    EXPECT_EQ(FastDivX, 10);
    EXPECT_EQ(FastDivY, 10);
    EXPECT_EQ(SlowDivX, 20);
    EXPECT_EQ(SlowDivY, 20);
    EXPECT_EQ(DragDivX, 10);
    EXPECT_EQ(DragDivY, 10);
    EXPECT_EQ(DragMulX, 10);
    EXPECT_EQ(DragMulY, 1);

    // A sample of the header table's rows, with row 21 checked to be left at zero.
    const struct { int row; int32_t offset; int16_t line, side; } rows[] = {
        {0, 6058, 1, 0}, {7, 5706, 19, 0}, {11, 5589, 23, 0}, {12, 5682, 2, 1},
        {17, 5814, 22, 1}, {19, 5950, 17, 0}, {20, 5826, 23, 1}, {21, 0, 0, 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(HeaderOffset[r.row], r.offset) << r.row;
        EXPECT_EQ(HeaderLine[r.row], r.line) << r.row;
        EXPECT_EQ(HeaderSide[r.row], r.side) << r.row;
    }
}

TEST(BigEndianToDouble, ReadsByteZeroAsTheMostSignificant) {
    using Bytes = std::array<uint8_t, 8>;
    // The cases cover a positive and a negative normal value, a value with a long fraction, the
    // smallest subnormal, negative infinity and a NaN. The NaN can only be checked with isnan,
    // because a NaN equals nothing.
    EXPECT_EQ(BigEndianToDouble(Bytes{63, 240, 0, 0, 0, 0, 0, 0}), 1.0);
    EXPECT_EQ(BigEndianToDouble(Bytes{192, 0, 0, 0, 0, 0, 0, 0}), -2.0);
    EXPECT_EQ(BigEndianToDouble(Bytes{0x40, 0x45, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33}), 42.4);
    EXPECT_EQ(BigEndianToDouble(Bytes{0, 0, 0, 0, 0, 0, 0, 1}), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(BigEndianToDouble(Bytes{0xFF, 0xF0, 0, 0, 0, 0, 0, 0}), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(BigEndianToDouble(Bytes{0x7F, 0xF8, 0, 0, 0, 0, 0, 1})));
}

TEST(FileSystemQueries, TellFilesFromFolders) {
    QTemporaryDir dir;
    const QString file = dir.filePath("a.ima");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();

    EXPECT_TRUE(FileExists(file));
    // A folder is not a file, and an empty path counts as neither a file nor a folder.
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.filePath("missing.ima")));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_TRUE(FolderExists(dir.path()));
    // A trailing slash still names the folder.
    EXPECT_TRUE(FolderExists(dir.path() + "/"));
    EXPECT_FALSE(FolderExists(file));
    EXPECT_FALSE(FolderExists(dir.filePath("missing")));
    EXPECT_FALSE(FolderExists(QString()));
}

TEST(CreateFolder, MakesOneLevelAndIgnoresEveryFailure) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Favorites");
    CreateFolder(folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // An existing folder keeps what it holds.
    QFile keep(folder + "/one.fav");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    CreateFolder(folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFile::exists(folder + "/one.fav"));

    // A missing parent or a file in the way: nothing is made, nothing reported.
    CreateFolder(dir.filePath("no/such/parent"));
    EXPECT_FALSE(QFileInfo(dir.filePath("no")).exists());
    CreateFolder(folder + "/one.fav");
    EXPECT_TRUE(QFileInfo(folder + "/one.fav").isFile());
    // An empty path must neither throw nor crash; there is nothing to check afterwards.
    CreateFolder(QString());
}

}  // namespace

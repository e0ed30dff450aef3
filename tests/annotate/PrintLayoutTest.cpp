// The print panel's arithmetic: frames in the panel, cells on the page, the
// frame that follows a snapshot and the temporary bitmap files.
#include "annotate/PrintLayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

namespace {

// The 0.005 tolerance lets thirds written to four decimals, such as 62.6667, match.
void ExpectFrame(const PrintFrameRect& got, double left, double top, double width, double height) {
    EXPECT_NEAR(got.Left, left, 0.005);
    EXPECT_NEAR(got.Top, top, 0.005);
    EXPECT_NEAR(got.Width, width, 0.005);
    EXPECT_NEAR(got.Height, height, 0.005);
}

// The band runs from x 3 to width − 5, i.e. 192 wide, and from y 10 down. For 3 x 3, 3 × 62.6667 +
// 2 gaps of 2 = 192, and rows end at 10 + 3 × 44.6667 + 4 = 148. For 2 x 2, 2 × 95.5 + 1 = 192,
// and rows end at 149. For 1 x 1, the frame is 192 by 140 and ends at 150. Frame f sits in column
// f % n, row f / n.
TEST(PrintFrameLayout, APanel200PixelsWideGivesTheDesignedFrames) {
    // 3 x 3: columns at 3, 67.67 and 132.33, rows at 10, 56.67 and 103.33.
    const std::vector<PrintFrameRect> nine = PrintFrameLayout(3, 200);
    ASSERT_EQ(nine.size(), 9u);
    const double columns3[3] = {3, 67.6667, 132.3333};
    const double rows3[3] = {10, 56.6667, 103.3333};
    for (int f = 0; f < 9; ++f) {
        SCOPED_TRACE(f);
        ExpectFrame(nine[f], columns3[f % 3], rows3[f / 3], 62.6667, 44.6667);
    }

    const std::vector<PrintFrameRect> four = PrintFrameLayout(2, 200);
    ASSERT_EQ(four.size(), 4u);
    const double columns2[2] = {3, 99.5};
    const double rows2[2] = {10, 80};
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        ExpectFrame(four[f], columns2[f % 2], rows2[f / 2], 95.5, 69);
    }

    const std::vector<PrintFrameRect> one = PrintFrameLayout(1, 200);
    ASSERT_EQ(one.size(), 1u);
    ExpectFrame(one[0], 3, 10, 192, 140);
}

// Across odd and small widths the right edge is exactly width − 5. The bottom edge is 148, 149 or
// 150, hence the tolerance of 2.
TEST(PrintFrameLayout, TheLastColumnEndsFivePixelsBeforeTheEdgeAndTheBandEndsNear150) {
    for (const double width : {120.0, 200.0, 209.0, 333.0}) {
        for (const int n : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", " << n << " x " << n);
            const std::vector<PrintFrameRect> frames = PrintFrameLayout(n, width);
            const PrintFrameRect& last = frames.back();
            EXPECT_NEAR(last.Left + last.Width, width - 5, 1e-9);
            EXPECT_NEAR(last.Top + last.Height, 150, 2.0);
        }
    }
}

// Only layouts 1 to 3 have frames; other values give none to draw or count.
TEST(PrintFrameLayout, OtherLayoutsHaveNoFrames) {
    for (const int n : {0, 4, -1}) {
        EXPECT_TRUE(PrintFrameLayout(n, 200).empty()) << n;
        EXPECT_EQ(ShownPrintFrames(n), 0) << n;
    }
}

// The next frame is frame + 1, wrapping to 0 after the last of the n × n frames; in 1 x 1 it stays
// 0.
TEST(NextPrintFrame, AdvancesAndWrapsAfterTheLayoutsLastFrame) {
    const struct {
        int frame, layout, next;
    } cases[] = {{0, 3, 1}, {7, 3, 8}, {8, 3, 0}, {2, 2, 3}, {3, 2, 0}, {0, 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(NextPrintFrame(c.frame, c.layout), c.next) << c.frame << " in " << c.layout;
}

// Each listed frame is marked with -1, the value these tests use for a filled frame.
PrintPanelState Filled(int layout, std::initializer_list<int> frames) {
    PrintPanelState state;
    state.PrintLayout = static_cast<int16_t>(layout);
    for (const int f : frames) state.PrintFrameFilled[f] = -1;
    return state;
}

// Only frames below n × n count: frames 4 to 8 are ignored in 2 x 2, and frames 1 and 2 in 1 x 1.
TEST(AnyShownFrameFilled, SeesOnlyTheFramesTheLayoutShows) {
    EXPECT_FALSE(AnyShownFrameFilled(Filled(2, {})));
    EXPECT_FALSE(AnyShownFrameFilled(Filled(2, {4, 5, 6, 7, 8})));
    EXPECT_TRUE(AnyShownFrameFilled(Filled(2, {3})));
    EXPECT_FALSE(AnyShownFrameFilled(Filled(1, {1, 2})));
    EXPECT_TRUE(AnyShownFrameFilled(Filled(3, {8})));
}

// A letter page, 12240 x 15840 twips, upright and turned: the shorter side
// decides, so both give the same cells.
TEST(ComposePrintPage, CellsOfTheLetterPageUprightAndTurned) {
    // The margin is 1224 twips, a tenth of the shorter side 12240, leaving 9792 for the grid. The
    // step is 9792 / n: 4896 for 2 x 2 with 4590 cells, and 3264 for 3 x 3 with 3060 cells. Cells
    // come out column by column, so frame 1 (row 0, column 1) follows frames 0, 3 and 6.
    const struct {
        int layout;
        std::vector<PrintPageCell> cells;
    } cases[] = {
        {1, {{0, 1224, 1224, 9792}}},
        {2, {{0, 1224, 1224, 4590}, {2, 1224, 6120, 4590}, {1, 6120, 1224, 4590}, {3, 6120, 6120, 4590}}},
        {3,
         {{0, 1224, 1224, 3060}, {3, 1224, 4488, 3060}, {6, 1224, 7752, 3060},
          {1, 4488, 1224, 3060}, {4, 4488, 4488, 3060}, {7, 4488, 7752, 3060},
          {2, 7752, 1224, 3060}, {5, 7752, 4488, 3060}, {8, 7752, 7752, 3060}}},
    };
    for (const auto& c : cases) {
        const PrintPanelState state = Filled(c.layout, {0, 1, 2, 3, 4, 5, 6, 7, 8});
        // Swapping width and height must give the same cells, since only the shorter side sets the
        // grid.
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.layout << " x " << c.layout << (turned ? " turned" : " upright"));
            const std::vector<PrintPageCell> got =
                turned ? ComposePrintPage(state, 15840, 12240) : ComposePrintPage(state, 12240, 15840);
            ASSERT_EQ(got.size(), c.cells.size());
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].Frame, c.cells[i].Frame) << i;
                EXPECT_NEAR(got[i].X, c.cells[i].X, 1e-9) << i;
                EXPECT_NEAR(got[i].Y, c.cells[i].Y, 1e-9) << i;
                EXPECT_NEAR(got[i].Size, c.cells[i].Size, 1e-9) << i;
            }
        }
    }
}

// Frame 6 comes before frame 2 because it lies in column 0. Filled frames outside the layout place
// nothing.
TEST(ComposePrintPage, OnlyFilledFramesOfTheLayoutArePlaced) {
    const std::vector<PrintPageCell> got = ComposePrintPage(Filled(3, {2, 6}), 12240, 15840);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (PrintPageCell{6, 1224, 7752, 3060}));
    EXPECT_EQ(got[1], (PrintPageCell{2, 7752, 1224, 3060}));

    EXPECT_TRUE(ComposePrintPage(Filled(2, {4, 5, 6, 7, 8}), 12240, 15840).empty());
    EXPECT_TRUE(ComposePrintPage(Filled(1, {1}), 12240, 15840).empty());
}

// The name is the folder followed directly by imatmp, the frame number and .bmp, so the folder
// must end with a separator. An empty folder gives no path.
TEST(PrintTempFiles, OneBitmapPerFrameInTheTemporaryFolderAndNoneWithoutIt) {
    EXPECT_EQ(PrintTempFilePath(QStringLiteral("/tmp/run/"), 0), QStringLiteral("/tmp/run/imatmp0.bmp"));
    EXPECT_EQ(PrintTempFilePath(QStringLiteral("/tmp/run/"), 8), QStringLiteral("/tmp/run/imatmp8.bmp"));
    EXPECT_EQ(PrintTempFilePath(QString(), 0), QString());
}

bool Touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// Every imatmp<number>.bmp is deleted, even imatmp12.bmp beyond the nine frames. Names with an
// extra suffix or another stem stay.
TEST(PrintTempFiles, DeletingTakesOnlyTheFramesBitmaps) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + '/';
    for (const char* name : {"imatmp0.bmp", "imatmp8.bmp", "imatmp12.bmp"}) ASSERT_TRUE(Touch(folder + name));
    const char* kept[] = {"imatmp0.bmp.txt", "other.bmp", "notes.txt"};
    for (const char* name : kept) ASSERT_TRUE(Touch(folder + name));

    DeletePrintTempFiles(folder);

    QStringList left = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, (QStringList{"imatmp0.bmp.txt", "notes.txt", "other.bmp"}));
}

// A bitmap is put in the current directory to show that an empty folder deletes nothing there.
TEST(PrintTempFiles, WithoutATemporaryFolderNothingIsDeleted) {
    // An empty folder must not mean the current directory.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ASSERT_TRUE(Touch(QStringLiteral("imatmp0.bmp")));
    DeletePrintTempFiles(QString());
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("imatmp0.bmp")));
    QDir::setCurrent(before);
}

}  // namespace

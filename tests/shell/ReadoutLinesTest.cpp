// The texts of the slice-coordinates window, decided without a window: the
// "0.00" numbers with the user's separator, the bare captions for windows
// without slice geometry, and which frames a refresh touches.
#include "shell/ReadoutLines.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <array>

namespace {

// A window showing image 1 of study 2, whose header gave these positions.
WindowRec WindowAt(double x, double y, double z) {
    WindowRec rec;
    rec.Content = 1;
    rec.GeometryLoaded = true;
    rec.CurStudy = 2;
    rec.CurImage = 1;
    rec.StudyImageCount[2] = 3;
    rec.Geometry[2][1].PosX = x;
    rec.Geometry[2][1].PosY = y;
    rec.Geometry[2][1].PosZ = z;
    return rec;
}

TEST(ReadoutLines, ValuesShowTwoDecimalsWithTheGivenSeparator) {
    const WindowRec rec = WindowAt(12.5, -3, 0);
    EXPECT_EQ(ReadoutFrameFor(rec, QStringLiteral(".")),
              (ReadoutFrameText{QStringLiteral("x: 12.50"), QStringLiteral("y: -3.00"), QStringLiteral("z: 0.00")}));
    EXPECT_EQ(ReadoutFrameFor(rec, QStringLiteral(",")),
              (ReadoutFrameText{QStringLiteral("x: 12,50"), QStringLiteral("y: -3,00"), QStringLiteral("z: 0,00")}));
    // A separator of more than one byte in UTF-8 (Arabic decimal separator).
    EXPECT_EQ(ReadoutFrameFor(WindowAt(-0.125, 100.004, 7), QString(QChar(0x066B))).X,
              QStringLiteral("x: -0") + QChar(0x066B) + QStringLiteral("13"));
}

TEST(ReadoutLines, TheSeparatorIsTheUsersOne) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    const QString german = UserDecimalSeparator();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString english = UserDecimalSeparator();
    QLocale::setDefault(before);
    EXPECT_EQ(german, QStringLiteral(","));
    EXPECT_EQ(english, QStringLiteral("."));
}

TEST(ReadoutLines, AWindowWithoutSliceGeometryShowsTheBareCaptions) {
    struct Case {
        const char* what;
        void (*change)(WindowRec&);
    };
    const Case cases[] = {
        {"empty window", [](WindowRec& r) { r.Content = 0; }},
        {"geometry not read (cross-reference off when loaded)", [](WindowRec& r) { r.GeometryLoaded = false; }},
        {"image past the study's read headers", [](WindowRec& r) { r.StudyImageCount[2] = 1; }},
        {"study index outside the table", [](WindowRec& r) { r.CurStudy = 13; }},
        {"negative image index", [](WindowRec& r) { r.CurImage = -1; }},
    };
    for (const Case& c : cases) {
        WindowRec rec = WindowAt(12.5, -3, 4);
        c.change(rec);
        EXPECT_EQ(ReadoutFrameFor(rec, QStringLiteral(".")), ReadoutCaptions()) << c.what;
    }
    EXPECT_EQ(ReadoutCaptions(), (ReadoutFrameText{QStringLiteral("x:"), QStringLiteral("y:"), QStringLiteral("z:")}));
}

TEST(ReadoutLines, ARefreshWritesTheShownWindowsOnly) {
    std::array<WindowRec, kWindowRecCount> records{};
    records[0] = WindowAt(1, 2, 3);
    records[3] = WindowAt(4, 5, 6);

    const auto four = ReadoutFrames(records, 4, QStringLiteral("."));
    ASSERT_TRUE(four[0] && four[1] && four[2] && four[3]);
    EXPECT_EQ(four[0]->Z, QStringLiteral("z: 3.00"));
    EXPECT_EQ(*four[1], ReadoutCaptions());  // empty windows show no values
    EXPECT_EQ(*four[2], ReadoutCaptions());
    EXPECT_EQ(four[3]->X, QStringLiteral("x: 4.00"));

    // One enlarged window: frames 2 to 4 keep what they show.
    const auto one = ReadoutFrames(records, 1, QStringLiteral("."));
    EXPECT_TRUE(one[0]);
    EXPECT_FALSE(one[1] || one[2] || one[3]);

    // A window count outside 0 to 4 never reads past the frames.
    EXPECT_TRUE(ReadoutFrames(records, 9, QStringLiteral("."))[3]);
    EXPECT_FALSE(ReadoutFrames(records, -1, QStringLiteral("."))[0]);
}

}  // namespace

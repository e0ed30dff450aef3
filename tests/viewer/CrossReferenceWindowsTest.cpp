// Cross-reference lines on real image windows: patients opened from a
// folder whose images carry known slice geometry (tests/viewer/SliceFolder.h).
#include "tests/support/NavigationFixture.h"
#include "tests/viewer/SliceFolder.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

using namespace slicefolder;

class CrossReference : public SliceFolderTest {
protected:
    // Opens a study into a window; drawing it gives one pixel per millimetre.
    void Open(int window, int patient, int study, int image = 0) {
        ASSERT_EQ(form().Slika[window]->ScaleWidth(), 256);
        OpenPatient(window, folder_.path(), patient, study, image);
        ASSERT_DOUBLE_EQ(WinRecs[window].PixPerMmX, 1);
        ASSERT_DOUBLE_EQ(WinRecs[window].PixPerMmY, 1);
    }

    // Windows 0, 1 and 2 show the three planes; window 3 stays empty.
    void OpenThreePlanes() {
        Open(0, kABC, kSagittal);
        Open(1, kABC, kCoronal);
        Open(2, kABC, kTransverse);
    }

    bool LinesShown(int window) { return form().Line2[window]->Visible && form().Line3[window]->Visible; }

    void ExpectLines(int window, const OverlaySegment& front, const OverlaySegment& back) {
        SCOPED_TRACE(testing::Message() << "window " << window);
        ASSERT_TRUE(LinesShown(window));
        ExpectNear(Ends(form().Line2[window]), front);
        ExpectNear(Ends(form().Line3[window]), back);
    }
};

TEST_F(CrossReference, EveryPairOfPlanesPlacesBothFacesOfTheActiveSlice) {
    OpenThreePlanes();
    struct Expected {
        int window;
        OverlaySegment front, back;
    };
    struct Case {
        const char* what;
        int active;
        Expected a, b;
    };
    // Sagittal: x 11, y 12, z 13; coronal: x 21, y 22, z 23; transverse:
    // x 31, y 32, z 33. Active slices: sagittal 10 + 4 mm, coronal -20 + 6,
    // transverse 30 + 4.
    const Case cases[] = {
        {"transverse active", 2,
         {0, Horizontal(30 + 128 - 13), Horizontal(34 + 128 - 13)},   // q = c + (p - z) k
         {1, Horizontal(30 + 128 - 23), Horizontal(34 + 128 - 23)}},  // d = -z
        {"sagittal active", 0,
         {1, Vertical(10 + 128 - 21), Vertical(14 + 128 - 21)},       // d = -x
         {2, Vertical(10 + 128 - 31), Vertical(14 + 128 - 31)}},      // d = -x
        {"coronal active", 1,
         {0, Vertical(20 + 128 + 12), Vertical(14 + 128 + 12)},       // depth mirrored, d = +y
         {2, Horizontal(20 + 128 + 32), Horizontal(14 + 128 + 32)}},  // depth mirrored, d = +y
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurWindow = static_cast<int16_t>(c.active);
        form().DispCurrSlice();
        ExpectLines(c.a.window, c.a.front, c.a.back);
        ExpectLines(c.b.window, c.b.front, c.b.back);
        EXPECT_FALSE(form().Line2[3]->Visible);  // no image
    }

    // Stepping the sagittal window to its next slice (16 + 4 mm) moves the lines.
    CurWindow = 0;
    form().CF1_Click(0);
    ExpectLines(1, Vertical(16 + 128 - 21), Vertical(20 + 128 - 21));
}

TEST_F(CrossReference, ATiltedActiveSliceSlantsTheLinesInThePlaneItIsTiltedIn) {
    OpenThreePlanes();
    Open(1, kABC, kCoronal, 1);  // "Cor>Sag 12": tilted about the transverse axis
    form().DispCurrSlice();
    const double a = 12 * kPi / 180;
    const double shift = std::sin(a) * 128;
    const double d = std::cos(a) * 32 - std::sin(a) * 31;  // rotated by the transverse slice's x
    ExpectLines(2, Horizontal(20 + 128 + d, shift), Horizontal(14 + 128 + d, shift));
    ExpectLines(0, Vertical(20 + 128 + 12), Vertical(14 + 128 + 12));  // not tilted in this plane
}

TEST_F(CrossReference, ASliceUpTo30MillimetresThickShowsAndAThickerOneHides) {
    Open(0, kABC, kSagittal);
    Open(2, kABC, kTransverse);
    form().CF1_Click(0);  // 30 + 30 mm
    ExpectLines(0, Horizontal(30 + 128 - 13), Horizontal(60 + 128 - 13));
    form().CF1_Click(0);  // 30 + 31 mm
    EXPECT_FALSE(form().Line2[0]->Visible);
    EXPECT_FALSE(form().Line3[0]->Visible);
}

TEST_F(CrossReference, OnlyWindowsOfTheSamePatientAndDayWithTrackingOnShowLines) {
    struct Case {
        const char* what;
        int patient, study;
        bool shown;
    };
    const Case cases[] = {
        {"same patient and day", kABC, kSagittal, true},
        {"another day", kABC, kOtherDay, false},
        {"another patient", kXYZ, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(3, c.patient, c.study);
        form().Line2[3]->Visible = form().Line3[3]->Visible = !c.shown;
        Open(2, kABC, kTransverse);
        form().DispCurrSlice();
        EXPECT_EQ(form().Line2[3]->Visible, c.shown);
        EXPECT_EQ(form().Line3[3]->Visible, c.shown);
    }

    TrackSlices = false;
    form().DispCurrSlice();
    EXPECT_FALSE(LinesShown(3));
}

TEST_F(CrossReference, TheActiveWindowShowsNoLinesOfItsOwnAndNoneWithoutGeometry) {
    OpenThreePlanes();
    // Lines left in the active window from a slice that was active before.
    form().Line2[2]->Visible = form().Line3[2]->Visible = true;
    form().CF1_Click(0);  // transverse active, next slice
    EXPECT_FALSE(form().Line2[2]->Visible);
    EXPECT_FALSE(form().Line3[2]->Visible);
    EXPECT_TRUE(LinesShown(0));

    WinRecs[2].GeometryLoaded = false;
    form().DispCurrSlice();
    for (int w = 0; w < 4; ++w) EXPECT_FALSE(LinesShown(w)) << "window " << w;
}

TEST_F(CrossReference, CtrlClickOnAStudyRowDrawsItsSlicesOnTheActiveImageAndChangesNothingElse) {
    Open(0, kABC, kSagittal, 1);
    QTreeWidgetItem* transverse = list().topLevelItem(kTransverse);
    ASSERT_NE(transverse, nullptr);

    QTest::keyPress(form().Slika[0], Qt::Key_Control, Qt::ControlModifier);
    form().ListView_ItemClick(transverse);
    QTest::keyRelease(form().Slika[0], Qt::Key_Control, Qt::NoModifier);

    EXPECT_EQ(CurWindow, 0);
    EXPECT_EQ(WinRecs[0].CurStudy, kSagittal);
    EXPECT_EQ(Shown(0), viewertest::ImageFile("ABC", kSagittal, 2));
    EXPECT_EQ(WinRecs[1].Content, 0);

    // Middles of the transverse slices 30 + 4, 30 + 30 and 40 + 2 mm at
    // q = p + 128 - 13; the 31 mm slice is not drawn.
    const QImage& image = form().Slika[0]->Image();
    auto rowIsWhite = [&](int y) {
        for (int x = 0; x < 256; ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        }
        return true;
    };
    for (const int row : {32 + 115, 45 + 115, 41 + 115}) EXPECT_TRUE(rowIsWhite(row)) << "row " << row;
    for (const int row : {46 + 115, 150, 100}) EXPECT_NE(image.pixel(100, row), qRgb(255, 255, 255)) << row;
}

TEST_F(CrossReference, AfterFillingAllWindowsTheLinesShowWindowZerosSlice) {
    // Filling the windows makes each following window active in turn; at the
    // end window 0 is active again and the others show where its slice cuts.
    Open(0, kABC, kSagittal);
    form().PopuniSve();
    ASSERT_EQ(CurWindow, 0);
    ASSERT_EQ(WinRecs[3].CurStudy, kOtherDay);
    ExpectLines(1, Vertical(10 + 128 - 21), Vertical(14 + 128 - 21));
    ExpectLines(2, Vertical(10 + 128 - 31), Vertical(14 + 128 - 31));
    EXPECT_FALSE(LinesShown(3));  // another day
}

}  // namespace

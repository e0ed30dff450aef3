// Stepping, the study list, the wheel and the filling of all windows, on a
// main window with patients opened into its image windows.
#include "tests/support/NavigationFixture.h"

#include "shell/MouseWheel.h"

#include <QTest>

#include <array>
#include <vector>

namespace {

using viewertest::ImageFile;

// Patients in key order, with the image count of each study.
const std::vector<fixtures::TypicalPatient> kPatients = {
    {"ABC", {3, 2, 4, 1}},          // row 0
    {"MNO", {2}},                   // row 1
    {"THR", {2, 2, 2}},             // row 2
    {"XYZ", {2, 2, 2, 2, 2, 2}},    // row 3
};
// Row indices into kPatients, used both as the patient argument and to look up the expected key
// and study sizes.
constexpr int kABC = 0, kMNO = 1, kTHR = 2, kXYZ = 3;

// Fixture over the shared main window. The patient folder is written once for the whole suite and
// removed after its last test, so each test only opens patients from it.
class Navigation : public viewertest::MainWindowTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(folder_.Write(fixtures::TypicalPatients(kPatients))); }
    static void TearDownTestSuite() { folder_.Remove(); }

    // Opens a patient of the suite folder into the given window at the given study and image, all
    // counted from 0.
    void Open(int window, int patient, int study = 0, int image = 0) {
        OpenPatient(window, folder_.path(), patient, study, image);
    }

    static inline fixtures::SuiteFolder folder_;
};

// Step codes as the cases use them: 0 and 1 are next and previous image, 2 and 3 next and previous
// study, 4 and 5 next and previous patient. Each wraps: ABC's study 0 has 3 images, so next from
// image 2 gives image 0, and previous study from 0 gives study 3. A study or patient step lands on
// image 0 in every case here.
TEST_F(Navigation, StepsWrapAtBothEndsOfImagesStudiesAndPatients) {
    struct Case {
        const char* what;
        int16_t step;
        int patient, study, image;             // start
        int wantPatient, wantStudy, wantImage;
    };
    const Case cases[] = {
        {"next image on the last", 0, kABC, 0, 2, kABC, 0, 0},
        {"previous image on the first", 1, kABC, 0, 0, kABC, 0, 2},
        {"next image within the study", 0, kABC, 2, 1, kABC, 2, 2},
        {"next study on the last", 2, kABC, 3, 0, kABC, 0, 0},
        {"previous study on the first", 3, kABC, 0, 1, kABC, 3, 0},
        {"previous study starts at its first image", 3, kABC, 2, 3, kABC, 1, 0},
        {"next patient on the last", 4, kXYZ, 2, 1, kABC, 0, 0},
        {"previous patient on the first", 5, kABC, 1, 1, kXYZ, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(0, c.patient, c.study, c.image);
        form().CF1_Click(c.step);
        const WindowRec& rec = WinRecs[0];
        EXPECT_EQ(CurWindow, 0);
        EXPECT_EQ(rec.CurPatient, c.wantPatient);
        EXPECT_EQ(rec.CurStudy, c.wantStudy);
        EXPECT_EQ(rec.CurImage, c.wantImage);
        // Image files are numbered from 1, so CurImage 2 shows file 3.
        EXPECT_EQ(Shown(0), ImageFile(kPatients[c.wantPatient].key, c.wantStudy, c.wantImage + 1));
        EXPECT_EQ(rec.ImageCount, kPatients[c.wantPatient].imagesPerStudy[c.wantStudy]);
        EXPECT_EQ(rec.StudyCount, static_cast<int>(kPatients[c.wantPatient].imagesPerStudy.size()));
        // Study steps also move the list selection to the new study, and patient steps rebuild the
        // list with one row per study of the new patient.
        if (c.step == 2 || c.step == 3) EXPECT_EQ(SelectedRow(), c.wantStudy);
        if (c.step >= 4) EXPECT_EQ(list().topLevelItemCount(), rec.StudyCount);
    }
}

// Content 0 marks a window as holding no image; a step on it leaves CurImage at 1.
TEST_F(Navigation, AWindowWithoutAnImageIsNotStepped) {
    Open(0, kABC, 0, 1);
    WinRecs[0].Content = 0;
    form().CF1_Click(0);
    EXPECT_EQ(WinRecs[0].CurImage, 1);
}

// Window 1 holds study 2 with 4 images, and window 0 holds study 0 with 3. Next image wraps window
// 0 from image 2 to 0 while window 1 moves from image 1 to 2, and previous undoes both. A study
// step then moves only window 0, to study 1, while window 1 is reloaded at the same image. Both
// offsets return to 0, and nothing is copied into window 2.
TEST_F(Navigation, ALockedPairPagesImagesTogetherButStudiesOnlyInTheActiveWindow) {
    Open(1, kABC, 2, 1);  // 4 images
    Open(0, kABC, 0, 2);  // 3 images, active
    Lock12 = true;
    ImagesFixed = false;  // a lock keeps the step in place even in serial mode
    WinRecs[0].DispOffset = 33;
    WinRecs[1].DispOffset = 55;

    form().CF1_Click(0);
    EXPECT_EQ(Shown(0), ImageFile("ABC", 0, 1));  // wrapped in its own study
    EXPECT_EQ(Shown(1), ImageFile("ABC", 2, 3));
    form().CF1_Click(1);
    EXPECT_EQ(Shown(0), ImageFile("ABC", 0, 3));
    EXPECT_EQ(Shown(1), ImageFile("ABC", 2, 2));
    // Paging images keeps brightness in both windows.
    EXPECT_EQ(WinRecs[0].DispOffset, 33);
    EXPECT_EQ(WinRecs[1].DispOffset, 55);

    form().CF1_Click(2);
    EXPECT_EQ(Shown(0), ImageFile("ABC", 1, 1));
    EXPECT_EQ(Shown(1), ImageFile("ABC", 2, 2));  // reloaded, not moved
    EXPECT_EQ(WinRecs[0].DispOffset, 0);
    EXPECT_EQ(WinRecs[1].DispOffset, 0);
    EXPECT_EQ(CurWindow, 0);
    EXPECT_EQ(WinRecs[2].Content, 0);
}

// With the lock on and serial mode, a step in window 2 still happens in place. Window 2 stays
// active and moves to its second file, and window 3 gets neither an image nor a count.
TEST_F(Navigation, ALockOnTheOtherPairNeitherMovesAPartnerNorCopies) {
    Open(2, kABC, 0, 0);
    Lock12 = true;
    ImagesFixed = false;
    form().CF1_Click(0);
    EXPECT_EQ(CurWindow, 2);
    EXPECT_EQ(Shown(2), ImageFile("ABC", 0, 2));
    EXPECT_EQ(WinRecs[3].Content, 0);
    EXPECT_EQ(WinRecs[3].ImageCount, 0);
}

// Window 1 is emptied before the lock is set. The step moves window 0 to image 1, while window 1
// keeps CurImage 1 and stays without an image.
TEST_F(Navigation, ALockedPartnerWithoutAnImageStaysWhereItIs) {
    Open(1, kABC, 2, 1);
    WinRecs[1].Content = 0;  // as after an image that failed to load
    Open(0, kABC, 0, 0);
    Lock12 = true;
    form().CF1_Click(0);
    EXPECT_EQ(WinRecs[0].CurImage, 1);
    EXPECT_EQ(WinRecs[1].CurImage, 1);
    EXPECT_EQ(WinRecs[1].Content, 0);
}

// Opening happens with ImagesFixed on, so it stays in the start window. Turning it off before the
// step sends the step into a copy of the record in the next window. That wraps from window 3 to 0,
// and stays in window 0 when only one window is shown.
TEST_F(Navigation, SerialModeStepsInACopyInTheNextWindow) {
    struct Case {
        const char* what;
        int16_t windowCount;
        int start;
        int16_t step;
        int wantWindow;
        std::string wantShown;
    };
    const Case cases[] = {
        {"next image", 4, 1, 0, 2, ImageFile("ABC", 0, 2)},
        {"next study", 4, 0, 2, 1, ImageFile("ABC", 1, 1)},
        {"after the last window", 4, 3, 0, 0, ImageFile("ABC", 0, 2)},
        {"one window shown", 1, 0, 0, 0, ImageFile("ABC", 0, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears every record so that windows filled by an earlier case do not count as filled.
        for (WindowRec& rec : WinRecs) rec = WindowRec{};
        WindowCount = c.windowCount;
        ImagesFixed = true;
        Open(c.start, kABC, 0, 0);
        ImagesFixed = false;
        form().CF1_Click(c.step);
        EXPECT_EQ(CurWindow, c.wantWindow);
        EXPECT_EQ(Shown(c.wantWindow), c.wantShown);
        EXPECT_EQ(WinRecs[c.wantWindow].StudyCount, 4);  // the whole record came along
        // The start window keeps its first image whenever the step went elsewhere.
        if (c.wantWindow != c.start) EXPECT_EQ(Shown(c.start), ImageFile("ABC", 0, 1));
        for (int w = 0; w < 4; ++w) {
            if (w != c.start && w != c.wantWindow) EXPECT_EQ(WinRecs[w].Content, 0) << "window " << w;
        }
    }
}

// Row 2 opens study 2, with 4 images, in active window 0. After ImagesFixed is turned off, row 3
// opens in window 1 instead, and window 0 keeps study 2.
TEST_F(Navigation, AClickedStudyRowOpensInTheActiveWindowOrInSerialModeInTheNext) {
    Open(0, kABC, 0, 1);
    form().ListView_ItemClick(list().topLevelItem(2));
    EXPECT_EQ(CurWindow, 0);
    EXPECT_EQ(WinRecs[0].CurStudy, 2);
    EXPECT_EQ(Shown(0), ImageFile("ABC", 2, 1));
    EXPECT_EQ(WinRecs[0].ImageCount, 4);

    ImagesFixed = false;
    form().ListView_ItemClick(list().topLevelItem(3));
    EXPECT_EQ(CurWindow, 1);
    EXPECT_EQ(Shown(1), ImageFile("ABC", 3, 1));
    EXPECT_EQ(Shown(0), ImageFile("ABC", 2, 1));
}

// With WheelTarget 1 and the wheel connected to window 1's picture, a turn of +120 goes back from
// file 2 to file 1. Two turns of -120 then go forward to file 3. Window 0 stays active with its
// image, ImagesFixed stays off and window 2 stays empty.
TEST_F(Navigation, TheWheelOverAnImageWindowPagesThatWindowAndKeepsTheActiveOne) {
    Open(1, kABC, 2, 1);
    Open(0, kABC, 0, 0);
    ImagesFixed = false;  // never a serial copy from the wheel
    WheelTarget = 1;
    form().MouseWheel1->WheelConnect(form().Slika[1]);

    viewertest::TurnWheel(form().Slika[1], 120);  // away from the user: previous image
    EXPECT_EQ(Shown(1), ImageFile("ABC", 2, 1));
    viewertest::TurnWheel(form().Slika[1], -120);
    viewertest::TurnWheel(form().Slika[1], -120);
    EXPECT_EQ(Shown(1), ImageFile("ABC", 2, 3));

    EXPECT_EQ(CurWindow, 0);
    EXPECT_FALSE(ImagesFixed);
    EXPECT_EQ(Shown(0), ImageFile("ABC", 0, 1));
    EXPECT_EQ(WinRecs[2].Content, 0);
}

// At LoadState 4, moving the pointer over the study list connects nothing. At 5 it connects the
// wheel, sets WheelTarget to 10 and turns on automatic disconnection.
TEST_F(Navigation, TheWheelConnectsToTheStudyListOnlyOnceStartUpIsOver) {
    Open(0, kABC);
    QWidget* surface = list().viewport();
    form().LoadState = 4;
    viewertest::MovePointer(surface);
    EXPECT_EQ(form().MouseWheel1->hWndConnected(), nullptr);

    form().LoadState = 5;
    viewertest::MovePointer(surface);
    ASSERT_NE(form().MouseWheel1->hWndConnected(), nullptr);
    EXPECT_EQ(WheelTarget, 10);
    EXPECT_TRUE(form().MouseWheel1->AutoDisconnect());
}

// Starting at row 0, a +120 turn does nothing, and each -120 turn moves one row on and opens that
// study's first image in window 0. The turn past row 3 is ignored, and +120 then goes back to row
// 2. No turn changes the active window or fills window 1.
TEST_F(Navigation, TheWheelOverTheStudyListMovesTheSelectedStudyWithoutWrapping) {
    Open(0, kABC, 0, 1);
    SelectRow(0);
    QWidget* surface = list().viewport();
    viewertest::MovePointer(surface);

    viewertest::TurnWheel(surface, 120);  // first row, forward: nothing
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(Shown(0), ImageFile("ABC", 0, 2));

    viewertest::TurnWheel(surface, -120);
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(WinRecs[0].CurStudy, 1);
    EXPECT_EQ(Shown(0), ImageFile("ABC", 1, 1));

    for (int i = 0; i < 3; ++i) viewertest::TurnWheel(surface, -120);  // the last row stops it
    EXPECT_EQ(SelectedRow(), 3);
    EXPECT_EQ(WinRecs[0].CurStudy, 3);

    viewertest::TurnWheel(surface, 120);
    EXPECT_EQ(SelectedRow(), 2);
    EXPECT_EQ(Shown(0), ImageFile("ABC", 2, 1));
    EXPECT_EQ(CurWindow, 0);
    EXPECT_EQ(WinRecs[1].Content, 0);
}

// The selected study goes to the start window and the next ones to the following windows, wrapping
// round: from window 2 with XYZ, windows 2, 3, 0 and 1 get studies 0 to 3. Fewer studies than
// windows leave the rest empty, and with one study or one window shown only the start window holds
// an image. In these cases, once window 1 is filled, window 0 becomes active and the list selects
// its study; ImagesFixed and Lock12 are left as they were.
TEST_F(Navigation, PopuniSveOpensTheFollowingStudiesInTheFollowingWindows) {
    struct Case {
        const char* what;
        int patient;
        int startWindow;
        int16_t windowCount;
        bool lock12;
        bool imagesFixed;
        std::array<int, 4> wantStudy;  // per window; -1 = no image
    };
    const Case cases[] = {
        {"six studies", kXYZ, 0, 4, false, true, {0, 1, 2, 3}},
        {"three studies", kTHR, 0, 4, false, false, {0, 1, 2, -1}},
        {"from window 2", kXYZ, 2, 4, false, true, {2, 3, 0, 1}},
        {"a lock on", kXYZ, 0, 4, true, true, {0, 1, 2, 3}},
        {"one study", kMNO, 0, 4, false, true, {0, -1, -1, -1}},
        {"one window shown", kXYZ, 0, 1, false, false, {0, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (WindowRec& rec : WinRecs) rec = WindowRec{};
        WindowCount = c.windowCount;
        Lock12 = c.lock12;
        Open(c.startWindow, c.patient);
        // Row 0 is the start window's own study.
        SelectRow(0);
        ImagesFixed = c.imagesFixed;

        form().PopuniSve();
        for (int w = 0; w < 4; ++w) {
            if (c.wantStudy[w] < 0) {
                EXPECT_EQ(WinRecs[w].Content, 0) << "window " << w;
            } else {
                EXPECT_EQ(Shown(w), ImageFile(kPatients[c.patient].key, c.wantStudy[w], 1)) << "window " << w;
            }
        }
        EXPECT_EQ(ImagesFixed, c.imagesFixed);
        EXPECT_EQ(Lock12, c.lock12);
        const bool filled = c.wantStudy[1] >= 0;
        EXPECT_EQ(CurWindow, filled ? 0 : c.startWindow);
        // The list shows the active window's study.
        if (filled) EXPECT_EQ(SelectedRow(), c.wantStudy[0]);
    }
}

// Counts, at every paint of a widget, the image windows that hold an image.
class PaintRecorder : public QObject {
public:
    // Watches the given widget through an event filter installed on it.
    explicit PaintRecorder(QWidget* watched) { watched->installEventFilter(this); }
    std::vector<int> windowsWithImageAtPaint;

protected:
    // Returns false so the paint still reaches the widget; the count is read from WinRecs at the
    // moment of each paint.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            int withImage = 0;
            for (const WindowRec& rec : WinRecs) withImage += rec.Content == 1 ? 1 : 0;
            windowsWithImageAtPaint.push_back(withImage);
        }
        return false;
    }
};

// Recording starts after the opening's own paints, so the first recorded paint of window 0 comes
// from PopuniSve. That paint must find only one window with an image, and window 3 must still end
// up with study 3.
TEST_F(Navigation, PopuniSveShowsTheActiveWindowBeforeFillingTheOthers) {
    StartForm(testsupport::kAsPrepared);
    WindowCount = 4;
    Open(0, kXYZ);
    SelectRow(0);
    QCoreApplication::processEvents();  // paints that the opening itself asked for

    PaintRecorder window0(form().Slika[0]);
    form().PopuniSve();
    // Window 0 was painted with its image while the others were still empty.
    ASSERT_FALSE(window0.windowsWithImageAtPaint.empty());
    EXPECT_EQ(window0.windowsWithImageAtPaint.front(), 1);
    EXPECT_EQ(Shown(0), ImageFile("XYZ", 0, 1));
    EXPECT_EQ(Shown(3), ImageFile("XYZ", 3, 1));
}

}  // namespace

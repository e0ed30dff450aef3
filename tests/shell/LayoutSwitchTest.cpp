// Switching between four image windows and one enlarged window with F1, on
// a shown main window whose windows hold patients: which record is parked
// and restored, what each window shows, and what is dropped on the way.
#include "annotate/AnnotateState.h"
#include "annotate/Shapes.h"
#include "annotate/ToolsPanel.h"
#include "platform/FrameShape.h"
#include "tests/shell/ShownWindowFixture.h"
#include "viewer/TessalLibrary.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

#include <array>
#include <utility>

namespace {

using shelltest::kRampPatient;

// Field by field, apart from the pixels per millimetre, which every draw
// takes anew from the size of the window the record is shown in.
bool SameRecord(WindowRec shown, const WindowRec& expected) {
    shown.PixPerMmX = expected.PixPerMmX;
    shown.PixPerMmY = expected.PixPerMmY;
    return shown == expected;
}
using shelltest::kUniformPatient;

class LayoutSwitch : public shelltest::ShownWindow {
protected:
    void WaitForRedrawPass() {
        QTRY_VERIFY(!form().Timer1->isActive());
        QApplication::processEvents();
    }

    // Windows 0, 1 and 3 show the ramp patient, window 2 the uniform one;
    // windows 1 and 3 each hold a shape.
    void OpenFourWindows() {
        Open(0, kRampPatient, 0, 0);
        Open(1, kRampPatient, 0, 1);
        Open(2, kUniformPatient, 0, 0);
        Open(3, kRampPatient, 1, 0);
        for (int i : {1, 3}) {
            clsLine shape;
            shape.txt = QStringLiteral("shape of window %1").arg(i);
            WindowLines[i].push_back(shape);
        }
    }

    static std::array<WindowRec, 4> Records() { return {WinRecs[0], WinRecs[1], WinRecs[2], WinRecs[3]}; }

    void ExpectFourWindowsShown() {
        EXPECT_EQ(WindowCount, 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(form().Slika[i]->isVisible()) << i;
            EXPECT_EQ(form().Slika[i]->size(), QSize(SlikaSize, SlikaSize)) << i;
        }
    }
};

TEST_F(LayoutSwitch, Window2IsParkedInWindow0AndComesBackWithItsChanges) {
    OpenFourWindows();
    Activate(2);
    const std::array<WindowRec, 4> before = Records();

    Stroke(Qt::Key_F1);
    EXPECT_EQ(WindowCount, 1);
    EXPECT_EQ(CurWindow, 0);  // the focus moves of the switch made no other window active
    EXPECT_EQ(SavedWinIndex, 2);
    EXPECT_TRUE(SavedWinRec == before[0]);
    EXPECT_TRUE(SameRecord(WinRecs[0], before[2]));
    EXPECT_TRUE(form().Slika[0]->isVisible());
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(form().Slika[i]->isVisible()) << i;
    EXPECT_EQ(form().Slika[0]->size(), QSize(2 * SlikaSize + 10, 2 * SlikaSize + 10));
    EXPECT_TRUE(ShowsUniformPatient(0));
    EXPECT_EQ(QApplication::focusWidget(), form().Slika[0]);
    // On screen nothing of the hidden windows' frames lies over the image:
    // the column of window 1's left frame shows the image's white.
    const QImage screen = form().FormArea->grab().toImage();
    const QPoint corner = form().Slika[0]->pos();
    EXPECT_EQ(screen.pixel(corner.x() + SlikaSize + 9, corner.y() + SlikaSize), qRgb(255, 255, 255));

    // Another image while enlarged; shapes read for window 2's old image
    // while it was hidden must not come back with the new one.
    Stroke(Qt::Key_Right);
    ASSERT_EQ(WinRecs[0].CurImage, 1);
    const WindowRec enlarged = WinRecs[0];
    WindowLines[2].push_back(clsLine{});

    Stroke(Qt::Key_F1);
    ExpectFourWindowsShown();
    EXPECT_EQ(CurWindow, 2);
    EXPECT_TRUE(SameRecord(WinRecs[2], enlarged));
    EXPECT_TRUE(WinRecs[0] == before[0]);
    EXPECT_TRUE(WinRecs[1] == before[1]);
    EXPECT_TRUE(WinRecs[3] == before[3]);
    EXPECT_TRUE(ShowsUniformPatient(2));
    EXPECT_TRUE(ShowsRampPatient(0));
    EXPECT_TRUE(WindowLines[2].empty());
    EXPECT_EQ(WindowLines[1].size(), 1u);
    EXPECT_EQ(WindowLines[3].size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), form().Slika[2]);
    // The active window's green frame shows on all four sides.
    const QImage fourWindows = form().FormArea->grab().toImage();
    const QRect frame = form().Shape1->geometry();
    for (const QPoint at : {QPoint(frame.center().x(), frame.top()), QPoint(frame.left(), frame.center().y()),
                            QPoint(frame.center().x(), frame.bottom()), QPoint(frame.right(), frame.center().y())}) {
        EXPECT_EQ(fourWindows.pixel(at), qRgb(0, 255, 0)) << at.x() << "," << at.y();
    }
}

TEST_F(LayoutSwitch, Window0KeepsWhatChangedWhileEnlargedAndTheParkedRecordStays) {
    OpenFourWindows();
    Activate(0);
    Stroke(Qt::Key_F1);
    ASSERT_EQ(WindowCount, 1);
    const WindowRec parked = SavedWinRec;

    form().ResetPresets();
    form().DoCommand(12);  // the automatic preset of slot 2
    const float offset = WinRecs[0].DispOffset;
    ASSERT_EQ(offset, 5 * WinRecs[0].DispScale);
    ASSERT_NE(offset, 0);

    Stroke(Qt::Key_F1);
    ExpectFourWindowsShown();
    EXPECT_EQ(CurWindow, 0);
    EXPECT_EQ(WinRecs[0].DispOffset, offset);
    EXPECT_TRUE(SavedWinRec == parked);
    EXPECT_TRUE(ShowsRampPatient(0));
    EXPECT_TRUE(ShowsUniformPatient(2));
}

TEST_F(LayoutSwitch, ClearingAllWindowsWhileEnlargedClearsOnlyTheEnlargedOne) {
    OpenFourWindows();
    Activate(2);
    const std::array<WindowRec, 4> before = Records();
    Stroke(Qt::Key_F1);

    form().DoCommand(5);
    EXPECT_EQ(WinRecs[0].Content, 0);
    EXPECT_TRUE(WinRecs[1] == before[1]);
    EXPECT_TRUE(WinRecs[2] == before[2]);
    EXPECT_TRUE(WinRecs[3] == before[3]);
    EXPECT_TRUE(SavedWinRec == before[0]);

    Stroke(Qt::Key_F1);
    ExpectFourWindowsShown();
    EXPECT_EQ(CurWindow, 2);
    EXPECT_EQ(WinRecs[2].Content, 0);
    EXPECT_TRUE(WinRecs[0] == before[0]);
    EXPECT_TRUE(ShowsRampPatient(0));
    EXPECT_EQ(form().Slika[2]->Image().pixel(SlikaSize / 2, SlikaSize / 2), qRgb(0, 0, 0));
}

TEST_F(LayoutSwitch, ADragInProgressIsDroppedSoItsReleaseCommitsNothing) {
    OpenFourWindows();
    MType = 0;  // line
    QTest::mousePress(form().Slika[1], Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseMove(form().Slika[1], QPoint(80, 60));
    ASSERT_TRUE(WinRecs[1].DragActive);
    ASSERT_TRUE(form().Line1[1]->Visible);

    Stroke(Qt::Key_F1);
    EXPECT_FALSE(WinRecs[0].DragActive);
    EXPECT_FALSE(form().Line1[0]->Visible);
    EXPECT_FALSE(form().Line1[1]->Visible);
    EXPECT_FALSE(form().Label1[1]->isVisible());
    EXPECT_FALSE(form().RightPressAccepted[1]);
}

// Whatever changes while one window is shown, going back to four windows
// shows in every window what a fresh redraw of it draws now: no window keeps
// a picture of inputs that have changed, and window 0, whose library slot
// held the enlarged image, shows its own file again.
class RoundTripPictures;
struct ChangeWhileEnlarged {
    const char* what;
    void (*change)(RoundTripPictures& test, MForm& form);
};

class RoundTripPictures : public LayoutSwitch, public ::testing::WithParamInterface<ChangeWhileEnlarged> {
public:
    void StrokeKey(Qt::Key key) { Stroke(key); }
    void OpenIn(int window, int patient) { Open(window, patient); }
    using LayoutSwitch::ShowsUniformPatient;
};

TEST_P(RoundTripPictures, GoingBackShowsWhatAFreshRedrawDraws) {
    OpenFourWindows();
    Activate(2);
    Stroke(Qt::Key_F1);
    ASSERT_EQ(WindowCount, 1);
    WaitForRedrawPass();

    GetParam().change(*this, form());
    WaitForRedrawPass();

    Stroke(Qt::Key_F1);
    ASSERT_EQ(WindowCount, 4);
    WaitForRedrawPass();
    std::array<QImage, 4> shown;
    for (int i = 0; i < 4; ++i) shown[i] = form().Slika[i]->Image().copy();

    // The pass after a layout draws each window's own image also in
    // subtraction mode (the layout suspends the difference for it): so does
    // the fresh draw.
    const bool suspended = SubtractSuspended;
    SubtractSuspended = true;
    for (int i = 0; i < 4; ++i) {
        form().Promeni(static_cast<int16_t>(i), false);
        EXPECT_TRUE(shown[i] == form().Slika[i]->Image()) << "window " << i;
    }
    SubtractSuspended = suspended;
}

void Nothing(RoundTripPictures&, MForm&) {}
void TextOverlay(RoundTripPictures&, MForm& form) { form.ToggleTextOverlay(); }
void Smoothing(RoundTripPictures&, MForm& form) { form.ToggleOption(1, false); }
void Preset(RoundTripPictures&, MForm& form) {
    form.ResetPresets();
    form.DoCommand(12);
}
void NextImage(RoundTripPictures& test, MForm&) {
    test.StrokeKey(Qt::Key_Right);
    EXPECT_EQ(WinRecs[0].CurImage, 1);
}
void DrawnLine(RoundTripPictures&, MForm& form) {
    MType = 0;  // line
    QTest::mousePress(form.Slika[0], Qt::RightButton, {}, QPoint(30, 40));
    QTest::mouseMove(form.Slika[0], QPoint(300, 200));
    QTest::mouseRelease(form.Slika[0], Qt::RightButton, {}, QPoint(300, 200));
    EXPECT_EQ(WindowLines[0].size(), 1u);
}
void DrawnLineUndone(RoundTripPictures& test, MForm& form) {
    DrawnLine(test, form);
    form.DoCommand(0);
    EXPECT_TRUE(WindowLines[0].empty());
}
void SavedMeasurementsSwitched(RoundTripPictures&, MForm& form) { form.ToggleOption(0, false); }
void Subtraction(RoundTripPictures&, MForm& form) {
    form.ctlTools1->Check3->click();
    EXPECT_TRUE(Subtract12);
}
void NewPatient(RoundTripPictures& test, MForm&) {
    test.OpenIn(0, kUniformPatient);
    EXPECT_TRUE(test.ShowsUniformPatient(0));
}
// Every cell of the four-window grid changes its size.
void MainWindowResized(RoundTripPictures&, MForm& form) {
    const int cell = SlikaSize;
    form.resize(form.width() + 120, form.height() + 90);
    QApplication::processEvents();
    EXPECT_NE(SlikaSize, cell);
}
void LanguageChanged(RoundTripPictures&, MForm& form) {
    form.LangLoadFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Lang/srpski.txt"));
}

INSTANTIATE_TEST_SUITE_P(Changes, RoundTripPictures,
                         ::testing::Values(ChangeWhileEnlarged{"nothing", Nothing},
                                           ChangeWhileEnlarged{"text_overlay", TextOverlay},
                                           ChangeWhileEnlarged{"smoothing", Smoothing},
                                           ChangeWhileEnlarged{"preset", Preset},
                                           ChangeWhileEnlarged{"next_image", NextImage},
                                           ChangeWhileEnlarged{"drawn_line", DrawnLine},
                                           ChangeWhileEnlarged{"drawn_line_undone", DrawnLineUndone},
                                           ChangeWhileEnlarged{"saved_measurements_switched",
                                                               SavedMeasurementsSwitched},
                                           ChangeWhileEnlarged{"subtraction", Subtraction},
                                           ChangeWhileEnlarged{"new_patient", NewPatient},
                                           ChangeWhileEnlarged{"main_window_resized", MainWindowResized},
                                           ChangeWhileEnlarged{"language_changed", LanguageChanged}),
                         [](const ::testing::TestParamInfo<ChangeWhileEnlarged>& info) {
                             return std::string(info.param.what);
                         });

// A round trip with nothing changed: the enlarged window is rendered on the
// way in; on the way back window 0 shows its own file again (its slot held
// the enlarged image unless window 0 was the one enlarged, and its picture
// was drawn over), while the other windows show the pictures they kept,
// with no file read and no render, also in the redraw pass that follows.
// Files loaded and images rendered by the library: {loads, renders}.
using LibraryWork = std::pair<uint64_t, uint64_t>;

struct QuietRoundTrip {
    int enlarged;
    LibraryWork in, back;
};

class QuietRoundTrips : public LayoutSwitch, public ::testing::WithParamInterface<QuietRoundTrip> {
protected:
    // The library's work for one F1 and the redraw pass that follows it.
    LibraryWork SwitchLayout() {
        const LibraryWork before{TessalLibrary::LoadCount(), TessalLibrary::RenderCount()};
        Stroke(Qt::Key_F1);
        WaitForRedrawPass();
        return {TessalLibrary::LoadCount() - before.first, TessalLibrary::RenderCount() - before.second};
    }
};

TEST_P(QuietRoundTrips, RenderOnlyWhatIsNotShownYet) {
    const QuietRoundTrip trip = GetParam();
    OpenFourWindows();
    form().Osvezi();  // the shapes put into the lists are drawn first
    Activate(trip.enlarged);
    WaitForRedrawPass();
    std::array<QImage, 4> before;
    for (int i = 0; i < 4; ++i) before[i] = form().Slika[i]->Image().copy();

    EXPECT_EQ(SwitchLayout(), trip.in);
    ASSERT_EQ(WindowCount, 1);
    EXPECT_EQ(SwitchLayout(), trip.back);
    ASSERT_EQ(WindowCount, 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(form().Slika[i]->Image() == before[i]) << "window " << i;
}

INSTANTIATE_TEST_SUITE_P(Enlarged, QuietRoundTrips,
                         ::testing::Values(QuietRoundTrip{2, {1, 1}, {1, 1}}, QuietRoundTrip{0, {0, 1}, {0, 1}}),
                         [](const ::testing::TestParamInfo<QuietRoundTrip>& info) {
                             return "window_" + std::to_string(info.param.enlarged);
                         });

// The window shown again reads its file again when the file was replaced
// while it was enlarged, although its record did not change.
TEST_F(LayoutSwitch, AFileReplacedWhileEnlargedIsReadAgainOnTheWayBack) {
    OpenFourWindows();
    Activate(2);
    Stroke(Qt::Key_F1);
    ASSERT_TRUE(ShowsUniformPatient(0));
    WaitForRedrawPass();

    const WindowRec& rec = WinRecs[0];
    const std::string path = (rec.Folder + rec.ImageNames[rec.CurImage]).toStdString();
    ASSERT_TRUE(fixtures::WriteImageFile(path, fixtures::TypicalImage("Name UNI", "UNI", 0, 1)));

    Stroke(Qt::Key_F1);
    ASSERT_EQ(WindowCount, 4);
    WaitForRedrawPass();
    EXPECT_TRUE(ShowsRampPatient(2));
}

}  // namespace

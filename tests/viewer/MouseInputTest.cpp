// Mouse input on the image windows and the brightness/contrast pad, driven
// by real mouse and focus events on the main window's controls.
#include "annotate/AnnotateState.h"
#include "annotate/Shapes.h"
#include "platform/PictureBox.h"
#include "shell/MForm.h"
#include "shell/MouseWheel.h"
#include "shell/ShellState.h"
#include "tests/support/ImageFileWriter.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/MouseEvents.h"
#include "viewer/FolderScan.h"
#include "viewer/TessalLibrary.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// Starts from the prepared main window with window 0 active; tests drive real press, move and
// release events into the Slika windows through the mouse helpers and read the records and flags
// they change.
class MouseInput : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        StartForm(testsupport::kAsPrepared);
        CurWindow = 0;
    }

    // A window that shows an image with the given spacing (units per mm).
    static WindowRec& WithImage(int window, double pixPerMm = 1) {
        WindowRec& rec = WinRecs[window];
        rec.Content = 1;
        rec.PixPerMmX = rec.PixPerMmY = pixPerMm;
        return rec;
    }

    PictureBox* Window(int i) const { return form_->Slika[i]; }

    void Press(int window, Qt::MouseButton button, QPoint at) { mouse::Press(Window(window), button, at); }
    void Release(int window, Qt::MouseButton button, QPoint at) { mouse::Release(Window(window), button, at); }
    void Drag(int window, QPoint to) { mouse::Drag(Window(window), to); }
    void Hover(int window, QPoint to) { mouse::Hover(Window(window), to); }
    // Leaves the button held; callers release it themselves.
    void RightDrag(int window, QPoint from, QPoint to) {
        Press(window, Qt::RightButton, from);
        Drag(window, to);
    }
    void DoubleClick(int window, Qt::MouseButton button, QPoint at) { mouse::DoubleClick(Window(window), button, at); }

    // True when any preview is up: the line, the circle or the length label.
    bool PreviewShown(int window) const {
        return form_->Line1[window]->Visible || form_->Shape2[window]->Visible || form_->Label1[window]->isVisible();
    }
};

// ---- left drag: brightness and contrast ------------------------------------------

struct LeftDragCase {
    const char* name;
    int window;
    bool subtract12;
    int16_t divisor;  // DragDivX and DragDivY: 10 fast, 20 slow
    float offset, scale;
    QPoint from, to;
    float expectOffset, expectScale;
};

// Lets gtest print a case by its name.
void PrintTo(const LeftDragCase& c, std::ostream* out) { *out << c.name; }

class LeftDrag : public MouseInput, public ::testing::WithParamInterface<LeftDragCase> {};

// The offset moves against the horizontal drag and the divisor against the vertical one. With
// divisor 10, 60 pixels left adds 60 to the offset; with 20, 40 left and 40 up add 20 and 2. The
// offset stops at plus or minus 2048 and the divisor at 3 and 255. With Subtract12, windows 0 and
// 1 move the offset by a fifth: 20 instead of 100.
TEST_P(LeftDrag, MovesOffsetAcrossAndDivisorDownWithinTheirLimits) {
    const LeftDragCase& c = GetParam();
    Subtract12 = c.subtract12;
    DragDivX = DragDivY = c.divisor;
    WindowRec& rec = WithImage(c.window);
    rec.DispOffset = c.offset;
    rec.DispScale = c.scale;
    Press(c.window, Qt::LeftButton, c.from);
    Drag(c.window, c.to);
    Release(c.window, Qt::LeftButton, c.to);
    EXPECT_FLOAT_EQ(rec.DispOffset, c.expectOffset);
    EXPECT_FLOAT_EQ(rec.DispScale, c.expectScale);
    // The drag reads the divisors but leaves them as they were.
    EXPECT_EQ(DragDivX, c.divisor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftDrag,
    ::testing::Values(
        LeftDragCase{"LeftBrightens", 0, false, 10, 100, 50, {200, 100}, {140, 100}, 160, 50},
        LeftDragCase{"OffsetStopsAt2048", 0, false, 10, 2000, 50, {200, 100}, {100, 100}, 2048, 50},
        LeftDragCase{"OffsetStopsAtMinus2048", 1, false, 10, -2000, 50, {20, 100}, {220, 100}, -2048, 50},
        LeftDragCase{"DivisorStopsAt3", 0, false, 10, 0, 10, {100, 20}, {100, 220}, 0, 3},
        LeftDragCase{"DivisorStopsAt255", 3, false, 10, 0, 250, {100, 220}, {100, 20}, 0, 255},
        LeftDragCase{"SlowHalvesBothSteps", 0, false, 20, 0, 50, {200, 200}, {160, 160}, 20, 52},
        LeftDragCase{"SubtractionSlowsWindow0", 0, true, 10, 0, 50, {200, 100}, {100, 100}, 20, 50},
        LeftDragCase{"SubtractionSlowsWindow1", 1, true, 10, 0, 50, {200, 100}, {100, 100}, 20, 50},
        LeftDragCase{"SubtractionLeavesWindow2", 2, true, 10, 0, 50, {200, 100}, {100, 100}, 100, 50},
        LeftDragCase{"SubtractionLeavesWindow3", 3, true, 10, 0, 50, {200, 100}, {100, 100}, 100, 50},
        LeftDragCase{"NoMovementNoChange", 0, false, 10, 7.5f, 33.25f, {90, 90}, {90, 90}, 7.5f, 33.25f}),
    [](const ::testing::TestParamInfo<LeftDragCase>& info) { return std::string(info.param.name); });

// A uniform image of 1000 is loaded into the library so a redraw has real pixels; the magenta fill
// then shows whether the click drew the window again.
TEST_F(MouseInput, ALeftClickWithoutMovementKeepsTheValuesAndDrawsTheWindowAgain) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    fixtures::ImageFileSpec spec;
    spec.pixel = [](int, int) { return uint16_t{1000}; };
    const std::string path = folder.filePath(QStringLiteral("ABC-0-1.ima")).toStdString();
    ASSERT_TRUE(fixtures::WriteImageFile(path, spec));
    form_->InitDCSlika();
    ASSERT_EQ(TessalLibrary::LoadIMAFile(0, path.c_str()), 256);
    WindowRec& rec = WithImage(0, 0);
    rec.MatrixSize = rec.SrcWidth = rec.SrcHeight = 256;
    rec.DispOffset = 0;
    rec.DispScale = 40;
    QImage& picture = Window(0)->Image();
    picture.fill(Qt::magenta);

    Press(0, Qt::LeftButton, {100, 100});
    Release(0, Qt::LeftButton, {100, 100});
    EXPECT_FLOAT_EQ(rec.DispOffset, 0);
    EXPECT_FLOAT_EQ(rec.DispScale, 40);
    // Drawn again: the image's gray has replaced the marker colour.
    const QRgb middle = picture.pixel(picture.rect().center());
    EXPECT_NE(middle, QColor(Qt::magenta).rgb());
    // A redrawn pixel is a gray, with equal red, green and blue.
    EXPECT_TRUE(qRed(middle) == qGreen(middle) && qGreen(middle) == qBlue(middle));
}

// Window 1 has no image, yet a left drag still changes its values, each move stepping from the
// previous point: two moves of 10 left add 10 each for offset 20, and 10 down takes 1 from 50.
TEST_F(MouseInput, LeftDragStepsFromTheLastPointEvenOnAnEmptyWindow) {
    WindowRec& rec = WinRecs[1];
    rec.DispScale = 50;
    Press(1, Qt::LeftButton, {100, 100});
    Drag(1, {90, 100});
    Drag(1, {80, 110});
    Release(1, Qt::LeftButton, {80, 110});
    EXPECT_FLOAT_EQ(rec.DispOffset, 20);
    EXPECT_FLOAT_EQ(rec.DispScale, 49);
    EXPECT_EQ(LastMouseX[1], 80);
    EXPECT_EQ(LastMouseY[1], 110);
}

// ---- activation ------------------------------------------------------------------

TEST_F(MouseInput, FocusActivatesTheWindowAndEmptiesTheListForAWindowWithoutImage) {
    // A stale row makes the emptying visible; focusing window 2, which has no image, activates it
    // and clears the study list.
    new QTreeWidgetItem(form_->ListView, QStringList{QStringLiteral("0"), QStringLiteral("old")});
    Window(2)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(CurWindow, 2);
    EXPECT_EQ(form_->ListView->topLevelItemCount(), 0);
}

TEST_F(MouseInput, APressActivatesAWindowThatAlreadyHasTheFocus) {
    Window(1)->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(CurWindow, 1);
    // Window 1 keeps the focus, so no focus event follows; only the press itself can activate it
    // and clear the list.
    CurWindow = 0;  // activated elsewhere while window 1 kept the focus
    new QTreeWidgetItem(form_->ListView, QStringList{QStringLiteral("0"), QStringLiteral("old")});
    Press(1, Qt::LeftButton, {10, 10});
    Release(1, Qt::LeftButton, {10, 10});
    EXPECT_EQ(CurWindow, 1);
    EXPECT_EQ(form_->ListView->topLevelItemCount(), 0);
}

TEST_F(MouseInput, ActivatingAWindowWithAnImageListsItsStudiesWithTheCurrentOneSelected) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Studies numbered 0, 2 and 5 become three rows of the list.
    std::vector<fixtures::FolderImage> images;
    for (const int study : {0, 2, 5}) {
        images.push_back({"ABC", study, 1, ".ima", fixtures::TypicalImage("A^B", "7", study, 1)});
    }
    ASSERT_TRUE(fixtures::WritePatientFolder(folder.path().toStdString(), images));
    ASSERT_EQ(ScanPatientFolder(folder.path()).size(), 1);
    WindowRec& rec = WinRecs[3];
    ASSERT_TRUE(TakeScannedPatient(rec, 0));
    // CurStudy indexes rows, not study numbers: 2 is the third row, study 5, and activation must
    // select that row without changing CurStudy.
    rec.CurStudy = 2;

    Window(3)->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(form_->ListView->topLevelItemCount(), 3);
    EXPECT_EQ(form_->ListView->currentItem(), form_->ListView->topLevelItem(2));
    EXPECT_TRUE(form_->ListView->topLevelItem(2)->isSelected());
    EXPECT_EQ(rec.CurStudy, 2);
}

// ---- wheel connection ---------------------------------------------------------------

TEST_F(MouseInput, TheWheelFollowsThePointerOnlyOverAnImageOnceRunning) {
    // The wheel connects only while LoadState is 5 and the pointer is over a window with an image;
    // it then connects to that window, records it as WheelTarget and disconnects by itself.
    WithImage(1);
    form_->LoadState = 4;
    Hover(1, {50, 50});
    EXPECT_EQ(form_->MouseWheel1->hWndConnected(), nullptr);

    form_->LoadState = 5;
    Hover(0, {50, 50});  // no image in window 0
    EXPECT_EQ(form_->MouseWheel1->hWndConnected(), nullptr);

    Hover(1, {50, 50});
    EXPECT_EQ(form_->MouseWheel1->hWndConnected(), Window(1));
    EXPECT_EQ(WheelTarget, 1);
    EXPECT_TRUE(form_->MouseWheel1->AutoDisconnect());
}

// ---- right-button tools ------------------------------------------------------------

TEST_F(MouseInput, LinePreviewShowsTheLiveLengthBesideItsStart) {
    MType = 0;
    WithImage(0, 1.5);
    // The press starts a drag and shows an empty length label; the first move fills it in.
    Press(0, Qt::RightButton, {100, 100});
    EXPECT_TRUE(WinRecs[0].DragActive);
    EXPECT_TRUE(form_->Label1[0]->isVisible());
    EXPECT_TRUE(form_->Label1[0]->text().isEmpty());

    Drag(0, {130, 140});
    const LineControl* line = form_->Line1[0];
    EXPECT_TRUE(line->Visible);
    EXPECT_EQ(QLineF(line->X1, line->Y1, line->X2, line->Y2), QLineF(100, 100, 130, 140));
    const QLabel* label = form_->Label1[0];
    EXPECT_EQ(label->text(), QStringLiteral("33.3 mm"));
    // Up and left of the start, away from the pointer.
    EXPECT_EQ(label->x(), 100 - label->width() - 5);
    // The label keeps a 5-pixel gap from the start on both axes.
    EXPECT_EQ(label->y(), 100 - label->height() - 5);
    Release(0, Qt::RightButton, {130, 140});
}

// The length uses the default locale's separator without a leading zero: 1 unit at 2 per mm shows
// ,5 mm. With spacing 0 the label stays empty, though the line is drawn.
TEST_F(MouseInput, LiveLengthUsesTheUsersDecimalSeparatorAndIsEmptyWithoutSpacing) {
    MType = 0;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    WithImage(0, 2);
    RightDrag(0, {10, 10}, {10, 11});
    EXPECT_EQ(form_->Label1[0]->text(), QStringLiteral(",5 mm"));
    Release(0, Qt::RightButton, {10, 11});

    WithImage(1, 0);
    RightDrag(1, {10, 10}, {100, 100});
    EXPECT_TRUE(form_->Label1[1]->text().isEmpty());
    EXPECT_TRUE(form_->Line1[1]->Visible);
    Release(1, Qt::RightButton, {100, 100});
}

// The label is pushed back inside the window: from the left edge it lands at (0, 0); from the far
// corner its right and bottom edges meet the window's.
TEST_F(MouseInput, TheDistanceLabelStaysInsideTheWindow) {
    MType = 0;
    WithImage(0);
    const int right = static_cast<int>(Window(0)->ScaleWidth()) - 1;
    const int bottom = static_cast<int>(Window(0)->ScaleHeight()) - 1;
    const QLabel* label = form_->Label1[0];

    RightDrag(0, {0, 1}, {200, 100});  // from the left edge to the right
    EXPECT_EQ(label->x(), 0);
    EXPECT_EQ(label->y(), 0);
    Release(0, Qt::RightButton, {200, 100});

    RightDrag(0, {right, bottom}, {20, 20});  // from the far corner back
    EXPECT_EQ(label->x() + label->width(), Window(0)->ScaleWidth());
    EXPECT_EQ(label->y() + label->height(), Window(0)->ScaleHeight());
    Release(0, Qt::RightButton, {20, 20});
}

// The radius is the larger axis distance from the start: (110, 103) gives 10, a 20-square at (90,
// 90); (98, 70) gives 30, a 60-square at (70, 70). The circle never shows the length label.
TEST_F(MouseInput, CirclePreviewIsCentredOnTheStartWithTheLargerAxisDistance) {
    MType = 1;
    WithImage(0);
    Press(0, Qt::RightButton, {100, 100});
    const ShapeControl* circle = form_->Shape2[0];
    EXPECT_TRUE(circle->Visible);
    EXPECT_EQ(QRectF(circle->Left, circle->Top, circle->Width, circle->Height), QRectF(100, 100, 0, 0));
    EXPECT_FALSE(form_->Label1[0]->isVisible());

    Drag(0, {110, 103});
    EXPECT_EQ(QRectF(circle->Left, circle->Top, circle->Width, circle->Height), QRectF(90, 90, 20, 20));
    Drag(0, {98, 70});
    EXPECT_EQ(QRectF(circle->Left, circle->Top, circle->Width, circle->Height), QRectF(70, 70, 60, 60));
    EXPECT_FALSE(form_->Label1[0]->isVisible());
    Release(0, Qt::RightButton, {98, 70});
}

class ClickWithoutMovement : public MouseInput, public ::testing::WithParamInterface<int16_t> {};

// A right press arms a drag; releasing where it began cancels it and leaves nothing drawn.
TEST_P(ClickWithoutMovement, LeavesNoPreview) {
    MType = GetParam();
    WithImage(0);
    Press(0, Qt::RightButton, {50, 60});
    EXPECT_TRUE(WinRecs[0].DragActive);
    Release(0, Qt::RightButton, {50, 60});
    EXPECT_FALSE(PreviewShown(0));
    EXPECT_FALSE(WinRecs[0].DragActive);
}

INSTANTIATE_TEST_SUITE_P(LineCircleArrow, ClickWithoutMovement, ::testing::Values<int16_t>(0, 1, 4));

// On window 2, which has no image, a right press ends the freehand figure, clears the drag and
// hides every preview.
TEST_F(MouseInput, ARightPressOnAnEmptyWindowEndsTheFigureAndHidesThePreviews) {
    MType = 3;
    WindowRec& rec = WinRecs[2];
    rec.FreehandActive = true;
    rec.FreehandState = 1;
    rec.DragActive = true;
    form_->Line1[2]->Visible = true;
    form_->Shape2[2]->Visible = true;
    form_->Label1[2]->show();
    Press(2, Qt::RightButton, {40, 40});
    Release(2, Qt::RightButton, {40, 40});
    EXPECT_FALSE(rec.FreehandActive);
    EXPECT_EQ(rec.FreehandState, 0);
    EXPECT_FALSE(rec.DragActive);
    EXPECT_FALSE(PreviewShown(2));
}

// MType 2 opens a focused text box at the press point, and TextEditWindow records its window.
TEST_F(MouseInput, OnlyOneTextBoxIsOpenAtATime) {
    MType = 2;
    WithImage(0);
    WithImage(1);
    Press(0, Qt::RightButton, {30, 40});
    Release(0, Qt::RightButton, {30, 40});
    QLineEdit* box = form_->txtPP[0];
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->pos(), QPoint(30, 40));
    EXPECT_EQ(TextEditWindow, 0);

    // A right press, here or in another window, takes the focus from the
    // open box, which stores its text and closes; that press does nothing
    // more, the next one opens a box.
    for (const int pressed : {0, 1}) {
        // Typed text is set before each closing press so its storing can be checked.
        SCOPED_TRACE(pressed);
        box->setText(QStringLiteral("typed"));
        Press(pressed, Qt::RightButton, {60, 60});
        Release(pressed, Qt::RightButton, {60, 60});
        EXPECT_FALSE(box->isVisible());
        EXPECT_FALSE(form_->txtPP[pressed]->isVisible());
        EXPECT_EQ(TextEditWindow, -1);
        ASSERT_FALSE(WindowLines[0].empty());
        EXPECT_EQ(WindowLines[0].back().txt, QStringLiteral("typed"));

        Press(0, Qt::RightButton, {30, 40});
        Release(0, Qt::RightButton, {30, 40});
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(TextEditWindow, 0);
    }
    // Both texts went to window 0, the box's window, even when the closing press came from window
    // 1.
    EXPECT_EQ(WindowLines[0].size(), 2u);
    EXPECT_TRUE(WindowLines[1].empty());
}

// A right press starts the figure at the press point; its bounds begin inverted, minimum at the
// window size and maximum at 0, so the first point sets both. Moving without a button then draws
// the rubber band from the start.
TEST_F(MouseInput, FreehandStartsAFigureAndItsRubberBandFollowsWithoutAButton) {
    MType = 3;
    WindowRec& rec = WithImage(0);
    Press(0, Qt::RightButton, {20, 30});
    EXPECT_TRUE(rec.FreehandActive);
    EXPECT_EQ(rec.FreehandState, 1);
    EXPECT_FLOAT_EQ(rec.FreehandStartX, 20);
    EXPECT_FLOAT_EQ(rec.FreehandStartY, 30);
    EXPECT_FLOAT_EQ(rec.FreehandMinX, Window(0)->ScaleWidth());
    EXPECT_FLOAT_EQ(rec.FreehandMaxX, 0);
    EXPECT_FLOAT_EQ(rec.FreehandMinY, Window(0)->ScaleHeight());
    EXPECT_FLOAT_EQ(rec.FreehandMaxY, 0);
    Release(0, Qt::RightButton, {20, 30});

    Hover(0, {70, 80});
    const LineControl* band = form_->Line1[0];
    EXPECT_TRUE(band->Visible);
    EXPECT_EQ(QLineF(band->X1, band->Y1, band->X2, band->Y2), QLineF(20, 30, 70, 80));
    EXPECT_FALSE(form_->Label1[0]->isVisible());

    // A later press continues the figure from its segment start.
    rec.DownX = 50;
    rec.DownY = 55;
    Press(0, Qt::RightButton, {90, 95});
    EXPECT_EQ(rec.FreehandState, 1);
    EXPECT_FLOAT_EQ(rec.FreehandStartX, 20);
    // The band runs from DownX, DownY to the press, while FreehandStartX keeps the figure's first
    // point.
    EXPECT_EQ(QLineF(band->X1, band->Y1, band->X2, band->Y2), QLineF(50, 55, 90, 95));
    Release(0, Qt::RightButton, {90, 95});
}

// ---- guards -----------------------------------------------------------------------

TEST_F(MouseInput, ABlockedMouseSwallowsPressesAndHeldMovesAndTheirRelease) {
    // While MouseBlocked is set, a press still stores its button and position, but held moves
    // don't reach the preview, the release after unblocking doesn't cancel it, and a blocked left
    // drag leaves the offset at 0.
    MType = 0;
    WindowRec& rec = WithImage(0);
    // A line preview in progress from (10, 10).
    RightDrag(0, {10, 10}, {60, 60});
    const LineControl* line = form_->Line1[0];
    MouseBlocked = true;

    Press(0, Qt::RightButton, {10, 10});
    EXPECT_EQ(LastButton, 2);
    EXPECT_EQ(LastMouseX[0], 10);
    Drag(0, {30, 30});
    EXPECT_EQ(QPointF(line->X2, line->Y2), QPointF(60, 60));
    MouseBlocked = false;
    // Not moved from the drag's start, but its press was swallowed: the
    // preview is not cancelled.
    Release(0, Qt::RightButton, {10, 10});
    EXPECT_TRUE(line->Visible);
    EXPECT_TRUE(rec.DragActive);

    MouseBlocked = true;
    Press(0, Qt::LeftButton, {100, 100});
    Drag(0, {50, 100});
    Release(0, Qt::LeftButton, {50, 100});
    EXPECT_FLOAT_EQ(rec.DispOffset, 0);
}

// A move arriving while another move is handled is dropped: the nested call leaves the line at the
// outer move's (150, 160), and MoveBusy is clear afterwards.
TEST_F(MouseInput, MovesArrivingWhileAMoveIsHandledAreDropped) {
    MType = 0;
    WithImage(0);
    Press(0, Qt::RightButton, {100, 100});

    // The label's move event arrives in the middle of the outer move's
    // handling; a move delivered from there is nested.
    struct NestedMove : QObject {
        std::function<void()> act;
        // Only the first move event triggers the nested call.
        bool done = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Move && !done) {
                done = true;
                act();
            }
            // The label still gets its move event.
            return false;
        }
    } nested;
    nested.act = [this] { form_->Slika_MouseMove(0, 2, 0, 10, 10); };
    form_->Label1[0]->installEventFilter(&nested);

    Drag(0, {150, 160});
    ASSERT_TRUE(nested.done);
    const LineControl* line = form_->Line1[0];
    EXPECT_EQ(QPointF(line->X2, line->Y2), QPointF(150, 160));
    EXPECT_FALSE(form_->MoveBusy);

    form_->Label1[0]->removeEventFilter(&nested);
    Drag(0, {120, 130});  // the next move is handled again
    EXPECT_EQ(QPointF(line->X2, line->Y2), QPointF(120, 130));
    Release(0, Qt::RightButton, {120, 130});
}

// ---- double click --------------------------------------------------------------------

// Only the layout switch blocks the mouse and starts Timer3, so these two
// show which way a double click went.
TEST_F(MouseInput, ALeftDoubleClickBlocksTheMouseBrieflyForTheLayoutSwitch) {
    // A left double click with no figure open switches the layout.
    DoubleClick(0, Qt::LeftButton, {50, 50});
    EXPECT_TRUE(MouseBlocked);
    EXPECT_TRUE(form_->Timer3->isActive());
}

// With MType 3 a right double click closes the figure: state and flag clear, a closing line
// becomes window 0's last shape, and the layout stays.
TEST_F(MouseInput, ARightDoubleClickClosesAFreehandFigureOnly) {
    MType = 3;
    WindowRec& rec = WithImage(0);
    DoubleClick(0, Qt::RightButton, {40, 40});
    // Closed: the figure has ended with its closing line.
    EXPECT_EQ(rec.FreehandState, 0);
    EXPECT_FALSE(rec.FreehandActive);
    ASSERT_FALSE(WindowLines[0].empty());
    EXPECT_EQ(WindowLines[0].back().objType, ShapeKind::Line);
    EXPECT_FALSE(MouseBlocked);
    EXPECT_FALSE(form_->Timer3->isActive());

    // A left double click during a figure neither closes it nor switches.
    Press(0, Qt::RightButton, {60, 60});
    // A new figure is open again before the left double click.
    Release(0, Qt::RightButton, {60, 60});
    DoubleClick(0, Qt::LeftButton, {40, 40});
    EXPECT_EQ(rec.FreehandState, 1);
    EXPECT_TRUE(rec.FreehandActive);
    EXPECT_FALSE(MouseBlocked);
    EXPECT_FALSE(form_->Timer3->isActive());
}

// With no figure open, a right double click changes nothing.
TEST_F(MouseInput, ARightDoubleClickWithoutAFigureDoesNothing) {
    MType = 0;
    WithImage(0);
    DoubleClick(0, Qt::RightButton, {40, 40});
    EXPECT_FALSE(MouseBlocked);
    EXPECT_FALSE(form_->Timer3->isActive());
    EXPECT_EQ(WinRecs[0].FreehandState, 0);
}

// ---- brightness/contrast pad ---------------------------------------------------------

class Pad : public MouseInput {
protected:
    // A press and release at a point in whole pixels of the pad. (QTest
    // takes the point (0, 0) for the widget's centre: avoid it.)
    void PressPad(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // Press and release at the same point with no modifiers.
        QTest::mousePress(form_->picC, button, {}, at);
        QTest::mouseRelease(form_->picC, button, {}, at);
    }
    int PadPixelsWide() const { return form_->picC->width(); }
    int PadPixelsHigh() const { return form_->picC->height(); }
    // The offset of a point pixelX pixels from the pad's left edge.
    float OffsetAt(int pixelX) const {
        // Mirrors the pad's mapping once the pixel is in scale units: the left edge gives 512, the
        // right edge -512, the middle about 0.
        const double width = form_->picC->ScaleWidth();
        return static_cast<float>((width - form_->picC->ToUnits(pixelX)) * 1024 / width - 512);
    }
};

// With MaxPixel 1000 the top row sets the divisor to 128 and lower rows to less; the column alone
// sets the offset.
TEST_F(Pad, TheTopEdgeGivesDivisor128AndTheLeftEdgeOffset512) {
    WindowRec& rec = WithImage(0);
    rec.MaxPixel = 1000;
    PressPad({1, 0});
    EXPECT_FLOAT_EQ(rec.DispOffset, OffsetAt(1));
    EXPECT_NEAR(rec.DispScale, 128, 1e-3);
    PressPad({0, 1});
    EXPECT_FLOAT_EQ(rec.DispOffset, 512);
    EXPECT_LT(rec.DispScale, 128);
}

// The bottom row, and any press while MaxPixel is 0, leave DispScale alone and move only the
// offset: -512 at the right edge, 512 at the left.
TEST_F(Pad, TheBottomEdgeAndAnImageWithoutLargestValueMoveOnlyTheOffset) {
    WindowRec& rec = WithImage(0);
    rec.MaxPixel = 1000;
    rec.DispScale = 77;
    PressPad({PadPixelsWide(), PadPixelsHigh()});  // exactly the bottom-right corner
    EXPECT_FLOAT_EQ(rec.DispOffset, -512);
    EXPECT_FLOAT_EQ(rec.DispScale, 77);

    rec.MaxPixel = 0;
    PressPad({0, 1});
    EXPECT_FLOAT_EQ(rec.DispOffset, 512);
    EXPECT_FLOAT_EQ(rec.DispScale, 77);
}

// MaxPixel holds 40000 as a negative 16-bit value; the pad reads it unsigned and still reaches 128
// at the top.
TEST_F(Pad, ALargestValueAbove32767IsReadUnsigned) {
    WindowRec& rec = WithImage(0);
    rec.MaxPixel = static_cast<int16_t>(40000);
    PressPad({1, 0});
    EXPECT_NEAR(rec.DispScale, 128, 1e-3);
}

// Window 0 is active without an image, so the first press changes nothing; then a right press on
// active window 1 changes nothing either.
TEST_F(Pad, OnlyTheLeftButtonOnAnActiveWindowWithAnImageActs) {
    WindowRec& rec = WithImage(1);
    rec.MaxPixel = 1000;
    PressPad({0, 1});  // the active window 0 has no image
    EXPECT_FLOAT_EQ(WinRecs[0].DispOffset, 0);

    CurWindow = 1;
    PressPad({0, 1}, Qt::RightButton);
    EXPECT_FLOAT_EQ(rec.DispOffset, 0);

    // A drag with the left button held follows the pointer.
    const int middle = PadPixelsWide() / 2;
    // With the left button held the offset follows the pointer.
    QTest::mousePress(form_->picC, Qt::LeftButton, {}, {0, 1});
    QTest::mouseMove(form_->picC, {middle, 1});
    EXPECT_FLOAT_EQ(rec.DispOffset, OffsetAt(middle));
    QTest::mouseRelease(form_->picC, Qt::LeftButton, {}, {middle, 1});
}

}  // namespace

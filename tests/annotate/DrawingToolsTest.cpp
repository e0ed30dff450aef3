// The five drawing tools on a started main window, driven by real mouse and
// keyboard events: what each stores in the window's shape list, what it
// draws, the text box committing once, and the measurement file saved and
// read back at another window size.
#include "annotate/AnnotateState.h"
#include "annotate/ArrowControl.h"
#include "annotate/ArrowPictures.h"
#include "annotate/DrawingTools.h"
#include "annotate/NotesPanel.h"
#include "annotate/Shapes.h"
#include "annotate/ToolsPanel.h"
#include "platform/PictureBox.h"
#include "shell/Commands.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ImageFileWriter.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/MouseEvents.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Without alpha, because At and Count compare only the low 24 bits.
constexpr QRgb kRed = 0xFF0000;  // the default measurement colour MColor 255

class DrawingToolsTest : public MainWindowFixture {
protected:
    // The temporary folder is checked before the main window starts. Window 0 is made current for
    // every test.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        MainWindowFixture::SetUp();
        StartForm(testsupport::kPanelsReady);
        CurWindow = 0;
    }

    PictureBox* Window(int i) const { return form_->Slika[i]; }

    // Window `window`, `size` pixels square, shows a black image whose field
    // of view is fieldOfViewMm across, loaded as the program loads an image.
    void ShowImage(int window, int size, int fieldOfViewMm, const QString& name = QStringLiteral("ABC-1-1.ima")) {
        // The window is sized before loading, and shapes record this size (OrgScala).
        Window(window)->resize(size, size);
        fixtures::ImageFileSpec spec;
        const std::string fov = std::to_string(fieldOfViewMm);
        // Size over field of view gives the scale. For example, ShowImage(0, 256, 128) gives two
        // pixels per millimetre.
        spec.texts[fixtures::kRowFieldOfView] = "FoV " + fov + "*" + fov;
        spec.pixel = [](int, int) { return uint16_t{0}; };
        ASSERT_TRUE(fixtures::WriteImageFile(dir_.filePath(name).toStdString(), spec));
        // The window record is filled with one image in dir_ before LoadSlika reads it.
        WindowRec& rec = WinRecs[window];
        rec.Content = 1;
        rec.Folder = dir_.path() + QLatin1Char('/');
        rec.ImageNames[0] = name;
        rec.ImageCount = 1;
        rec.CurImage = 0;
        form_->LoadSlika(static_cast<int16_t>(window), true);
        // The load must leave the window marked as showing an image.
        ASSERT_EQ(rec.Content, 1);
    }

    void Tool(int command) { modTools::DoCommand(*form_, command); }

    // Press, one drag step and a release at the end point, all with the right button the drawing
    // tools take.
    void RightDrag(int window, QPoint from, QPoint to) {
        mouse::Press(Window(window), Qt::RightButton, from);
        mouse::Drag(Window(window), to);
        mouse::Release(Window(window), Qt::RightButton, to);
    }

    // Alpha is dropped so the result compares with kRed.
    QRgb At(int window, int x, int y) const { return Window(window)->Image().pixel(x, y) & 0xFFFFFF; }

    // Pixels of the colour inside the rectangle of window `window`; for red
    // also the pixels of text smoothed onto the black image.
    int Count(int window, const QRect& area, QRgb colour) const {
        const QImage& image = Window(window)->Image();
        const auto matches = [colour](QRgb pixel) {
            // Red is matched loosely because text is smoothed onto the black image: strong red
            // with little green or blue.
            if (colour == kRed) return qRed(pixel) >= 128 && qGreen(pixel) < 32 && qBlue(pixel) < 32;
            return (pixel & 0xFFFFFF) == (colour & 0xFFFFFF);
        };
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.valid(x, y) && matches(image.pixel(x, y))) ++count;
        return count;
    }

    // The image's name with the lqm extension, in the image's folder.
    QString MeasurementFilePath() const { return dir_.filePath(QStringLiteral("ABC-1-1.lqm")); }

    QTemporaryDir dir_;
    // Records the message boxes shown, so the save tests can count and read them.
    MessageRecorder messages_;
};

// ---- line and circle --------------------------------------------------------------

TEST_F(DrawingToolsTest, ALineIsStoredWithItsLengthWhereTheLiveLabelStoodAndDrawn) {
    ShowImage(0, 256, 256);  // 1 pixel per millimetre
    Tool(7);
    mouse::Press(Window(0), Qt::RightButton, {100, 100});
    // The live label's place is taken while dragging, before the release hides it.
    mouse::Drag(Window(0), {130, 140});
    const QRect live = form_->Label1[0]->geometry();
    mouse::Release(Window(0), Qt::RightButton, {130, 140});

    ASSERT_EQ(WindowLines[0].size(), 1u);
    const clsLine& line = WindowLines[0][0];
    EXPECT_EQ(line.objType, ShapeKind::Line);
    EXPECT_EQ(QLineF(line.X1, line.Y1, line.X2, line.Y2), QLineF(100, 100, 130, 140));
    // sqrt(30² + 40²) = 50 pixels, which is 50 mm at one pixel per millimetre.
    EXPECT_EQ(line.txt, QStringLiteral("50.0 mm"));
    EXPECT_FLOAT_EQ(line.TxtX, live.x() + live.width() / 2.0F);
    EXPECT_FLOAT_EQ(line.TxtY, live.y() + live.height() / 2.0F);
    // OrgScala is the window size the shape was drawn at.
    EXPECT_EQ(line.OrgScala, 256);
    EXPECT_EQ(line.FontColor, 255);
    EXPECT_EQ(line.FontName, CurFont.Name) << "the tools panel's font, which the label carried";
    EXPECT_FLOAT_EQ(line.FontSize, 10);
    EXPECT_EQ(line.Transparent, 1);
    EXPECT_EQ(line.LineWidth, 1);

    EXPECT_FALSE(form_->Line1[0]->Visible);
    EXPECT_FALSE(form_->Label1[0]->isVisible());
    EXPECT_FALSE(WinRecs[0].DragActive);
    // (115, 120) is the line's midpoint.
    EXPECT_EQ(At(0, 115, 120), kRed);
    // The opaque label is printed over the image where the live one stood.
    EXPECT_GT(Count(0, live, kRed), 0);
}

TEST_F(DrawingToolsTest, ACircleIsStoredByItsBoundingSquareWithItsDiameter) {
    ShowImage(0, 256, 256);
    Tool(8);
    RightDrag(0, {100, 100}, {110, 103});

    ASSERT_EQ(WindowLines[0].size(), 1u);
    const clsLine& circle = WindowLines[0][0];
    EXPECT_EQ(circle.objType, ShapeKind::Circle);
    // The drag (10, 3) gives a radius of sqrt(109), about 10.44. The square is centred on the
    // press at (100, 100) and runs from 90 to 109.
    EXPECT_EQ(QRectF(QPointF(circle.X1, circle.Y1), QPointF(circle.X2, circle.Y2)), QRectF(90, 90, 19, 19));
    EXPECT_EQ(circle.txt, QStringLiteral("20.9 mm"));  // twice the drag's 10.4 mm
    EXPECT_FALSE(form_->Shape2[0]->Visible);
    // Drawn inside its square, with no label.
    EXPECT_GT(Count(0, QRect(89, 89, 22, 22), kRed), 0);
    // The centre stays black, because only the outline is drawn.
    EXPECT_EQ(At(0, 100, 100), 0u);
    EXPECT_EQ(Count(0, QRect(0, 0, 80, 80), kRed), 0);
}

// ---- text ----------------------------------------------------------------------------

TEST_F(DrawingToolsTest, ATextIsStoredOnceWhenItsBoxLosesTheFocus) {
    ShowImage(0, 256, 256);
    // Tool 15 is the text tool. A right click opens the box where it was clicked.
    Tool(15);
    mouse::Click(Window(0), Qt::RightButton, {30, 40});
    QLineEdit* box = form_->txtPP[0];
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("Hi"));
    const QFontMetricsF metrics(box->font(), Window(0));
    // The box stays one letter wider than its text.
    EXPECT_NEAR(box->width(), metrics.horizontalAdvance(QStringLiteral("HiW")), 1);
    EXPECT_TRUE(WindowLines[0].empty());

    // A click in another window takes the focus from the box, which commits the text.
    mouse::Click(Window(1), Qt::LeftButton, {50, 50});
    ASSERT_EQ(WindowLines[0].size(), 1u);
    const clsLine& text = WindowLines[0][0];
    EXPECT_EQ(text.objType, ShapeKind::Text);
    EXPECT_EQ(text.txt, QStringLiteral("Hi"));
    // Centred where the typed text stood.
    EXPECT_NEAR(text.TxtX - metrics.horizontalAdvance(QStringLiteral("Hi")) / 2, 30, 1e-3);
    EXPECT_NEAR(text.TxtY - metrics.height() / 2, 40, 1e-3);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(TextEditWindow, -1);
    EXPECT_GT(Count(0, QRect(30, 40, 20, 20), kRed), 0);

    // The focus moving on stores nothing more.
    mouse::Click(Window(2), Qt::LeftButton, {50, 50});
    mouse::Click(Window(0), Qt::LeftButton, {50, 50});
    EXPECT_EQ(WindowLines[0].size(), 1u);
}

TEST_F(DrawingToolsTest, ATextCommittedThroughAToolButtonIsStoredOnceAlsoWhenEmpty) {
    ShowImage(0, 256, 256);
    Tool(15);
    mouse::Click(Window(0), Qt::RightButton, {30, 40});
    QTest::keyClicks(form_->txtPP[0], QStringLiteral("Once"));
    DrawingTools::CommitOpenText(*form_);  // hiding the box moves the focus
    Tool(7);
    ASSERT_EQ(WindowLines[0].size(), 1u);
    EXPECT_EQ(WindowLines[0][0].txt, QStringLiteral("Once"));
    EXPECT_EQ(TextEditWindow, -1);
    EXPECT_FALSE(form_->txtPP[0]->isVisible());

    // A box opened and committed with nothing typed still stores a text shape, with empty text.
    // The second commit finds no open box and adds nothing.
    Tool(15);
    mouse::Click(Window(0), Qt::RightButton, {60, 80});
    DrawingTools::CommitOpenText(*form_);
    DrawingTools::CommitOpenText(*form_);  // no box open any more
    ASSERT_EQ(WindowLines[0].size(), 2u);
    EXPECT_EQ(WindowLines[0][1].objType, ShapeKind::Text);
    EXPECT_TRUE(WindowLines[0][1].txt.isEmpty());
}

TEST_F(DrawingToolsTest, ClosingTheMainWindowWhileATextIsTypedStoresItOnce) {
    ShowImage(0, 256, 256);
    Tool(15);
    mouse::Click(Window(0), Qt::RightButton, {30, 40});
    QTest::keyClicks(form_->txtPP[0], QStringLiteral("Last"));
    // Destroying the form commits the open text. The shape list outlives the form.
    form_.reset();
    ASSERT_EQ(WindowLines[0].size(), 1u);
    EXPECT_EQ(WindowLines[0][0].txt, QStringLiteral("Last"));
    EXPECT_EQ(TextEditWindow, -1);
}

TEST_F(DrawingToolsTest, NewSettingsResizeAnOpenBoxWithTextAndReachTheNextShape) {
    ShowImage(0, 256, 256);
    Tool(15);
    mouse::Click(Window(0), Qt::RightButton, {30, 40});
    QTest::keyClicks(form_->txtPP[0], QStringLiteral("abc"));
    const QSize before = form_->txtPP[0]->size();
    // Window 1's box holds no text, and its width must not grow with the new font.
    const int emptyWidth = form_->txtPP[1]->width();

    CurFont.Size = 28;
    CurLineWidth = 3;
    CurFontTransparent = 0;
    // The tools panel's signal makes the form take the new font size, line width and transparency.
    emit form_->ctlTools1->ParamChanged();
    EXPECT_GT(form_->txtPP[0]->width(), before.width());
    EXPECT_GT(form_->txtPP[0]->height(), before.height());
    EXPECT_EQ(form_->txtPP[1]->width(), emptyWidth);
    EXPECT_EQ(form_->Line1[0]->BorderWidth, 3);
    EXPECT_EQ(form_->Shape2[0]->BorderWidth, 3);

    // The committed text and the later line must both carry the new settings.
    DrawingTools::CommitOpenText(*form_);
    Tool(7);
    RightDrag(0, {100, 100}, {150, 100});
    ASSERT_EQ(WindowLines[0].size(), 2u);
    for (const clsLine& shape : WindowLines[0]) {
        EXPECT_FLOAT_EQ(shape.FontSize, 28);
        EXPECT_EQ(shape.LineWidth, 3);
        EXPECT_EQ(shape.Transparent, 0);
    }
}

// ---- freehand ----------------------------------------------------------------------

struct FreehandCase {
    const char* name;
    int fieldOfViewMm;  // across the 256-pixel window; 0: none
    int16_t lineWidth;
    std::vector<QPoint> corners;  // clicked in order; the last one double-clicked
    const char* area;
};

// gtest calls this to name a case in its messages.
void PrintTo(const FreehandCase& c, std::ostream* out) { *out << c.name; }

class FreehandFigure : public DrawingToolsTest, public ::testing::WithParamInterface<FreehandCase> {};

TEST_P(FreehandFigure, ADoubleClickClosesTheFigureWithItsAreaAtTheTopRightCorner) {
    const FreehandCase& c = GetParam();
    ShowImage(0, 256, c.fieldOfViewMm);
    CurLineWidth = c.lineWidth;
    emit form_->ctlTools1->ParamChanged();
    Tool(9);
    // Every corner but the last is a single click. The last is a double click, which closes the
    // figure.
    for (size_t i = 0; i + 1 < c.corners.size(); ++i) mouse::Click(Window(0), Qt::RightButton, c.corners[i]);
    mouse::DoubleClick(Window(0), Qt::RightButton, c.corners.back());

    // A segment per click (the first of length 0) and the closing line.
    ASSERT_EQ(WindowLines[0].size(), c.corners.size() + 1);
    const clsLine& closing = WindowLines[0].back();
    EXPECT_EQ(closing.objType, ShapeKind::Line);
    EXPECT_EQ(closing.txt, QString::fromLatin1(c.area));
    EXPECT_EQ(QPointF(closing.X1, closing.Y1), QPointF(c.corners.back()));
    EXPECT_EQ(QPointF(closing.X2, closing.Y2), QPointF(c.corners.front()));
    // corners[1] is the top-right corner in every case here.
    EXPECT_EQ(QPointF(closing.TxtX, closing.TxtY), QPointF(c.corners[1]));  // right, top
    for (size_t i = 0; i + 1 < WindowLines[0].size(); ++i)
        EXPECT_EQ(WindowLines[0][i].objType, ShapeKind::Freehand);
    EXPECT_FALSE(WinRecs[0].FreehandActive);
    EXPECT_EQ(WinRecs[0].FreehandState, 0);
    EXPECT_FALSE(form_->Line1[0]->Visible);
}

// The square's inside is 39 x 39 pixels; the count keeps its +1.
INSTANTIATE_TEST_SUITE_P(
    Squares, FreehandFigure,
    ::testing::Values(
        FreehandCase{"OnePixelPerMm", 256, 1, {{100, 100}, {140, 100}, {140, 140}, {100, 140}}, "1522.0 mm2"},
        FreehandCase{"TwoPixelsPerMm", 128, 1, {{100, 100}, {140, 100}, {140, 140}, {100, 140}}, "380.5 mm2"},
        FreehandCase{"WideLines", 256, 3, {{100, 100}, {140, 100}, {140, 140}, {100, 140}}, "1522.0 mm2"},
        FreehandCase{"ThroughTheCorner", 256, 1, {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, "1522.0 mm2"},
        // No usable field of view: no millimetres, and no "inf".
        FreehandCase{"WithoutSpacing", 0, 1, {{100, 100}, {140, 100}, {140, 140}, {100, 140}}, ""}),
    [](const ::testing::TestParamInfo<FreehandCase>& info) { return std::string(info.param.name); });

// The figure runs from x 200 to 290 and y 200 to 240, partly beyond the 256-pixel window.
TEST_F(DrawingToolsTest, AFreehandSegmentReleasedOutsideTheWindowIsMeasuredWhereItEnds) {
    ShowImage(0, 256, 256);
    Tool(9);
    mouse::Click(Window(0), Qt::RightButton, {200, 200});
    // Pressed inside, dragged beyond the right edge and released there.
    mouse::Press(Window(0), Qt::RightButton, {230, 200});
    mouse::Drag(Window(0), {290, 200});
    mouse::Release(Window(0), Qt::RightButton, {290, 200});
    mouse::Press(Window(0), Qt::RightButton, {240, 240});
    mouse::Drag(Window(0), {290, 240});
    mouse::Release(Window(0), Qt::RightButton, {290, 240});
    mouse::DoubleClick(Window(0), Qt::RightButton, {200, 240});

    ASSERT_EQ(WindowLines[0].size(), 5u);
    EXPECT_EQ(WindowLines[0][1].X2, 290);
    EXPECT_EQ(WindowLines[0].back().txt, QStringLiteral("3472.0 mm2"));  // 89 x 39 + 1
    EXPECT_EQ(WindowLines[0].back().TxtX, 290);
}

TEST_F(DrawingToolsTest, TheClosingDoubleClicksLastReleaseMovedALittleAddsNoSegment) {
    ShowImage(0, 256, 256);
    Tool(9);
    for (const QPoint corner : {QPoint(100, 100), QPoint(140, 100), QPoint(140, 140)})
        mouse::Click(Window(0), Qt::RightButton, corner);
    mouse::Click(Window(0), Qt::RightButton, {100, 140});
    // The double click comes without its release. The release then lands 3 pixels right of and 1
    // below it.
    QTest::mouseDClick(Window(0), Qt::RightButton, {}, {100, 140});
    mouse::Release(Window(0), Qt::RightButton, {103, 141});

    // Still four segments plus the closing line: the moved release adds none.
    ASSERT_EQ(WindowLines[0].size(), 5u);
    EXPECT_EQ(WindowLines[0].back().txt, QStringLiteral("1522.0 mm2"));
    EXPECT_FALSE(form_->Line1[0]->Visible);
    EXPECT_FALSE(WinRecs[0].DragActive);
}

// ---- arrow -----------------------------------------------------------------------------

TEST_F(DrawingToolsTest, TheArrowPreviewFollowsTheDragAndTheArrowIsStoredAtTheRelease) {
    ShowImage(0, 256, 256);
    // Tool 16 is the arrow.
    Tool(16);
    const ctlArrow* arrow = form_->ctlArrow[0];
    mouse::Press(Window(0), Qt::RightButton, {100, 100});
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->CurState(), 3);  // pointing left, tip at the middle of its left edge
    // The left edge is one pixel right of the press, and the top is half the 32-pixel picture
    // above it.
    EXPECT_EQ(arrow->pos(), QPoint(101, 84));
    mouse::Drag(Window(0), {150, 150});
    EXPECT_EQ(arrow->CurState(), 4);  // up and left, tip at its top-left corner
    EXPECT_EQ(arrow->pos(), QPoint(150, 150));
    mouse::Release(Window(0), Qt::RightButton, {150, 150});

    ASSERT_EQ(WindowLines[0].size(), 1u);
    const clsLine& stored = WindowLines[0][0];
    EXPECT_EQ(stored.objType, ShapeKind::Arrow);
    EXPECT_EQ(QPointF(stored.X2, stored.Y2), QPointF(150, 150));
    // The stored arrow has line width 4.
    EXPECT_EQ(stored.LineWidth, 4);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_GT(Count(0, QRect(150, 150, ArrowPictures::kSize, ArrowPictures::kSize), ArrowPictures::kFill), 0);
}

TEST_F(DrawingToolsTest, AnArrowDrawnWithoutMovementLeavesNothing) {
    ShowImage(0, 256, 256);
    Tool(16);
    // Press and release at one point, with no movement.
    mouse::Click(Window(0), Qt::RightButton, {60, 60});
    EXPECT_TRUE(WindowLines[0].empty());
    EXPECT_FALSE(form_->ctlArrow[0]->isVisible());
    EXPECT_EQ(Count(0, QRect(0, 0, 256, 256), ArrowPictures::kFill), 0);
}

// ---- choosing the tool -----------------------------------------------------------------

TEST_F(DrawingToolsTest, TheToolCommandsChooseTheToolAndStoreIt) {
    // Each pair is a command and the MType it sets. StoredText reads the saved setting back.
    const std::pair<int, int16_t> commands[] = {{8, 1}, {15, 2}, {9, 3}, {16, 4}, {7, 0}};
    for (const auto& [command, tool] : commands) {
        Tool(command);
        EXPECT_EQ(MType, tool) << command;
        EXPECT_EQ(StoredText(QStringLiteral("MType")), QString::number(tool)) << command;
    }
}

// ---- stored shapes across redraws and window sizes ----------------------------------------

TEST_F(DrawingToolsTest, StoredShapesSurviveARedrawAndAResizeOfTheMainWindow) {
    ShowImage(0, 256, 256);
    Tool(7);
    RightDrag(0, {40, 40}, {200, 40});
    // A brightness drag draws the window again.
    mouse::Press(Window(0), Qt::LeftButton, {120, 120});
    mouse::Drag(Window(0), {110, 120});
    mouse::Release(Window(0), Qt::LeftButton, {110, 120});
    EXPECT_EQ(At(0, 120, 40), kRed);

    // The enlarged main window resizes the image windows. The test waits for Timer1 to stop before
    // looking.
    form_->resize(1200, 950);
    QApplication::processEvents();
    QTRY_VERIFY(!form_->Timer1->isActive());
    // ScaleWidth over the 256 pixels drawn gives the enlargement. The line's middle (120, 40) is
    // looked for at the scaled place, within a 3 x 3 square.
    const double scale = Window(0)->ScaleWidth() / 256;
    ASSERT_GT(scale, 1.2);
    const QPoint middle(qRound(120 * scale), qRound(40 * scale));
    EXPECT_GT(Count(0, QRect(middle - QPoint(1, 1), QSize(3, 3)), kRed), 0);
}

TEST_F(DrawingToolsTest, SavedShapesReadIntoAWindowTwiceAsWideAtTwiceTheCoordinates) {
    ShowImage(0, 300, 300);
    Tool(7);
    RightDrag(0, {30, 40}, {90, 120});
    Tool(16);
    RightDrag(0, {200, 200}, {250, 200});
    // A brightness change, so the file saves an offset that differs from the loading default.
    mouse::Press(Window(0), Qt::LeftButton, {150, 150});
    mouse::Drag(Window(0), {140, 150});
    mouse::Release(Window(0), Qt::LeftButton, {140, 150});
    const float offset = WinRecs[0].DispOffset;
    ASSERT_NE(offset, 0);
    // Tool 2 saves the window's shapes to the measurement file.
    Tool(2);
    EXPECT_TRUE(messages_.seen.empty());
    ASSERT_TRUE(QFile::exists(MeasurementFilePath()));
    const ShapeList drawn = WindowLines[0];
    ASSERT_EQ(drawn.size(), 2u);

    // Reloading at 600 pixels reads the file saved at 300, so every coordinate doubles.
    Window(0)->resize(600, 600);
    form_->LoadSlika(0, true);
    ASSERT_EQ(WindowLines[0].size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        const clsLine& read = WindowLines[0][i];
        EXPECT_EQ(read.objType, drawn[i].objType);
        EXPECT_EQ(read.txt, drawn[i].txt);
        EXPECT_EQ(read.OrgScala, 600);
        EXPECT_FLOAT_EQ(read.X1, 2 * drawn[i].X1);
        EXPECT_FLOAT_EQ(read.Y1, 2 * drawn[i].Y1);
        EXPECT_FLOAT_EQ(read.X2, 2 * drawn[i].X2);
        EXPECT_FLOAT_EQ(read.Y2, 2 * drawn[i].Y2);
        EXPECT_FLOAT_EQ(read.TxtX, 2 * drawn[i].TxtX);
        EXPECT_FLOAT_EQ(read.TxtY, 2 * drawn[i].TxtY);
    }
    // The saved brightness wins over the loading's default.
    EXPECT_FLOAT_EQ(WinRecs[0].DispOffset, offset);
    EXPECT_EQ(At(0, 120, 160), kRed);  // the line's middle, (60, 80) before
}

TEST_F(DrawingToolsTest, AMeasurementFileNamedInOtherLettersIsReadAndSavedOver) {
    ShowImage(0, 256, 256);
    Tool(7);
    RightDrag(0, {10, 10}, {60, 10});
    Tool(2);
    const QString upper = dir_.filePath(QStringLiteral("ABC-1-1.LQM"));
    ASSERT_TRUE(QFile::rename(MeasurementFilePath(), upper));  // as written on another system

    // Loading finds the upper-case name. The save after it must write over that file rather than
    // add a lower-case one.
    form_->LoadSlika(0, true);
    ASSERT_EQ(WindowLines[0].size(), 1u);
    RightDrag(0, {10, 30}, {60, 30});
    Tool(2);
    EXPECT_TRUE(messages_.seen.empty());
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.lqm"), QStringLiteral("*.LQM")}, QDir::Files),
              QStringList{QStringLiteral("ABC-1-1.LQM")});
    form_->LoadSlika(0, true);
    EXPECT_EQ(WindowLines[0].size(), 2u);
}

// ---- a save that fails -------------------------------------------------------------------

TEST_F(DrawingToolsTest, ASaveThatCannotBeWrittenKeepsTheOldFileAndTheShapesAndSaysSoOnce) {
    ShowImage(0, 256, 256);
    Tool(7);
    RightDrag(0, {10, 10}, {60, 10});
    Tool(2);
    QFile saved(MeasurementFilePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray old = saved.readAll();
    saved.close();
    RightDrag(0, {10, 30}, {60, 30});

    {
        // The save inside this scope runs under FileSizeLimit(64), and the second shape makes the
        // file too large to write.
        const FileSizeLimit fullDisc(64);
        ASSERT_TRUE(fullDisc.Active());
        Tool(2);
    }

    ASSERT_EQ(messages_.seen.size(), 1u);
    // The one message names the file with native separators.
    EXPECT_TRUE(messages_.seen[0].prompt.contains(QDir::toNativeSeparators(MeasurementFilePath())))
        << messages_.seen[0].prompt.toStdString();
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), old);
    EXPECT_EQ(WindowLines[0].size(), 2u);
    // No second lqm file is left beside the old one.
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.lqm")}, QDir::Files).size(), 1);
}

TEST_F(DrawingToolsTest, ASaveIntoAFolderThatIsGoneSaysSoOnceAndKeepsTheShapes) {
    ShowImage(0, 256, 256);
    Tool(7);
    RightDrag(0, {10, 10}, {60, 10});
    // The folder is replaced by a plain file: no one, not even root, can
    // write into it.
    const QString moved = dir_.path() + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(dir_.path(), moved));
    QFile blocker(dir_.path());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Tool(2);
    // Message and count are read before the folder is put back, so no failing check can skip the
    // restore.
    const QString prompt = messages_.seen.empty() ? QString() : messages_.seen[0].prompt;
    const size_t messageCount = messages_.seen.size();
    QFile::remove(dir_.path());
    QDir().rename(moved, dir_.path());

    EXPECT_EQ(messageCount, 1u);
    EXPECT_TRUE(prompt.contains(QDir::toNativeSeparators(MeasurementFilePath()))) << prompt.toStdString();
    EXPECT_EQ(WindowLines[0].size(), 1u);
}

TEST_F(DrawingToolsTest, SavingAWindowWithoutAnImageWritesNothing) {
    // No ShowImage here: window 0 has no image, so saving writes no file and shows no message.
    Tool(2);
    EXPECT_TRUE(messages_.seen.empty());
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace

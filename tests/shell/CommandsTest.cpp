// The command dispatcher, the presets and the view options on a shown main
// window whose image windows hold patients.
#include "annotate/AnnotateState.h"
#include "annotate/Shapes.h"
#include "shell/ShellState.h"
#include "tests/shell/ShownWindowFixture.h"

#include <QTreeWidget>

#include <array>

namespace {

using shelltest::kRampPatient;
using shelltest::kUniformPatient;

// Gives a shape nothing but its text, so the tests can tell shapes apart by txt.
clsLine Shape(const char* text) {
    clsLine shape;
    shape.txt = QString::fromLatin1(text);
    return shape;
}

// Samples only the centre pixel.
bool IsBlack(const PictureBox& window) {
    const QImage& image = window.Image();
    return image.pixel(image.width() / 2, image.height() / 2) == qRgb(0, 0, 0);
}

using Commands = shelltest::ShownWindow;

// After each code from -1, 17 and 1000, every window record, the shapes, the tool, the stored
// tool, the shown image and the study list must still be as they were.
TEST_F(Commands, CodesOutsideZeroToSixteenChangeNothing) {
    Open(0, kRampPatient);
    Open(1, kUniformPatient);
    WindowLines[1] = {Shape("a")};
    const std::array<WindowRec, 4> records = {WinRecs[0], WinRecs[1], WinRecs[2], WinRecs[3]};
    const QImage shown = form().Slika[1]->Image().copy();
    for (int code : {-1, 17, 1000}) {
        SCOPED_TRACE(code);
        form().DoCommand(code);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(WinRecs[i] == records[i]) << i;
        EXPECT_EQ(WindowLines[1].size(), 1u);
        EXPECT_EQ(MType, 0);
        EXPECT_TRUE(StoredText(QStringLiteral("MType")).isEmpty());
        EXPECT_EQ(form().Slika[1]->Image(), shown);
        EXPECT_EQ(form().ListView->topLevelItemCount(), 1);
    }
}

TEST_F(Commands, ToolCodesSetTheDrawingToolAndStoreIt) {
    // Each code maps to a tool number (7→0, 8→1, 9→3, 15→2, 16→4), and that number is stored as
    // text under MType.
    const std::pair<int, int16_t> cases[] = {{7, 0}, {8, 1}, {9, 3}, {15, 2}, {16, 4}};
    for (const auto& [code, tool] : cases) {
        SCOPED_TRACE(code);
        form().DoCommand(code);
        EXPECT_EQ(MType, tool);
        EXPECT_EQ(StoredText(QStringLiteral("MType")), QString::number(tool));
    }
}

// Code 0 removes the last shape in the list, one per call.
TEST_F(Commands, UndoRemovesTheNewestShapeAndClearRemovesThemAll) {
    Open(0, kRampPatient);
    WindowLines[0] = {Shape("first"), Shape("second")};
    form().DoCommand(0);
    ASSERT_EQ(WindowLines[0].size(), 1u);
    EXPECT_EQ(WindowLines[0][0].txt, QStringLiteral("first"));
    form().DoCommand(0);
    EXPECT_TRUE(WindowLines[0].empty());
    form().DoCommand(0);  // nothing left to undo
    EXPECT_TRUE(WindowLines[0].empty());
    EXPECT_TRUE(ShowsRampPatient(0));

    WindowLines[0] = {Shape("first"), Shape("second")};
    WindowLines[1] = {Shape("other window")};
    // Code 1 empties only window 0's shapes; window 1 keeps its one shape.
    form().DoCommand(1);
    EXPECT_TRUE(WindowLines[0].empty());
    EXPECT_EQ(WindowLines[1].size(), 1u);
}

TEST_F(Commands, ClearWindowEmptiesTheActiveWindowAndTheStudyList) {
    Open(0, kRampPatient);
    Open(1, kUniformPatient);
    WindowLines[1] = {Shape("a")};
    ASSERT_GT(form().ListView->topLevelItemCount(), 0);
    // Made visible so the test can see that code 4 hides them.
    form().Line2[1]->Visible = form().Line3[1]->Visible = true;

    // Code 4 clears window 1 only: its content, image, picture, shapes and overlay lines, plus the
    // whole study list. Window 0 keeps its patient.
    form().DoCommand(4);
    EXPECT_EQ(WinRecs[1].Content, 0);
    EXPECT_TRUE(IsBlack(*form().Slika[1]));
    EXPECT_FALSE(form().Slika[1]->HasPicture());
    EXPECT_TRUE(WindowLines[1].empty());
    EXPECT_EQ(form().ListView->topLevelItemCount(), 0);
    EXPECT_FALSE(form().Line2[1]->Visible);
    EXPECT_FALSE(form().Line3[1]->Visible);
    EXPECT_EQ(WinRecs[0].Content, 1);
    EXPECT_TRUE(ShowsRampPatient(0));
}

TEST_F(Commands, ClearAllWindowsEmptiesEveryShownWindow) {
    for (int i = 0; i < 4; ++i) Open(i, i % 2 ? kUniformPatient : kRampPatient);
    form().DoCommand(5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(WinRecs[i].Content, 0) << i;
        EXPECT_TRUE(IsBlack(*form().Slika[i])) << i;
    }
    EXPECT_EQ(form().ListView->topLevelItemCount(), 0);
}

// After ResetPresets every slot is automatic, so codes 10 to 14 derive their values from the
// image. Each gives scale 102, and each offset is 357 above the one of the slot before.
TEST_F(Commands, PresetCommandsApplyTheirSlotToTheActiveImageOnly) {
    Open(0, kRampPatient);  // largest pixel value 4095
    form().ResetPresets();
    const float offsets[5] = {-204, 153, 510, 867, 1224};
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        form().DoCommand(10 + slot);
        EXPECT_EQ(WinRecs[0].DispScale, 102);
        EXPECT_EQ(WinRecs[0].DispOffset, offsets[slot]);
    }

    WinRecs[0].DispOffset = -5.5f;
    WinRecs[0].DispScale = 60;
    // Saving rounds the offset: -5.5 is stored as -6, just as 2.5 is stored as 2 further down.
    // Code 11 then brings slot 1 back after the reload.
    form().SavePreset(1);
    form().ReloadImage();
    form().DoCommand(11);
    EXPECT_EQ(WinRecs[0].DispOffset, -6);
    EXPECT_EQ(WinRecs[0].DispScale, 60);

    Activate(2);  // an empty window
    const WindowRec empty = WinRecs[2];
    // On an empty window a preset code leaves the record exactly as it was.
    form().DoCommand(12);
    EXPECT_TRUE(WinRecs[2] == empty);
}

TEST_F(Commands, SavingAPresetRoundsAndClampsAndResettingMakesEverySlotAutomatic) {
    Open(0, kRampPatient);
    WinRecs[0].DispOffset = 2.5f;
    // 40000.4 is clamped to 32767 before it is stored.
    WinRecs[0].DispScale = 40000.4f;
    form().SavePreset(4);
    EXPECT_EQ(DefOfset[4], 2);
    EXPECT_EQ(DefScala[4], 32767);
    EXPECT_EQ(StoredText(QStringLiteral("DefOfset4")), QStringLiteral("2"));
    EXPECT_EQ(StoredText(QStringLiteral("DefScala4")), QStringLiteral("32767"));

    // Automatic means offset 0 and scale -1, both in memory and in the stored texts.
    form().ResetPresets();
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(DefOfset[slot], 0);
        EXPECT_EQ(DefScala[slot], -1);
        EXPECT_EQ(StoredText(QStringLiteral("DefOfset%1").arg(slot)), QStringLiteral("0"));
        EXPECT_EQ(StoredText(QStringLiteral("DefScala%1").arg(slot)), QStringLiteral("-1"));
    }

    // Neither acts on an empty window.
    Activate(1);
    form().SavePreset(4);
    EXPECT_EQ(DefScala[4], -1);
    // A value written directly must survive ResetPresets while the active window is empty.
    StoreText(QStringLiteral("DefScala0"), QStringLiteral("77"));
    DefScala[0] = 77;
    form().ResetPresets();
    EXPECT_EQ(DefScala[0], 77);
    EXPECT_EQ(StoredText(QStringLiteral("DefScala0")), QStringLiteral("77"));
}

TEST_F(Commands, SwitchingAViewOptionFlipsSavesAndAppliesIt) {
    Open(0, kRampPatient);
    struct Case {
        int option;
        bool* flag;
        const char* setting;
    };
    const Case cases[] = {
        {1, &SoftImages, "SoftImages"}, {2, &TrackSlices, "TrackSlices"}, {3, &ShowTips, "ShowTips"},
        {4, &WinBlack, "WinBlack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        const bool before = *c.flag;
        // With false the flag flips and is saved as True or False; with true it is only applied.
        form().ToggleOption(c.option, false);
        EXPECT_NE(*c.flag, before);
        EXPECT_EQ(StoredText(QString::fromLatin1(c.setting)), *c.flag ? QStringLiteral("True") : QStringLiteral("False"));
        form().ToggleOption(c.option, true);  // applying only keeps the flag and saves nothing new
        EXPECT_NE(*c.flag, before);
    }
    // WinBlack decides whether the form area's window colour is black.
    EXPECT_EQ(form().FormArea->palette().color(QPalette::Window) == QColor(Qt::black), WinBlack);

    const bool softImages = SoftImages;
    // Options 5 and -1 are outside 0 to 4; SoftImages shows that they change nothing.
    form().ToggleOption(5, false);
    form().ToggleOption(-1, false);
    EXPECT_EQ(SoftImages, softImages);
}

TEST_F(Commands, SavedMeasurementsOffDropsTheShapesAndOnAgainAddsNoneTwice) {
    Open(0, kRampPatient);
    Open(1, kUniformPatient);
    ShowRelated = true;
    WindowLines[0] = {Shape("a")};
    WindowLines[1] = {Shape("b")};
    // Turning saved measurements off empties every window's shapes, while both patients' images
    // stay shown.
    form().ToggleOption(0, false);
    EXPECT_FALSE(ShowRelated);
    EXPECT_TRUE(WindowLines[0].empty());
    EXPECT_TRUE(WindowLines[1].empty());
    EXPECT_TRUE(ShowsRampPatient(0));
    EXPECT_TRUE(ShowsUniformPatient(1));

    WindowLines[0] = {Shape("drawn while off")};
    // Turning them on again leaves window 0 with just its one shape, so nothing is added a second
    // time.
    form().ToggleOption(0, false);
    EXPECT_TRUE(ShowRelated);
    EXPECT_EQ(StoredText(QStringLiteral("ShowRelated")), QStringLiteral("True"));
    ASSERT_EQ(WindowLines[0].size(), 1u);
}

}  // namespace

// The cross-reference lines follow the active window however it changes:
// the digit keys, Tab, the wheel over another window, a favourite, a patient
// taken in the open-patient dialog. Driven by real keys, wheel turns and
// menu entries on a shown main window; the lines are read back from the
// windows' line controls and held against the slices' geometry.
#include "annotate/FavoritesFile.h"
#include "platform/FolderTree.h"
#include "platform/SettingsStore.h"
#include "shell/Keyboard.h"
#include "shell/MouseWheel.h"
#include "shell/ShellState.h"
#include "tests/support/NavigationFixture.h"
#include "tests/viewer/SliceFolder.h"
#include "viewer/OpenFormDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <optional>

namespace {

using namespace slicefolder;

// Windows 0 to 2 show the three planes of patient ABC; window 3 stays empty.
constexpr int kEmptyWindow = 3;

// Where one face pair of the active slice lies in another window, in
// millimetres: q = sign * p + offset, for p the active slice's position and
// position + thickness.
struct Faces {
    bool vertical;
    double sign, offset;
    double front, back;
};
using WindowLines = std::array<std::optional<Faces>, 4>;  // nullopt: no lines

// The other windows' lines for each active slice (sagittal: x 11, y 12,
// z 13, 10 + 4 mm; coronal: x 21, y 22, z 23, -20 + 6 mm; transverse: x 31,
// y 32, z 33, 30 + 4 mm).
const WindowLines kSagittalActive{std::nullopt, Faces{true, 1, -21, 10, 14}, Faces{true, 1, -31, 10, 14},
                                  std::nullopt};
const WindowLines kCoronalActive{Faces{true, -1, 12, -20, -14}, std::nullopt, Faces{false, -1, 32, -20, -14},
                                 std::nullopt};
const WindowLines kTransverseActive{Faces{false, 1, -13, 30, 34}, Faces{false, 1, -23, 30, 34}, std::nullopt,
                                    std::nullopt};
const WindowLines kNoLines{};

class ActiveSliceLines : public SliceFolderTest {
protected:
    void SetUp() override {
        SliceFolderTest::SetUp();
        StartForm(testsupport::kAsPrepared);
        OpenPatient(0, folder_.path(), kABC, kSagittal);
        OpenPatient(1, folder_.path(), kABC, kCoronal);
        OpenPatient(2, folder_.path(), kABC, kTransverse);
        Click(0);
    }

    void Click(int window) {
        QTest::mouseClick(form().Slika[window], Qt::LeftButton, {}, QPoint(20, 20));
        ASSERT_EQ(CurWindow, window);
    }

    // A stroke, and the wait a key that acts on its release takes to tell
    // the stroke from a held key's repeat.
    void Stroke(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form().windowHandle(), key, modifiers);
        QTest::qWait(KeyPreview::kRepeatWaitMs + 5);
        QApplication::processEvents();  // the wait has passed: a waiting release acts now
    }

    // The line of depth p (mm) in window w: the window's centre and spacing
    // place it in its pixels.
    OverlaySegment FaceLine(int w, const Faces& faces, double p) {
        const double c = std::nearbyint(form().Slika[w]->ScaleWidth() / 2);
        const double k = WinRecs[w].PixPerMmY;
        const double q = c + (faces.sign * p + faces.offset) * k;
        return faces.vertical ? OverlaySegment{q, 0, q, 2 * c} : OverlaySegment{0, q, 2 * c, q};
    }

    void ExpectLines(const WindowLines& expected) {
        for (int w = 0; w < 4; ++w) {
            SCOPED_TRACE(testing::Message() << "window " << w);
            const bool shown = form().Line2[w]->Visible && form().Line3[w]->Visible;
            const bool hidden = !form().Line2[w]->Visible && !form().Line3[w]->Visible;
            if (!expected[w]) {
                EXPECT_TRUE(hidden);
                continue;
            }
            ASSERT_TRUE(shown);
            ExpectNear(Ends(form().Line2[w]), FaceLine(w, *expected[w], expected[w]->front));
            ExpectNear(Ends(form().Line3[w]), FaceLine(w, *expected[w], expected[w]->back));
        }
    }
};

TEST_F(ActiveSliceLines, EachDigitKeyMakesItsWindowsSliceTheOneTheOthersShow) {
    ExpectLines(kSagittalActive);
    struct Case {
        Qt::Key key;
        int window;
        const WindowLines& lines;
    };
    const Case cases[] = {
        {Qt::Key_3, 2, kTransverseActive}, {Qt::Key_2, 1, kCoronalActive},
        {Qt::Key_1, 0, kSagittalActive},   {Qt::Key_4, kEmptyWindow, kNoLines},  // an empty window has no slice
        {Qt::Key_3, 2, kTransverseActive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << QKeySequence(c.key).toString().toStdString());
        Stroke(c.key);
        ASSERT_EQ(CurWindow, c.window);
        ExpectLines(c.lines);
    }
}

TEST_F(ActiveSliceLines, TabAndShiftTabMoveTheLinesWithTheActiveWindow) {
    viewertest::MovePointer(form().Slika[0]);  // Tab changes windows while the pointer rests on one
    ASSERT_EQ(form().MouseWheel1->hWndConnected(), form().Slika[0]);
    Stroke(Qt::Key_Tab);
    ASSERT_EQ(CurWindow, 1);
    ExpectLines(kCoronalActive);
    Stroke(Qt::Key_Tab);
    ASSERT_EQ(CurWindow, 2);
    ExpectLines(kTransverseActive);
    Stroke(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(CurWindow, 1);
    ExpectLines(kCoronalActive);
}

TEST_F(ActiveSliceLines, TheWheelOverAnotherWindowLeavesTheLinesOfTheActiveSlice) {
    Click(2);
    viewertest::MovePointer(form().Slika[0]);
    ASSERT_EQ(form().MouseWheel1->hWndConnected(), form().Slika[0]);
    viewertest::TurnWheel(form().Slika[0], -120);  // the sagittal window pages to its next slice
    ASSERT_EQ(WinRecs[0].CurImage, 1);
    ASSERT_EQ(CurWindow, 2);
    ExpectLines(kTransverseActive);
}

TEST_F(ActiveSliceLines, AFavouriteLoadedIntoTheActiveWindowMovesTheLinesToItsSlice) {
    QTemporaryDir favorites;
    FavoritesFolder = favorites.path() + "/";
    Click(2);
    ASSERT_TRUE(form().SaveFavorites("transverse.fav").saved);
    form().MakeFavMenu();
    Click(1);
    ExpectLines(kCoronalActive);

    QAction* entry = form().findChild<QAction*>("mnuFav_3");
    ASSERT_TRUE(entry);
    entry->trigger();
    ASSERT_EQ(WinRecs[1].CurStudy, kTransverse);
    // Window 1 now shows the transverse slice too: window 2 lies in its plane.
    ExpectLines({Faces{false, 1, -13, 30, 34}, std::nullopt, std::nullopt, std::nullopt});
    // The list shows the favourite's study as the active one.
    const QList<QTreeWidgetItem*> selected = list().selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first()->data(0, kStudyRowKeyRole).toString(), "x2");
}

TEST_F(ActiveSliceLines, APatientTakenInTheOpenPatientDialogMovesTheLinesToItsSlice) {
    Click(2);
    ExpectLines(kTransverseActive);
    SettingsStore::SaveText("CurrentFolder", folder_.path());
    SettingsStore::SaveText("OpenAll", "False");
    OpenForm dialog(&form());
    dialog.Form_Load();
    dialog.List1->setCurrentRow(kABC);
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);  // OK: the patient's first study, sagittal

    ASSERT_EQ(WinRecs[2].CurStudy, kSagittal);
    ASSERT_EQ(CurWindow, 2);
    // Window 0 shows the same sagittal plane, window 1 where it cuts coronal.
    ExpectLines({std::nullopt, Faces{true, 1, -21, 10, 14}, std::nullopt, std::nullopt});
}

TEST_F(ActiveSliceLines, ClearingTheActiveWindowTakesItsLinesFromTheOthers) {
    Click(2);
    ExpectLines(kTransverseActive);
    QAction* clear = form().findChild<QAction*>("mnuTools_6");
    ASSERT_TRUE(clear);
    ASSERT_EQ(clear->text().remove('&'), "Clear Window");
    clear->trigger();
    ASSERT_EQ(WinRecs[2].Content, 0);
    ExpectLines(kNoLines);
}

}  // namespace

namespace {

using StudyListSelection = ActiveSliceLines;

TEST_F(StudyListSelection, AfterThePageKeysTheWheelOverTheListGoesOnFromTheActiveStudy) {
    const auto selectedRow = [this] {
        const QList<QTreeWidgetItem*> selected = list().selectedItems();
        return selected.isEmpty() ? -1 : list().indexOfTopLevelItem(selected.first());
    };
    Stroke(Qt::Key_PageUp);  // the next patient, XYZ
    ASSERT_EQ(WinRecs[0].CurPatient, kXYZ);
    EXPECT_EQ(selectedRow(), 0);
    Stroke(Qt::Key_PageDown);  // back to ABC, its first study
    ASSERT_EQ(WinRecs[0].CurPatient, kABC);
    ASSERT_EQ(list().topLevelItemCount(), 4);
    EXPECT_EQ(selectedRow(), 0);

    QWidget* surface = list().viewport();
    viewertest::MovePointer(surface);
    viewertest::TurnWheel(surface, -120);  // towards the user: down the list
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(WinRecs[0].CurStudy, kCoronal);
    EXPECT_EQ(Shown(0), viewertest::ImageFile("ABC", kCoronal, 1));
}

}  // namespace

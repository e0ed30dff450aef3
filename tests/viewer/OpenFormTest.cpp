/*
 * Drives the patient-open dialog over a temporary patient folder. The fixture writes a few image
 * files and saved settings, and Load builds the dialog on the main form without showing it. Each
 * test then clicks or selects through the dialog and checks the window records, the study list,
 * the settings store and the start-up state. The list rows, the limits message, OK, Cancel, double
 * click and the modal and hidden entry points each get their own test. After OK or Cancel unloads
 * the dialog, the hand-back of start-up through LoadState and Timer2 is checked.
 */
#include "annotate/ToolsPanel.h"
#include "platform/FolderTree.h"
#include "platform/PictureBox.h"
#include "platform/SettingsStore.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/PatientFolderFixture.h"
#include "viewer/OpenForm.h"
#include "viewer/OpenFormDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// A visible row of the patient list: the number field is 12 characters wide.
QString PatientRow(const QString& number, const QString& name) {
    // Three spaces, then the number padded or cut to 12 characters, then the name; "1234567890123"
    // loses its last digit.
    return "   " + number.leftJustified(12, ' ', true) + name;
}

// Records every OpenForm that is shown.
class ShowSpy : public QObject {
public:
    // Filters every event of the application while alive; the destructor removes the filter again.
    ShowSpy() { qApp->installEventFilter(this); }
    ~ShowSpy() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Counts Show events of OpenForm objects only; returning false lets every event through.
        if (event->type() == QEvent::Show && qobject_cast<OpenForm*>(watched)) ++shown;
        return false;
    }
};

class OpenFormDialog : public PatientFolderFixture {
protected:
    // Writes five images: two in ABC's study 0, one in ABC's study 3, and two .ami files in XY's
    // study 1. The saved folder is this one, Show all studies is saved off, and LoadState 5 marks
    // start-up as over.
    void SetUp() override {
        PatientFolderFixture::SetUp();
        // XY's file comes first in the folder's list order only by case, and
        // the number "1234567890123" is one character too long for its field.
        WriteTypical("ABC", 0, 1, "ANNA^A", "A-100");
        WriteTypical("ABC", 0, 2, "ANNA^A", "A-100");
        WriteTypical("ABC", 3, 1, "ANNA^A", "A-100");
        WriteTypical("XY", 1, 1, "XAVER^Y", "1234567890123", ".ami");
        WriteTypical("XY", 1, 2, "XAVER^Y", "1234567890123", ".ami");
        SettingsStore::SaveText("CurrentFolder", Folder());
        SettingsStore::SaveText("OpenAll", "False");
        form_->LoadState = 5;
    }

    // A loaded dialog, not shown.
    OpenForm* Load() {
        // Parented to the main form; dialog_ is a QPointer, so it reads null once the dialog is
        // deleted.
        dialog_ = new OpenForm(form_.get());
        dialog_->Form_Load();
        return dialog_;
    }

    // The text of each patient row, in list order.
    QStringList Rows() const {
        QStringList rows;
        for (int i = 0; i < dialog_->List1->count(); ++i) rows << dialog_->List1->item(i)->text();
        return rows;
    }

    // Each study row as its key role data and its first four columns, joined by |.
    QStringList StudyRows() const {
        QStringList rows;
        QTreeWidget* list = form_->ListView;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            rows << item->data(0, kStudyRowKeyRole).toString() + "|" + item->text(0) + "|" + item->text(1) + "|" +
                        item->text(2) + "|" + item->text(3);
        }
        return rows;
    }

    void SelectRow(int row) { dialog_->List1->setCurrentRow(row); }

    QPointer<OpenForm> dialog_;
};

// Captions, the saved folder and the saved OpenAll of False carry into the dialog. Rows come in
// folder order with the first selected, and a fixed-pitch font keeps the 12-character number field
// aligned.
TEST_F(OpenFormDialog, LoadListsThePatientsOfTheSavedFolder) {
    Load();
    EXPECT_EQ(dialog_->windowTitle(), "  Load Patient");
    EXPECT_EQ(dialog_->Check2->text(), "Show all studies");
    EXPECT_EQ(dialog_->Command2->text(), "OK");
    EXPECT_EQ(dialog_->Command3->text(), "Cancel");
    EXPECT_EQ(dialog_->CatTreeView->SelectedFolder(), Folder());
    EXPECT_FALSE(dialog_->Check2->isChecked());

    EXPECT_EQ(Rows(), QStringList({PatientRow("A-100", "ANNA^A"), PatientRow("123456789012", "XAVER^Y")}));
    EXPECT_EQ(dialog_->SelectedRow(), 0);
    EXPECT_TRUE(QFontInfo(dialog_->List1->font()).fixedPitch());
    EXPECT_FALSE(dialog_->IsUnloaded());
}

// An empty saved OpenAll value checks the box.
TEST_F(OpenFormDialog, ShowAllStudiesDefaultsToChecked) {
    SettingsStore::SaveText("OpenAll", "");
    Load();
    EXPECT_TRUE(dialog_->Check2->isChecked());
}

// Selecting another folder in the tree refills the list at once, and a folder that does not exist
// empties it; the dialog stays loaded and no window is opened.
TEST_F(OpenFormDialog, ChoosingAnotherFolderRescansWithoutClosing) {
    Load();
    QTemporaryDir other;
    ASSERT_TRUE(fixtures::WritePatientFolder(other.path().toStdString(),
                                             {{"QQ", 0, 1, ".ima", fixtures::TypicalImage("QUINN", "77", 0, 1)}}));

    dialog_->CatTreeView->SetSelectedFolder(other.path());
    EXPECT_EQ(Rows(), QStringList({PatientRow("77", "QUINN")}));
    dialog_->CatTreeView->SetSelectedFolder(other.path() + "/missing");
    EXPECT_TRUE(Rows().isEmpty());

    EXPECT_FALSE(dialog_->IsUnloaded());
    EXPECT_EQ(WinRecs[0].Content, 0);
}

// Only the first 90 images of a study and study numbers 0 to 11 are shown. The excess is told in
// one message, owned by the main form because the dialog is still hidden, and is not told again
// when the folder is chosen a second time. OK then opens ABC with 90 images, and its study row
// shows 90.
TEST_F(OpenFormDialog, AFolderBeyondTheLimitsIsToldOnceAndListsTheImagesThatCanBeShown) {
    // ABC's study 0 grows to 95 images (only names matter past the first),
    // and it has studies numbered 12 and 13.
    for (int image = 3; image <= 95; ++image) WriteTypical("ABC", 0, image, "ANNA^A", "A-100");
    WriteTypical("ABC", 12, 1, "ANNA^A", "A-100");
    WriteTypical("ABC", 13, 1, "ANNA^A", "A-100");
    QTemporaryDir other;
    ASSERT_TRUE(fixtures::WritePatientFolder(other.path().toStdString(),
                                             {{"QQ", 0, 1, ".ima", fixtures::TypicalImage("QUINN", "77", 0, 1)}}));
    MessageRecorder messages;
    Load();
    ASSERT_EQ(messages.seen.size(), 1u);
    const QString told = messages.seen[0].prompt;
    EXPECT_TRUE(told.contains("Patient ABC: study 12, 13 left out (study numbers 0 to 11 are shown)")) << told.toStdString();
    EXPECT_TRUE(told.contains("Patient ABC, study 0: 95 images; only the first 90 are shown")) << told.toStdString();
    EXPECT_EQ(messages.seen[0].owner, form_.get());  // the dialog is not shown yet

    // Back to the folder later: it was told already.
    dialog_->CatTreeView->SetSelectedFolder(other.path());
    dialog_->CatTreeView->SetSelectedFolder(Folder());
    EXPECT_EQ(messages.seen.size(), 1u);

    QTest::mouseClick(dialog_->Command2, Qt::LeftButton);
    ASSERT_EQ(WinRecs[0].ImageCount, 90);
    ASSERT_GE(form_->ListView->topLevelItemCount(), 1);
    EXPECT_EQ(form_->ListView->topLevelItem(0)->text(2), "90");
}

// Active window 2 gets the whole record of XY, row 1: the folder with a trailing slash, both
// patient keys, all five files, one study keyed XY-1- with two images, and the first file's header
// and matrix size. OK also sets MouseBlocked, while window 0, marked with its own folder value,
// stays untouched.
TEST_F(OpenFormDialog, OkTakesTheSelectedPatientIntoTheActiveWindowOnly) {
    CurWindow = 2;
    WinRecs[0].Folder = "untouched/";
    Load();
    SelectRow(1);

    QTest::mouseClick(dialog_->Command2, Qt::LeftButton);

    const WindowRec& rec = WinRecs[2];
    EXPECT_EQ(CurWindow, 2);
    EXPECT_EQ(rec.Content, 1);
    EXPECT_EQ(rec.Folder, Folder() + "/");
    EXPECT_EQ(rec.CurPatient, 1);
    EXPECT_EQ(rec.PatientCount, 2);
    EXPECT_EQ(rec.PatientKeys[0], "ABC");
    EXPECT_EQ(rec.PatientKeys[1], "XY");
    EXPECT_EQ(rec.FolderFileCount, 5);
    EXPECT_EQ(rec.StudyCount, 1);
    EXPECT_EQ(rec.StudyKeys[0], "XY-1-");
    EXPECT_EQ(rec.ImageCount, 2);
    EXPECT_EQ(rec.ImageNames[0], "XY-1-1.ami");
    EXPECT_EQ(rec.MatrixSize, 256);
    EXPECT_EQ(rec.HeaderText[0], "XAVER^Y");
    EXPECT_EQ(form_->ctlTools1->FileNameCaption(), "XY-1-1");
    EXPECT_EQ(StudyRows(), QStringList({"x1|1|se2d     90|2|Tra        "}));
    EXPECT_TRUE(MouseBlocked);

    EXPECT_EQ(WinRecs[0].Content, 0);
    EXPECT_EQ(WinRecs[0].Folder, "untouched/");
    EXPECT_TRUE(dialog_->IsUnloaded());
    EXPECT_FALSE(dialog_->isVisible());
}

// With Show all studies checked, the patient goes into window 0 even though window 3 is active.
// The list holds both of ABC's studies, 0 with 2 images and 3 with 1, and the checked box is saved
// as True.
TEST_F(OpenFormDialog, ShowAllStudiesOpensIntoWindowZero) {
    CurWindow = 3;
    Load();
    dialog_->Check2->setChecked(true);

    QTest::mouseClick(dialog_->Command2, Qt::LeftButton);

    EXPECT_EQ(CurWindow, 0);
    EXPECT_EQ(WinRecs[0].Content, 1);
    EXPECT_EQ(WinRecs[0].CurPatient, 0);
    EXPECT_EQ(StudyRows(), QStringList({"x0|0|se2d     90|2|Tra        ", "x3|3|se2d     90|1|Tra        "}));
    EXPECT_EQ(SettingsStore::GetText("OpenAll"), "True");
}

// Pressing OK and releasing outside it does nothing, while a click with the right button is taken
// like the left.
TEST_F(OpenFormDialog, OkActsOnAnyButtonReleasedOverIt) {
    Load();
    const QPoint outside(dialog_->Command2->width() + 5, 2);
    QTest::mousePress(dialog_->Command2, Qt::LeftButton);
    QTest::mouseRelease(dialog_->Command2, Qt::LeftButton, {}, outside);
    EXPECT_FALSE(dialog_->IsUnloaded());
    EXPECT_EQ(WinRecs[0].Content, 0);

    QTest::mouseClick(dialog_->Command2, Qt::RightButton);
    EXPECT_TRUE(dialog_->IsUnloaded());
    EXPECT_EQ(WinRecs[0].Content, 1);
}

// Double-clicking row 1 opens XY into active window 0 and unloads the dialog, without pressing OK.
TEST_F(OpenFormDialog, DoubleClickTakesThePatientUnderThePointer) {
    Load();
    QWidget* viewport = dialog_->List1->viewport();
    const QPoint second = dialog_->List1->visualItemRect(dialog_->List1->item(1)).center();
    // A double click as the platform delivers it: press, release, double click, release.
    QTest::mousePress(viewport, Qt::LeftButton, {}, second);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, second);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, second);

    EXPECT_TRUE(dialog_->IsUnloaded());
    EXPECT_EQ(WinRecs[0].Content, 1);
    EXPECT_EQ(WinRecs[0].CurPatient, 1);
    EXPECT_EQ(WinRecs[0].ImageNames[0], "XY-1-1.ami");
}

// Cancel opens nothing and leaves MouseBlocked off and the study list empty, yet it saves both the
// folder chosen in the tree and the checked box.
TEST_F(OpenFormDialog, CancelTakesNothingButSavesTheSettings) {
    Load();
    dialog_->Check2->setChecked(true);
    QTemporaryDir other;
    dialog_->CatTreeView->SetSelectedFolder(other.path());

    QTest::mouseClick(dialog_->Command3, Qt::LeftButton);

    EXPECT_TRUE(dialog_->IsUnloaded());
    for (int w = 0; w < 4; ++w) EXPECT_EQ(WinRecs[w].Content, 0);
    EXPECT_FALSE(MouseBlocked);
    EXPECT_EQ(form_->ListView->topLevelItemCount(), 0);
    EXPECT_EQ(SettingsStore::GetText("CurrentFolder"), other.path());
    EXPECT_EQ(SettingsStore::GetText("OpenAll"), "True");
}

// With no rows, OK only unloads: no window is opened and MouseBlocked stays off.
TEST_F(OpenFormDialog, OkWithoutPatientsTakesNothing) {
    QTemporaryDir empty;
    SettingsStore::SaveText("CurrentFolder", empty.path());
    Load();
    EXPECT_EQ(dialog_->List1->count(), 0);
    QTest::mouseClick(dialog_->Command2, Qt::LeftButton);
    EXPECT_TRUE(dialog_->IsUnloaded());
    EXPECT_EQ(WinRecs[0].Content, 0);
    EXPECT_FALSE(MouseBlocked);
}

// The folder is scanned, then deleted before OK, so loading ABC into window 1 fails. The window
// ends without an image and its old white picture is cleared, while the file name caption still
// names ABC's first file.
TEST_F(OpenFormDialog, FolderRemovedAfterTheScanLeavesTheWindowEmpty) {
    CurWindow = 1;
    Load();
    ASSERT_EQ(dialog_->List1->count(), 2);
    form_->Slika[1]->Image().fill(Qt::white);
    form_->Slika[1]->SetPictureFromImage();
    ASSERT_TRUE(QDir(Folder()).removeRecursively());

    QTest::mouseClick(dialog_->Command2, Qt::LeftButton);

    EXPECT_TRUE(dialog_->IsUnloaded());
    EXPECT_EQ(WinRecs[1].Content, 0);
    EXPECT_FALSE(form_->Slika[1]->HasPicture());
    EXPECT_EQ(form_->ctlTools1->FileNameCaption(), "ABC-0-1");
}

// Unloading during start-up, at LoadState 2, moves it to 3 and starts Timer2. A second Unload of
// the same dialog changes neither, so the hand-back happens only once.
TEST_F(OpenFormDialog, UnloadingHandsBackToTheStartUpOnce) {
    form_->LoadState = 2;
    Load();
    dialog_->reject();  // Esc and the close button end here
    EXPECT_EQ(form_->LoadState, 3);
    EXPECT_TRUE(form_->Timer2->isActive());

    form_->Timer2->stop();
    form_->LoadState = 2;
    dialog_->Unload();
    EXPECT_EQ(form_->LoadState, 2);
    EXPECT_FALSE(form_->Timer2->isActive());
}

// With LoadState 5, as set in the fixture, Cancel leaves it at 5 and starts no timer.
TEST_F(OpenFormDialog, OpenedLaterItLeavesTheStartUpAlone) {
    Load();
    QTest::mouseClick(dialog_->Command3, Qt::LeftButton);
    EXPECT_EQ(form_->LoadState, 5);
    EXPECT_FALSE(form_->Timer2->isActive());
}

// The zero-delay timer fires inside the modal loop, checks that the active modal widget is this
// dialog on the main form, and presses OK. Once ShowModal returns, the dialog is deleted and
// window 1 holds ABC.
TEST_F(OpenFormDialog, ShownModallyItTakesThePatientAndIsGone) {
    CurWindow = 1;
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<OpenForm*>(QApplication::activeModalWidget());
        sawDialog = modal && modal->isVisible() && modal->parent() == form_.get();
        if (modal) QTest::mouseClick(modal->Command2, Qt::LeftButton);
    });

    OpenFormEntry::ShowModal(form_.get());

    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(form_->findChildren<OpenForm*>().isEmpty());
    EXPECT_EQ(WinRecs[1].Content, 1);
    EXPECT_EQ(WinRecs[1].PatientKeys[WinRecs[1].CurPatient], "ABC");
}

// LoadHidden with AutoOpen on never shows the dialog. It opens the first patient into window 0,
// deletes the dialog, clears AutoOpen and MouseBlocked, and hands start-up back by setting
// LoadState 3 and starting Timer2.
TEST_F(OpenFormDialog, LoadedHiddenItOpensTheFirstPatientAndHandsBack) {
    SettingsStore::SaveText("OpenAll", "True");
    AutoOpen = true;
    form_->LoadState = 2;
    ShowSpy spy;

    OpenFormEntry::LoadHidden(form_.get());

    EXPECT_EQ(spy.shown, 0);
    EXPECT_TRUE(form_->findChildren<OpenForm*>().isEmpty());
    EXPECT_EQ(WinRecs[0].Content, 1);
    EXPECT_EQ(WinRecs[0].CurPatient, 0);
    EXPECT_EQ(WinRecs[0].ImageNames[0], "ABC-0-1.ima");
    EXPECT_EQ(WinRecs[0].MatrixSize, 256);
    EXPECT_FALSE(AutoOpen);
    EXPECT_FALSE(MouseBlocked);
    EXPECT_EQ(form_->LoadState, 3);
    EXPECT_TRUE(form_->Timer2->isActive());
    // The saved choice of "Show all studies" survives the automatic open.
    EXPECT_EQ(SettingsStore::GetText("OpenAll"), "True");
}

// An empty folder ends the same way whether AutoOpen was on or off: no image, AutoOpen off,
// LoadState 3 and Timer2 running. The timer is stopped in each pass, so finding it running shows
// it was started again.
TEST_F(OpenFormDialog, LoadedHiddenOverAFolderWithoutPatientsStillHandsBack) {
    QTemporaryDir empty;
    for (const bool autoOpen : {true, false}) {
        SCOPED_TRACE(autoOpen);
        SettingsStore::SaveText("CurrentFolder", empty.path());
        AutoOpen = autoOpen;
        form_->LoadState = 2;
        form_->Timer2->stop();

        OpenFormEntry::LoadHidden(form_.get());

        EXPECT_EQ(WinRecs[0].Content, 0);
        EXPECT_FALSE(AutoOpen);
        EXPECT_EQ(form_->LoadState, 3);
        EXPECT_TRUE(form_->Timer2->isActive());
        EXPECT_TRUE(form_->findChildren<OpenForm*>().isEmpty());
    }
}

}  // namespace
